/*
 * Turns raw finger events into one frame's touches: FeedFinger queues them in the tracker, and
 * EndPoll has it build the list the queries read.
 */
#include "engine/input/InputBackend.h"

#include "engine/time/Time.h"

namespace engine {

bool InputBackend::IsPointerOverUI(int pointerId) const {
    if (!overUi_) return false;
    // A listed finger is tested where it is itself; other ids use the primary pointer's position.
    for (const Touch& t : touches_)
        if (t.fingerId == pointerId) return overUi_(pointerId, t.position);
    return overUi_(pointerId, pointerPosition_);
}

void InputBackend::StartRecording() {
    recording_.emplace();
}

InputRecording InputBackend::StopRecording() {
    InputRecording out = recording_ ? std::move(*recording_) : InputRecording{};
    recording_.reset();
    return out;
}

void InputBackend::FeedFinger(const FingerEvent& event) {
    if (recording_) recording_->Add(Time::frameCount(), event);
    tracker_.Queue(event);
}

void InputBackend::EndPoll() {
    touches_ = tracker_.Advance();
    if (!touches_.empty()) pointerPosition_ = touches_.front().position;
}

}  // namespace engine
