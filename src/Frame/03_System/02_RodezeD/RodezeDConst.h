/*
 * Holds one string constant, inline so that all including files share it.
 */
#pragma once

#include <string>

namespace VeskStudio::Frame::_03_System::_02_RodezeD {

struct RodezeDConst {
    static inline const std::string OnStartPlayLuckyWheel = "OnStartPlayLuckyWheel";
};

}  // namespace VeskStudio::Frame::_03_System::_02_RodezeD
