#pragma once
// DiyScData: one bracelet composed in the workshop. Its flags hold its state:
// composing (isUnderWork), making (isMaking) or finished (isFinished).

#include "Scripts/DiyScSlotPlaceDta.h"

#include <cstdint>
#include <memory>
#include <vector>

class DiyScData {
  public:
    int32_t id = 0;  ///< 1-based sequence number, never reused
    bool isUnderWork = true;
    bool isMaking = false;
    bool isFinished = false;
    bool hasNotified = false;  ///< the completion pop-up was shown
    std::vector<std::shared_ptr<DiyScSlotPlaceDta>> DiyBallObjects;  ///< placing order, at most 12

    void StartMaking();
    void CompleteMaking();
};
