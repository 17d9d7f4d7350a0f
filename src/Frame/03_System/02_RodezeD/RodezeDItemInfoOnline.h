#pragma once

#include <cstdint>
#include <string>

namespace VeskStudio::Frame::_03_System::_02_RodezeD {

/// One prize of the lucky wheel as an online configuration sends it.
struct RodezeDItemInfoOnline {
    std::string id;
    std::string iconUrl;
    std::string name;
    std::string desc;
    int32_t rewardNum = 0;
};

}  // namespace VeskStudio::Frame::_03_System::_02_RodezeD
