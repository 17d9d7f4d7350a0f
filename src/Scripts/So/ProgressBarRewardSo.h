#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Scripts/So/ProgressBarReward.h"

#include <vector>

/// The progress-bar rewards, in display order.
class ProgressBarRewardSo : public VeskStudio::Frame::_01_Base::ConfigBase {
  public:
    std::vector<ProgressBarReward> progressBarRewards;
};
