#pragma once
// The lucky wheel's settings. Only the records exist: the wheel itself is not in this game.

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Frame/03_System/02_RodezeD/RodezeDFreeIntervalType.h"
#include "engine/render/Curve.h"

#include <cstdint>
#include <string>

namespace VeskStudio::Frame::_03_System::_02_RodezeD {

class RodezeDConfigBase : public _01_Base::ConfigBase {
  public:
    bool isUsingOnlineConfig = false;
    RodezeDFreeIntervalType freeIntervalType = RodezeDFreeIntervalType::天;
    int32_t freeNum = 0;
    int32_t maxItemNum = 0;
    bool isUsingItemPropRate = true;
    bool isShowingRuleBtn = true;
    /// Deployment secret: never logged.
    std::string SecurityKey;
    std::string RequestAPI;
    float animationDuration = 0.0f;
    engine::Curve animationCurve;
};

}  // namespace VeskStudio::Frame::_03_System::_02_RodezeD
