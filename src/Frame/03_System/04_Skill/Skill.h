#pragma once
// Skill: an ability with a cooldown. Not ready when it first runs; each use starts the
// cooldown again. Derived skills do their work in OnSkillUsed.

#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_01_Base {
class Character;
}

namespace VeskStudio::Frame::_03_System::_04_Skill {

class Skill : public engine::Behaviour {
  public:
    float cooldown = 0.0f;
    float cooldownTimer = 0.0f;

    bool IsReady() const { return cooldownTimer <= 0.0f; }
    /// Uses the skill when it is ready; returns whether it was.
    bool TryUseSkill(_01_Base::Character* owner);

  protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void OnSkillUsed(_01_Base::Character*) {}
};

}  // namespace VeskStudio::Frame::_03_System::_04_Skill
