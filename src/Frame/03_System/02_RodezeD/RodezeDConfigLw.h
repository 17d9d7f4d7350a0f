/*
 * Extends the shared wheel settings with a pair of integers and a list of authored prizes; it
 * holds data only.
 */
#pragma once

#include "Frame/03_System/02_RodezeD/RodezeDConfigBase.h"
#include "Frame/03_System/02_RodezeD/RodezeDItemInfo.h"

#include <utility>
#include <vector>

namespace VeskStudio::Frame::_03_System::_02_RodezeD {

class RodezeDConfigLw : public RodezeDConfigBase {
  public:
    std::pair<int32_t, int32_t> randomLoopNum{0, 0};
    std::vector<RodezeDItemInfo> itemList;
};

}  // namespace VeskStudio::Frame::_03_System::_02_RodezeD
