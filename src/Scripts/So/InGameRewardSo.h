#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Scripts/BallType.h"

#include <cstdint>
#include <map>

/// Reward points a merge producing a kind sends flying to the score; absent kinds send none.
class InGameRewardSo : public VeskStudio::Frame::_01_Base::ConfigBase {
  public:
    std::map<BallType, int32_t> rewardsDic;
};
