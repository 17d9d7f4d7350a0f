/*
 * Builds a timeline and plays it as a single tween. Adding items moves a cursor and stretches the
 * duration; playback eases the pass time, drives the children to it, then fires the callbacks
 * passed since the last apply. When a forward pass is about to begin, OnPassEnd rewinds the
 * bookkeeping so that everything can play again.
 */
#include "engine/tween/SequenceNode.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SequenceNode::SequenceNode() {
    ease = Ease::Linear;
}

double SequenceNode::SpanOf(const TweenNode& node) {
    // An endless child counts as one pass, because its infinite full duration would make the
    // sequence endless too. A delay of 0.2 with three passes of 0.5 spans 1.7.
    const double passes = node.infinite() ? node.duration : node.fullDuration();
    return node.delay + passes;
}

bool SequenceNode::Accept(const std::shared_ptr<TweenNode>& child) {
    if (!child || child.get() == this) {
        Log::Error("tween sequence: nothing to add (an empty handle or the sequence itself)");
        return false;
    }
    if (child->nested || child->started() || child->finished()) {
        Log::Error(
            "tween sequence: a child must be fresh: not started, killed or in another sequence");
        return false;
    }
    if (child->infinite())
        Log::Warning("tween sequence: an endless child plays one pass inside a sequence");
    // Marks the child as taken, which also makes a second add fail the test above.
    child->nested = true;
    return true;
}

void SequenceNode::Place(const std::shared_ptr<TweenNode>& child, float start) {
    children_.push_back(Child{child, start});
    const float end = start + static_cast<float>(SpanOf(*child));
    duration = std::max(duration, end);
}

bool SequenceNode::Append(const std::shared_ptr<TweenNode>& child) {
    if (!Accept(child)) return false;
    lastAppendStart_ = appendCursor_;
    Place(child, appendCursor_);
    appendCursor_ += static_cast<float>(SpanOf(*child));
    return true;
}

bool SequenceNode::Join(const std::shared_ptr<TweenNode>& child) {
    if (!Accept(child)) return false;
    Place(child, lastAppendStart_);
    // Moves the cursor when the joined child outlasts the appended one. After appends of 0.3 and
    // 0.6, a join of 1.0 starts at 0.3 and moves the cursor from 0.9 to 1.3.
    appendCursor_ = std::max(appendCursor_, lastAppendStart_ + static_cast<float>(SpanOf(*child)));
    return true;
}

bool SequenceNode::Insert(float at, const std::shared_ptr<TweenNode>& child) {
    if (!Accept(child)) return false;
    // Leaves the append cursor alone, so a later Append may overlap this child.
    Place(child, std::max(at, 0.0f));
    return true;
}

void SequenceNode::AppendInterval(float seconds) {
    // A Join after an interval starts together with the interval, not after it.
    lastAppendStart_ = appendCursor_;
    appendCursor_ += std::max(seconds, 0.0f);
    duration = std::max(duration, appendCursor_);
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    InsertCallback(appendCursor_, std::move(callback));
}

void SequenceNode::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(at, 0.0f);
    auto pos = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                                [](float t, const Callback& c) { return t < c.at; });
    callbacks_.insert(pos, Callback{at, std::move(callback)});
    duration = std::max(duration, at);
}

void SequenceNode::ApplyPassTime(float passTime) {
    const double t = duration > 0.0f ? duration * EvaluateEase(ease, passTime / duration) : 0.0;
    // Index loops: a child's callback may append to this sequence.
    for (size_t i = 0; i < children_.size(); ++i) DriveChild(children_[i], t);
    // Time running backward fires no callbacks. The initial -1 lets a callback at time 0 count as
    // newly passed.
    if (t > lastTime_) FireCallbacks(lastTime_, t);
    lastTime_ = t;
}

void SequenceNode::DriveChild(Child& child, double sequenceTime) {
    std::shared_ptr<TweenNode> node = child.node;
    // A completed child is still driven, since a backward pass has to move it back.
    if (node->killed()) return;
    double local = sequenceTime - child.start - node->delay;
    if (local < 0.0) {
        if (!node->started()) return;  // not reached yet: leave its property alone
        local = 0.0;
    }
    const double span = node->infinite() ? node->duration : node->fullDuration();
    local = std::min(local, span);
    // The clamp above makes a child past its end compare exactly equal, so it stops writing its
    // property and a later child can animate the same one.
    if (local == child.lastLocal) return;
    // Stored before GoTo, whose callbacks may append to the sequence and reallocate children_,
    // leaving this reference dangling. The local shared_ptr keeps the node usable afterwards.
    child.lastLocal = local;
    node->GoTo(local);
    if (node->killed()) return;
    if (node->onUpdate) node->onUpdate();
    if (local >= span && !node->completed()) node->Finish();
}

void SequenceNode::FireCallbacks(double from, double to) {
    for (size_t i = 0; i < callbacks_.size(); ++i) {
        const double at = callbacks_[i].at;
        // The open start and closed end keep a callback at 0.5 from firing twice: 0.4 to 0.5
        // includes it, 0.5 to 0.6 does not.
        if (at > from && at <= to && callbacks_[i].call) {
            // Copied because the call may insert into callbacks_ and move the stored function
            // while it runs.
            std::function<void()> call = callbacks_[i].call;
            call();
        }
        if (killed() || completed()) return;
    }
}

void SequenceNode::OnPassEnd(bool nextForward) {
    if (!nextForward) return;
    // A restarted pass replays every child and callback from the beginning.
    lastTime_ = -1.0;
    // Children stay started and keep their captured start values. With lastLocal at -1, those
    // still ahead are put back to local time 0 on the next apply.
    for (Child& c : children_) {
        c.lastLocal = -1.0;
        c.node->completed_ = false;
        c.node->currentLoop_ = 0;
    }
}

}  // namespace engine
