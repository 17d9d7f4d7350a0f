/*
 * Groups a wave's length and the pause after it, both in seconds, with its spawn phases.
 */
#pragma once

#include "Frame/02_Manager/13_Wave/SpawnPhase.h"

#include <vector>

namespace VeskStudio::Frame::_02_Manager {

struct WaveConfig {
    float waveDuration = 45.0f;
    float postWaveDelay = 5.0f;
    std::vector<SpawnPhase> spawnPhases;
};

}  // namespace VeskStudio::Frame::_02_Manager
