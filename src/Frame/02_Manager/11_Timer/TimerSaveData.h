#pragma once
// TimerSaveData: one timer as "timers.json" holds it.

#include <cstdint>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class TimerSaveData {
  public:
    std::string timerId;
    float targetTime = 0.0f;  ///< seconds left when saved
    bool isRunning = false;
    int64_t saveTimestamp = 0;  ///< UTC ticks (100 ns since 0001-01-01) when saved
};

}  // namespace VeskStudio::Frame::_02_Manager
