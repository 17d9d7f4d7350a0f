#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Systems.h"

#include <algorithm>

namespace engine {

TweenRunner* TweenRunner::Current() {
    FrameServices* services = FrameServices::Current();
    if (!services) {
        Log::Error("tween: no engine is running");
        return nullptr;
    }
    TweenRunner* runner = services->Find<TweenRunner>();
    if (!runner)
        Log::Error("tween: the engine's animation slot steps no tweens; install an AnimationPhase");
    return runner;
}

void TweenRunner::Add(std::shared_ptr<TweenNode> node) {
    if (node) nodes_.push_back(std::move(node));
}

void TweenRunner::Advance(float deltaTime, float unscaledDeltaTime) {
    // The count is fixed before stepping, so with 3 nodes at entry one added by a callback lands
    // at index 3 and waits for the next Advance.
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the node alive and usable even if a callback's Add reallocates
        // nodes_.
        std::shared_ptr<TweenNode> node = nodes_[i];
        if (node->nested || node->finished()) continue;
        node->Step(node->unscaledTime ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(nodes_,
                  [](const std::shared_ptr<TweenNode>& n) { return n->nested || n->finished(); });
}

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    const size_t count = nodes_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> node = nodes_[i];
        // Ended nodes can linger until the next Advance, so they are skipped to keep the returned
        // count right.
        if (node->nested || node->finished() || node->target() != target) continue;
        node->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::KillAll(bool complete) {
    // Iterates over a copy, so tweens added by callbacks are not killed and cannot disturb the
    // loop.
    std::vector<std::shared_ptr<TweenNode>> all = nodes_;
    for (const auto& node : all)
        if (!node->nested) node->Kill(complete);
}

size_t TweenRunner::activeCount() const {
    return static_cast<size_t>(std::count_if(
        nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->nested && !n->finished(); }));
}

}  // namespace engine
