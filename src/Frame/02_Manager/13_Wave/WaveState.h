/*
 * Names the steps of the wave loop, from waiting to completed.
 */
#pragma once

namespace VeskStudio::Frame::_02_Manager {

enum class WaveState : int { WaitingToStart = 0, Spawning = 1, BetweenWaves = 2, Completed = 3 };

}  // namespace VeskStudio::Frame::_02_Manager
