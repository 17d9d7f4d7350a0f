#include "engine/input/InputRecording.h"

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

/// "# <app> input v1": the reader skips every line that starts with '#'.
std::string Header() {
    return "# " + AppIdentity::Current().name + " input v1";
}

const char* ActionName(FingerAction action) {
    switch (action) {
        case FingerAction::Press:
            return "press";
        case FingerAction::Move:
            return "move";
        case FingerAction::Release:
            return "release";
        case FingerAction::Cancel:
            return "cancel";
    }
    // For a value no case covers; ParseAction does not know "?", so FromText refuses such a line.
    return "?";
}

std::optional<FingerAction> ParseAction(const std::string& name) {
    if (name == "press") return FingerAction::Press;
    if (name == "move") return FingerAction::Move;
    if (name == "release") return FingerAction::Release;
    if (name == "cancel") return FingerAction::Cancel;
    return std::nullopt;
}

}  // namespace

std::string InputRecording::ToText() const {
    std::string out = Header() + "\n";
    for (const Entry& e : entries_) {
        // Nine significant digits read back as the same float.
        out += fmt::format("{} {} {} {:.9g} {:.9g}\n", e.frame, ActionName(e.event.action),
                           e.event.finger, e.event.position.x, e.event.position.y);
    }
    return out;
}

std::optional<InputRecording> InputRecording::FromText(const std::string& text) {
    InputRecording recording;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before the skip below, so the logged number matches the line in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Entry entry;
        std::string action;
        // After one failed extraction the later ones do nothing, so a single fail() check covers
        // all five fields: "12 press 0 540" fails at y.
        fields >> entry.frame >> action >> entry.event.finger >> entry.event.position.x >>
            entry.event.position.y;
        std::optional<FingerAction> parsed = ParseAction(action);
        if (fields.fail() || !parsed) {
            Log::Error("input recording: line {} is not 'frame action finger x y': {}", number,
                       line);
            // One bad line rejects the whole recording, so a replay never runs with events left
            // out.
            return std::nullopt;
        }
        entry.event.action = *parsed;
        recording.entries_.push_back(entry);
    }
    return recording;
}

bool InputRecording::Save(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToText();
    // A file that did not open leaves the stream failed, so this test covers opening as well.
    if (!file) {
        Log::Error("input recording: cannot write {}", path.string());
        return false;
    }
    return true;
}

std::optional<InputRecording> InputRecording::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("input recording: cannot read {}", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives an empty recording, not null.
    return FromText(text.str());
}

}  // namespace engine
