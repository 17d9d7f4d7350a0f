#pragma once
// UIDamageText: one floating damage number in the scene. Coloured by the kind of hit (a
// critical hit wins over poison, poison over fire), it plays "UIDamageTextClip" and goes
// back to its pool when the clip's "BackToPool" event comes.

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

#include <string>

namespace VeskStudio::Frame::_02_Manager {

class UIDamageText : public engine::Behaviour, public engine::AnimationEventReceiver {
  public:
    static inline const glm::vec4 kCriticalColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static inline const glm::vec4 kPoisonColor{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Text> text;
    glm::vec4 fireColor{1.0f, 0.45f, 0.1f, 1.0f};

    void Animate(const std::string& damageText, bool isCriticalHit, bool isPoisonHit,
                 bool isFireHit);
    void BackToPool();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace VeskStudio::Frame::_02_Manager
