#pragma once
// InputSimulator: the input backend for tests and autoplay. Calls plan finger events for
// the coming frames; each frame's Poll delivers that frame's share.
//
//   sim.Tap({540, 960});                     // Began next frame, Ended the one after
//   sim.Drag({100, 1500}, {900, 1500}, 10);  // Began, 10 frames of Moved, then Ended
//   sim.Press({540, 960}); h.RunFrames(3); sim.Release();  // Began, Stationary x2, Ended

#include "engine/input/InputBackend.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

class InputSimulator final : public InputBackend {
  public:
    void Poll(PlatformEvents& events) override;

    /// Next frame: finger down at `position` (screen pixels, origin bottom left).
    void Press(glm::vec2 position, int finger = 0);
    /// Next frame: the finger moves to `position`.
    void MoveTo(glm::vec2 position, int finger = 0);
    /// Next frame: the finger lifts where it is.
    void Release(int finger = 0);
    void Cancel(int finger = 0);

    /// Down next frame, up the frame after.
    void Tap(glm::vec2 position, int finger = 0);
    /// Down at `from` next frame, `frames` evenly spaced moves ending at `to`, then up.
    void Drag(glm::vec2 from, glm::vec2 to, int frames, int finger = 0);
    /// Like Drag along a polyline; the moves are spread evenly over its length.
    void DragPath(const std::vector<glm::vec2>& path, int frames, int finger = 0);

    /// Text typed into the focused field next frame.
    void TypeText(std::string utf8);
    void Compose(std::string utf8, int cursor);
    /// Platform notifications delivered at the next Poll.
    void RequestQuit() { quit_ = true; }
    void SetPaused(bool paused) { pause_ = paused; }

    /// Delivers each recorded event in the frame of its number (at once if that is past).
    void Replay(const InputRecording& recording);
    /// True while planned or replayed events remain.
    bool busy() const;

  private:
    /// Events for the frame `offset` polls from now (0 is the next).
    std::vector<FingerEvent>& PlanAt(size_t offset);
    void Plan(size_t offset, FingerAction action, int finger, glm::vec2 position);
    glm::vec2 LastPosition(int finger) const;

    std::deque<std::vector<FingerEvent>> planned_;
    std::vector<InputRecording::Entry> replay_;
    size_t replayNext_ = 0;
    std::map<int, glm::vec2> lastPosition_;
    std::vector<TextInputEvent> text_;
    bool quit_ = false;
    std::optional<bool> pause_;
};

}  // namespace engine
