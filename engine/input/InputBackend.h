#pragma once
// InputBackend: what every input source shares. A backend feeds raw finger events in
// (FeedFinger) during Poll and calls EndPoll; this class keeps the frame's touches, the
// pointer position, the typed text, the pointer-over-UI test and an optional recording.
// Game code reads it through the Input facade.

#include "engine/core/Systems.h"
#include "engine/input/InputRecording.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Answers whether the pointer `pointerId` at `position` (screen pixels) is over a UI
/// element that takes pointer input.
using PointerOverUiTest = std::function<bool(int pointerId, glm::vec2 position)>;

class InputBackend : public InputSystem {
  public:
    void OnInstalled(FrameServices& services) override { services.Put<InputBackend>(this); }
    const std::vector<Touch>& touches() const { return touches_; }
    /// The primary pointer's last known position (it stays when the finger lifts).
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    const std::vector<TextInputEvent>& textEvents() const { return textEvents_; }

    void SetPointerOverUiTest(PointerOverUiTest test) { overUi_ = std::move(test); }
    bool IsPointerOverUI(int pointerId) const;

    /// Starts keeping every raw finger event with its frame number.
    void StartRecording();
    /// The events kept since StartRecording.
    InputRecording StopRecording();
    bool recording() const { return recording_.has_value(); }

  protected:
    void FeedFinger(const FingerEvent& event);
    void FeedText(TextInputEvent event) { textEvents_.push_back(std::move(event)); }
    /// Clears last frame's text; call at the start of Poll.
    void BeginPoll() { textEvents_.clear(); }
    /// Builds this frame's touches; call at the end of Poll.
    void EndPoll();
    /// Hover without a press moves the pointer but makes no touch.
    void SetHoverPosition(glm::vec2 position) { pointerPosition_ = position; }
    bool IsFingerDown(int finger) const { return tracker_.IsDown(finger); }

  private:
    TouchTracker tracker_;
    std::vector<Touch> touches_;
    std::vector<TextInputEvent> textEvents_;
    glm::vec2 pointerPosition_{0.0f};
    PointerOverUiTest overUi_;
    std::optional<InputRecording> recording_;
};

}  // namespace engine
