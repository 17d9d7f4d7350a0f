#include "sandbox/SandboxSkills.h"

#include "sandbox/SandboxHero.h"

#include "Frame/03_System/05_Buff/Buff.h"
#include "Frame/03_System/05_Buff/SimpleBuffEffectData.h"

#include <algorithm>

namespace sandbox {

using namespace VeskStudio::Frame::_03_System;

void SandboxSwordSkill::OnSkillUsed(VeskStudio::Frame::_01_Base::Character* owner) {
    if (auto* hero = dynamic_cast<SandboxHero*>(owner)) hero->CastSword();
}

void SandboxBuffResolver::Resolve(_05_Buff::Buff& buff,
                                  const _05_Buff::BuffEffectDataBase& effectData) {
    const auto* simple = dynamic_cast<const _05_Buff::SimpleBuffEffectData*>(&effectData);
    _03_Stat::CharacterStat* stat = buff.sourceStat();
    if (!simple || !stat || simple->type != _05_Buff::BuffEffectType::Hp) return;
    const float most = stat->MaxHP.TotalValue();
    stat->CurrentHP = std::clamp(
        stat->CurrentHP + simple->fixedValue + most * simple->multiplierValue, 0.0f, most);
}

}  // namespace sandbox
