#pragma once
// DiyScSlotPlaceDta: one bead placed on a workshop bracelet.

#include <cstdint>

class DiyScSlotPlaceDta {
  public:
    int32_t id = 0;            ///< workshop bead kind
    int32_t slotPosition = 0;  ///< ring slot, 0..11
};
