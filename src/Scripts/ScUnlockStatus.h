#pragma once
// ScUnlockStatus: progress of one bracelet in the fill-and-unlock chain.

#include <cstdint>
#include <string>

class ScUnlockStatus {
  public:
    std::string Id;          ///< bracelet id, "1", "2", ...
    int32_t CurrentExp = 0;  ///< score poured in; exactly the requirement once unlocked
    bool Unlocked = false;
};
