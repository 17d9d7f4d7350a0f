#pragma once
// TweenRunner: steps every live top-level tween and sequence once per frame (frame
// phase 5), on scaled or unscaled time as each asks. Tweens created while it runs start
// on the next frame.

#include "engine/tween/TweenNode.h"

#include <memory>
#include <vector>

namespace engine {

class TweenRunner {
  public:
    /// The running engine's runner, or null (with a log line) when the engine's animation
    /// slot holds something else.
    static TweenRunner* Current();

    void Add(std::shared_ptr<TweenNode> node);
    void Advance(float deltaTime, float unscaledDeltaTime);

    /// Kills every tween whose target is `target`; returns how many.
    int KillTweensOf(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    /// Tweens still playing or waiting.
    size_t activeCount() const;

  private:
    std::vector<std::shared_ptr<TweenNode>> nodes_;
};

}  // namespace engine
