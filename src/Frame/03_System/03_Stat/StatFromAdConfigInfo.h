#pragma once

#include <cstdint>

namespace VeskStudio::Frame::_03_System::_03_Stat {

/// The attack a watched video adds at one level.
struct StatFromAdConfigInfo {
    int32_t Level = 0;
    int32_t AtkPerAd = 0;
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
