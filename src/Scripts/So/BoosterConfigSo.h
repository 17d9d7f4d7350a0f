#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Scripts/So/BoosterConfigObject.h"

#include <vector>

/// The booster offers, in shop order.
class BoosterConfigSo : public VeskStudio::Frame::_01_Base::ConfigBase {
  public:
    std::vector<BoosterConfigObject> boosterConfigObjects;
};
