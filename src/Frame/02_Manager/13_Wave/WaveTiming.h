#pragma once
// The battle's timing, sent once a second.

#include <cstdint>

namespace VeskStudio::Frame::_02_Manager {

struct WaveTiming {
    int32_t CurrentWave = 0;  ///< 1-based; 0 before the first wave
    int32_t TotalWaves = 0;
    int32_t RemainingSeconds = 0;
    bool IsLastWave = false;
};

}  // namespace VeskStudio::Frame::_02_Manager
