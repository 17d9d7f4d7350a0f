#pragma once
// AnimationPhase: the engine's frame phase 5. Steps the tweens, then every enabled
// Animator in the order they were enabled.

#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/tween/TweenRunner.h"

#include <vector>

namespace engine {

class Animator;

class AnimationPhase final : public AnimationSystem {
  public:
    void Advance(float deltaTime, float unscaledDeltaTime) override;
    /// Files itself and the tweens it steps.
    void OnInstalled(FrameServices& services) override;

    TweenRunner& tweens() { return tweens_; }

    /// Called by Animator when it is enabled / disabled.
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    size_t animatorCount() const { return animators_.size(); }

    /// The running engine's phase, or null when its animation slot holds something else.
    static AnimationPhase* Current();

  private:
    TweenRunner tweens_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
