#pragma once
// CharacterStatCaculator: a hit's damage. Attack x ratio - defence, times the critical
// damage on a critical hit, truncated to a whole number and never below 1.

#include <cstdint>

namespace VeskStudio::Frame::_03_System::_03_Stat {

class CharacterStat;

class CharacterStatCaculator {
  public:
    /// Whether the hit is critical; the damage in `finalDamage`.
    static bool CalculateDamage(const CharacterStat& attackerStat, float defence, float damageRatio,
                                int32_t& finalDamage, bool isGuranteedCrit = false);
    /// A roll against the attacker's critical chance.
    static bool CalculateCritical(const CharacterStat& attackerStat);
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
