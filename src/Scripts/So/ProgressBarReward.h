#pragma once

#include "Scripts/So/RewardType.h"

#include <cstdint>

class ProgressBarReward {
  public:
    RewardType rewardType = RewardType::BallCoin;
    int32_t rewardAmount = 0;
};
