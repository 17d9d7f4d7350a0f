#pragma once
// A behaviour on an Animator's object that implements this is told of every animation
// event of the clips the animator plays, by name.

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
