#include "engine/anim/AnimationPhase.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine {

AnimationPhase* AnimationPhase::Current() {
    return FrameServices::Installed<AnimationPhase>();
}

void AnimationPhase::OnInstalled(FrameServices& services) {
    services.Put<AnimationPhase>(this);
    services.Put<TweenRunner>(&tweens_);
}

void AnimationPhase::Advance(float deltaTime, float unscaledDeltaTime) {
    tweens_.Advance(deltaTime, unscaledDeltaTime);
    // A snapshot: an animation event may enable or destroy animators.
    std::vector<Ref<Animator>> snapshot = animators_;
    // An animator first registered during this loop is not in the snapshot and advances from the
    // next frame; one disabled or destroyed before its turn is skipped.
    for (const Ref<Animator>& ref : snapshot) {
        Animator* animator = ref.Get();
        if (animator && animator->isActiveAndEnabled())
            animator->Advance(deltaTime, unscaledDeltaTime);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

void AnimationPhase::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), Ref<Animator>(animator)) ==
        animators_.end())
        animators_.emplace_back(animator);
}

void AnimationPhase::Unregister(Animator* animator) {
    // Also drops entries whose animator has been destroyed.
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.Get() == animator || !a; });
}

}  // namespace engine
