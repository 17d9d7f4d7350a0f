/*
 * Advances a tween and maps its time to a pass and an offset within it. Step handles pause, delay
 * and elapsed time, then calls GoTo, which starts the node if needed and applies the value; a
 * sequence calls GoTo on its children directly. Step returns true once the node needs no more
 * frames.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Crossing more pass ends than this in one frame only replays the last one.
constexpr long kMaxPassEndsPerFrame = 4;
}  // namespace

void TweenNode::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    hasTarget_ = target != nullptr;
}

double TweenNode::fullDuration() const {
    if (infinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

bool TweenNode::Step(float dt) {
    if (killed_ || completed_) return true;
    if (!TargetAlive()) {
        killed_ = true;
        return true;
    }
    if (paused) return false;
    if (!delayTaken_) {
        // The delay is read once, on the first unpaused step; changing it later has no effect
        // here.
        delayTaken_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return false;
        // Time beyond the delay counts as play: 0.1 left and a 0.25 frame play 0.15.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    elapsed_ += dt;
    const double full = fullDuration();
    // The tolerance absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame.
    const bool done = elapsed_ >= full - 1e-6;
    GoTo(done ? full : elapsed_);
    if (killed_) return true;
    if (onUpdate) onUpdate();
    if (done && !killed_) Finish();
    return done || killed_;
}

void TweenNode::Start() {
    started_ = true;
    Capture();
    if (onStart) onStart();
}

float TweenNode::PassTime(long loop, float offset) const {
    const bool backward = loopType == LoopType::Yoyo && (loop % 2) == 1;
    return backward ? duration - offset : offset;
}

void TweenNode::CrossPassEnds(long upToLoop) {
    if (upToLoop - currentLoop_ > kMaxPassEndsPerFrame) currentLoop_ = upToLoop - 1;
    while (currentLoop_ < upToLoop) {
        ApplyPassTime(PassTime(currentLoop_, duration));
        // Advanced first, so that OnPassEnd is told the direction of the next pass.
        ++currentLoop_;
        OnPassEnd(PassTime(currentLoop_, 0.0f) == 0.0f);
    }
}

void TweenNode::GoTo(double time) {
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (!started_) Start();
    if (duration <= 0.0f) {
        Apply(1.0f);
        return;
    }
    time = std::max(time, 0.0);
    long loop = static_cast<long>(std::floor(time / duration));
    float offset = static_cast<float>(time - static_cast<double>(loop) * duration);
    if (!infinite() && loop >= std::max(loops, 1)) {
        // Holds the end of the last pass: three passes of 0.5 at time 1.5 give loop 3, offset 0,
        // which would wrap to the start.
        loop = std::max(loops, 1) - 1;
        offset = duration;
    }
    if (loop > currentLoop_) CrossPassEnds(loop);
    currentLoop_ = loop;
    ApplyPassTime(PassTime(loop, offset));
}

void TweenNode::ApplyPassTime(float passTime) {
    Apply(EvaluateEase(ease, passTime / duration));
}

void TweenNode::Finish() {
    if (completed_) return;
    // Set before the callback, so a Kill from inside it returns at once.
    completed_ = true;
    if (onComplete) onComplete();
}

void TweenNode::Kill(bool complete) {
    if (killed_ || completed_) return;
    // An endless tween has no end to jump to and is just killed.
    if (complete && !infinite() && TargetAlive()) {
        GoTo(fullDuration());
        Finish();
    }
    killed_ = !completed_;
    if (onKill) onKill();
}

}  // namespace engine
