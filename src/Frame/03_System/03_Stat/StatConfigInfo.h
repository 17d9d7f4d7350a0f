#pragma once

#include <cstdint>

namespace VeskStudio::Frame::_03_System::_03_Stat {

/// A character's statistics at one level.
struct StatConfigInfo {
    int32_t Level = 0;
    int32_t ATK = 0;
    int32_t Defence = 0;
    int32_t MaxHP = 0;
    float Crit = 0.0f;
    float CritDamage = 0.0f;
    float ATKSpeed = 0.0f;
    float ATKRange = 0.0f;
    int32_t MaxAttackNum = 0;
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
