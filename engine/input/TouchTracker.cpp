/*
 * Keeps one record per press and turns it into one touch per frame. Advance drops the records
 * whose end was reported last time, applies the queue in order of arrival, then reports each
 * record that is left. The flags in a record carry over between frames, which is how a lift can
 * wait until its Began has been seen.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

TouchTracker::Finger* TouchTracker::Find(int id) {
    // The newest first: a finger lifted and pressed again in one frame has two records.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->id == id && !it->gone) return &*it;
    return nullptr;
}

bool TouchTracker::IsDown(int finger) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.id == finger && !f.gone && !f.lifted; });
}

void TouchTracker::Apply(const FingerEvent& event) {
    Finger* finger = Find(event.finger);
    switch (event.action) {
        case FingerAction::Press:
            if (finger && !finger->lifted) return;  // already down: a repeated press is noise
            fingers_.push_back({event.finger, event.position, event.position});
            return;
        case FingerAction::Move:
            if (finger && !finger->lifted) finger->position = event.position;
            return;
        case FingerAction::Release:
        case FingerAction::Cancel:
            if (!finger || finger->lifted) return;
            finger->position = event.position;
            finger->lifted = true;
            finger->canceled = event.action == FingerAction::Cancel;
            return;
    }
}

Touch TouchTracker::Report(Finger& f) {
    Touch touch;
    touch.fingerId = f.id;
    touch.position = f.position;
    // A fresh finger reports Began even if it has moved or lifted already. Pressed at (10, 10) and
    // moved to (30, 10) in one frame, it begins at (30, 10) with a zero delta; if it also lifted,
    // `lifted` stays set and the next report is the end.
    if (f.fresh) {
        f.fresh = false;
        touch.phase = TouchPhase::Began;
    } else {
        touch.deltaPosition = f.position - f.reported;
        if (f.lifted) {
            touch.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.gone = true;
        } else {
            touch.phase =
                touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
    f.reported = f.position;
    return touch;
}

const std::vector<Touch>& TouchTracker::Advance() {
    // Must come before the new events are applied and reported, or an ended finger would be
    // reported twice.
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.gone; }),
        fingers_.end());
    for (const FingerEvent& e : queued_) Apply(e);
    queued_.clear();
    touches_.clear();
    for (Finger& f : fingers_) touches_.push_back(Report(f));
    return touches_;
}

}  // namespace engine
