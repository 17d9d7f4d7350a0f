#pragma once
// CharacterStat: a character's statistics. A change to any of them is passed to every
// behaviour of the loaded scenes that depends on statistics (ICharacterStatDependency).

#include "Frame/03_System/03_Stat/FloatStat.h"
#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_03_System::_03_Stat {

class CharacterStat : public engine::Behaviour {
  public:
    float CurrentHP = 0.0f;
    FloatStat MaxHP, Attack, Defence, CritChance, CritDamage, AttackSpeed, AttackRange, MaxTarget;

    CharacterStat();
    void UpdateStats();
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
