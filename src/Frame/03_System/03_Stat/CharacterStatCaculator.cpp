#include "Frame/03_System/03_Stat/CharacterStatCaculator.h"

#include "Frame/03_System/03_Stat/CharacterStat.h"
#include "engine/app/Engine.h"

#include <algorithm>
#include <cmath>

namespace VeskStudio::Frame::_03_System::_03_Stat {

bool CharacterStatCaculator::CalculateCritical(const CharacterStat& attackerStat) {
    return engine::Engine::Current().random().Value() <= attackerStat.CritChance.TotalValue();
}

bool CharacterStatCaculator::CalculateDamage(const CharacterStat& attackerStat, float defence,
                                             float damageRatio, int32_t& finalDamage,
                                             bool isGuranteedCrit) {
    const bool critical = CalculateCritical(attackerStat) || isGuranteedCrit;
    float damage = attackerStat.Attack.TotalValue() * damageRatio - defence;
    if (critical) damage *= attackerStat.CritDamage.TotalValue();
    if (std::isnan(damage)) damage = 0.0f;
    // Far past the int range (a runaway multiplier) the hit is the most an int holds.
    const float clamped = std::clamp(std::trunc(damage), -2147483520.0f, 2147483520.0f);
    finalDamage = std::max(1, static_cast<int32_t>(clamped));
    return critical;
}

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
