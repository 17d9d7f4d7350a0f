/*
 * Feeds scripted input through the backend interface. Finger calls fill planned_, which has one
 * slot per coming Poll; each Poll feeds the front slot and removes it. Text, quit and pause wait
 * for the next Poll, while replayed events are matched by frame number.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

namespace engine {

void InputSimulator::Poll(PlatformEvents& events) {
    BeginPoll();
    if (quit_) events.quitRequested = true;
    if (pause_) {
        events.pauseChanged = true;
        events.paused = *pause_;
    }
    // Cleared once reported, so each request reaches the platform events in a single frame.
    quit_ = false;
    pause_.reset();
    for (TextInputEvent& t : text_) FeedText(std::move(t));
    text_.clear();
    // Entries for frames already past are fed too: at frame 13, pending entries for 12 and 13 both
    // go in and 14 waits.
    while (replayNext_ < replay_.size() && replay_[replayNext_].frame <= Time::frameCount())
        FeedFinger(replay_[replayNext_++].event);
    if (!planned_.empty()) {
        for (const FingerEvent& e : planned_.front()) FeedFinger(e);
        planned_.pop_front();
    }
    EndPoll();
}

// Offset 0 is the next Poll. Missing slots are added empty, so offset 2 on an empty queue makes
// three.
std::vector<FingerEvent>& InputSimulator::PlanAt(size_t offset) {
    while (planned_.size() <= offset) planned_.emplace_back();
    return planned_[offset];
}

void InputSimulator::Plan(size_t offset, FingerAction action, int finger, glm::vec2 position) {
    PlanAt(offset).push_back({action, finger, position});
    // Updated when planned, not when played, so Press, MoveTo and Release called together lift at
    // the MoveTo position.
    lastPosition_[finger] = position;
}

glm::vec2 InputSimulator::LastPosition(int finger) const {
    auto it = lastPosition_.find(finger);
    return it != lastPosition_.end() ? it->second : glm::vec2(0.0f);
}

void InputSimulator::Press(glm::vec2 position, int finger) {
    Plan(0, FingerAction::Press, finger, position);
}

void InputSimulator::MoveTo(glm::vec2 position, int finger) {
    Plan(0, FingerAction::Move, finger, position);
}

void InputSimulator::Release(int finger) {
    Plan(0, FingerAction::Release, finger, LastPosition(finger));
}

void InputSimulator::Cancel(int finger) {
    Plan(0, FingerAction::Cancel, finger, LastPosition(finger));
}

// Two slots, so press and release reach the tracker in separate polls.
void InputSimulator::Tap(glm::vec2 position, int finger) {
    Plan(0, FingerAction::Press, finger, position);
    Plan(1, FingerAction::Release, finger, position);
}

void InputSimulator::Drag(glm::vec2 from, glm::vec2 to, int frames, int finger) {
    DragPath({from, to}, frames, finger);
}

// Fills frames + 2 slots: with frames = 3, the press is in slot 0, moves in 1 to 3 and the release
// in 4.
void InputSimulator::DragPath(const std::vector<glm::vec2>& path, int frames, int finger) {
    if (path.empty() || frames < 1) {
        Log::Error("InputSimulator::DragPath needs a point and at least one frame");
        return;
    }
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    // Finds the point a given distance along the path, so speed is even across segments of unequal
    // length. For (0,0), (100,0), (100,300) and 200 travelled, the first segment uses up 100 and
    // the rest is a third of the second: (100,100). Zero-length segments are passed over, which
    // avoids dividing by zero.
    auto pointAt = [&](float travelled) {
        for (size_t i = 1; i < path.size(); ++i) {
            float segment = glm::distance(path[i - 1], path[i]);
            if (travelled <= segment && segment > 0.0f)
                return path[i - 1] + (path[i] - path[i - 1]) * (travelled / segment);
            travelled -= segment;
        }
        return path.back();
    };
    Plan(0, FingerAction::Press, finger, path.front());
    for (int f = 1; f <= frames; ++f) {
        // The last move takes the end point itself, so rounding cannot leave the drag short of it.
        glm::vec2 p = f == frames ? path.back() : pointAt(length * static_cast<float>(f) / frames);
        Plan(static_cast<size_t>(f), FingerAction::Move, finger, p);
    }
    Plan(static_cast<size_t>(frames) + 1, FingerAction::Release, finger, path.back());
}

void InputSimulator::TypeText(std::string utf8) {
    text_.push_back({TextInputEvent::Kind::Commit, std::move(utf8), 0, 0});
}

void InputSimulator::Compose(std::string utf8, int cursor) {
    text_.push_back({TextInputEvent::Kind::Composition, std::move(utf8), cursor, 0});
}

// Replaces a replay still in progress; events already planned stay queued and are fed alongside
// it.
void InputSimulator::Replay(const InputRecording& recording) {
    replay_ = recording.entries();
    replayNext_ = 0;
}

// Waiting text, quit and pause requests do not count; the next Poll delivers them all.
bool InputSimulator::busy() const {
    return !planned_.empty() || replayNext_ < replay_.size();
}

}  // namespace engine
