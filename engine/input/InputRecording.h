#pragma once
// InputRecording: raw finger events stamped with the frame they arrived in. Saved as a
// small text file, one event a line, so a bug report's input can become a test (the
// header names the app, AppIdentity):
//
//   # mygame input v1
//   12 press 0 540 960
//   13 move 0 600 960
//   14 release 0 600 960
//
// Replayed through InputSimulator::Replay, each event arrives in the frame of its number.

#include "engine/input/TouchTracker.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputRecording {
  public:
    struct Entry {
        uint64_t frame = 0;
        FingerEvent event;
        friend bool operator==(const Entry& a, const Entry& b) {
            return a.frame == b.frame && a.event.action == b.event.action &&
                   a.event.finger == b.event.finger && a.event.position == b.event.position;
        }
    };

    void Add(uint64_t frame, const FingerEvent& event) { entries_.push_back({frame, event}); }
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    std::string ToText() const;
    /// Null (with a log line naming the line) when the text is malformed.
    static std::optional<InputRecording> FromText(const std::string& text);

    bool Save(const std::filesystem::path& path) const;
    static std::optional<InputRecording> Load(const std::filesystem::path& path);

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
