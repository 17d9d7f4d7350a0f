#pragma once
// WaveManager: a battle as timed waves. After a countdown of StartDelay seconds each wave
// spawns for its duration (its phases ticking at their own intervals), then pauses, and
// after the last the battle is completed. It reports the timing once a second and the
// transitions on the event bus. A spawn tick spawns nothing itself: it raises
// "OnObjSpawn_WaveManager" with the phase's template, and the scene decides where.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/02_Manager/13_Wave/WaveConfig.h"
#include "Frame/02_Manager/13_Wave/WaveState.h"
#include "Frame/02_Manager/13_Wave/WaveTiming.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class WaveManager : public _01_Base::SingletonMono<WaveManager> {
  public:
    int32_t StartDelay = 5;
    std::vector<WaveConfig> WaveConfigs;
    WaveState currentState = WaveState::WaitingToStart;
    int32_t currentWaveIndex = -1;
    bool isCompleteAllwaves = false;
    float currentPhaseEndTime = 0.0f;

    int32_t CurrentWaveIndex() const { return currentWaveIndex; }
    /// Skips the rest of a pause; nothing outside BetweenWaves.
    void ForceNextWave();
    WaveTiming CurrentTiming() const;

  protected:
    void OnStart() override;

  private:
    engine::Routine BattleStart();
    engine::Routine WaveLoop();
    engine::Routine SpawnWave();
    engine::Routine Pause();
    engine::Routine RunSpawnPhase(SpawnPhase phase, float waveStart, float waveDuration);
    engine::Routine ReportTiming();
    bool WithinWaves(int32_t index) const {
        return index >= 0 && index < static_cast<int32_t>(WaveConfigs.size());
    }
};

}  // namespace VeskStudio::Frame::_02_Manager
