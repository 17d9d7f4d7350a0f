#pragma once
// TimerData: one live countdown.

#include "engine/routine/Routine.h"

namespace VeskStudio::Frame::_02_Manager {

class TimerData {
  public:
    float targetTime = 0.0f;  ///< seconds left; 0 once complete
    bool isRunning = false;
    engine::RoutineHandle routine;  ///< the countdown routine, kept after it ends by itself
};

}  // namespace VeskStudio::Frame::_02_Manager
