/*
 * Forwards the chained building calls to the shared SequenceNode, which holds the timeline. Calls
 * on an empty handle change nothing, and a child the node refuses leaves the timeline as it was.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceNode.h"
#include "engine/tween/Tween.h"

namespace engine {

Sequence Sequence::Create() {
    auto node = std::make_shared<SequenceNode>();
    // Launched with zero length; the node's duration grows as items are added. Without a current
    // runner the result is an empty handle.
    Tween launched = Tween::Launch(node, 0.0f);
    return launched ? Sequence(node) : Sequence();
}

SequenceNode* Sequence::sequence() const {
    // The unchecked cast requires that a Sequence is built from nothing but a SequenceNode.
    return static_cast<SequenceNode*>(node_.get());
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (node_) sequence()->Append(tween.node());
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (node_) sequence()->Join(tween.node());
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    if (node_) sequence()->Insert(at, tween.node());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (node_) sequence()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (node_) sequence()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (node_) sequence()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
