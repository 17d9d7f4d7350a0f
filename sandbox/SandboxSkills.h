#pragma once
// The sandbox's sword skill and the resolver of its buffs' effects.

#include "Frame/03_System/04_Skill/Skill.h"
#include "Frame/03_System/05_Buff/BuffEffectResolverBase.h"

namespace sandbox {

/// A sweep of critical hits around the hero, then a layer of rage.
class SandboxSwordSkill : public VeskStudio::Frame::_03_System::_04_Skill::Skill {
  protected:
    void OnSkillUsed(VeskStudio::Frame::_01_Base::Character* owner) override;
};

/// Health effects heal the buff's source by a fixed amount plus a share of its most.
class SandboxBuffResolver : public VeskStudio::Frame::_03_System::_05_Buff::BuffEffectResolverBase {
  public:
    void Resolve(
        VeskStudio::Frame::_03_System::_05_Buff::Buff& buff,
        const VeskStudio::Frame::_03_System::_05_Buff::BuffEffectDataBase& effectData) override;
};

}  // namespace sandbox
