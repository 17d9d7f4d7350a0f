/*
 * A data-only configuration of three lists: two of statistics by level and one of attack gained
 * per video, with the level stored in each row.
 */
#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Frame/03_System/03_Stat/StatConfigInfo.h"
#include "Frame/03_System/03_Stat/StatFromAdConfigInfo.h"

#include <vector>

namespace VeskStudio::Frame::_03_System::_03_Stat {

class CharacterConfigSo : public _01_Base::ConfigBase {
  public:
    std::vector<StatConfigInfo> LevelConfigInfos;
    std::vector<StatConfigInfo> LevelInGameConfigInfos;
    std::vector<StatFromAdConfigInfo> StatFromAdConfigInfos;
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
