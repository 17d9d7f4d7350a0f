#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VeskStudio::Frame::_03_System::_02_RodezeD {

/// One prize of the lucky wheel, authored in the game.
struct RodezeDItemInfo {
    std::string id;
    std::shared_ptr<const engine::Sprite> icon;
    std::string name;
    std::string desc;
    int32_t rewardNum = 0;
    float propRate = 0.0f;
};

}  // namespace VeskStudio::Frame::_03_System::_02_RodezeD
