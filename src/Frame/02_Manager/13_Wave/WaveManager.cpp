#include "Frame/02_Manager/13_Wave/WaveManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace VeskStudio::Frame::_02_Manager {

namespace {
using _01_Base::GameConst;

float Now() {
    return engine::Time::time();
}

EventManager* Bus() {
    return EventManager::Instance.Get();
}
}  // namespace

void WaveManager::OnStart() {
    StartRoutine(BattleStart());
}

engine::Routine WaveManager::BattleStart() {
    if (StartDelay <= 0) co_return;
    while (true) {
        co_await engine::Seconds{1.0f};
        const int32_t before = StartDelay;
        StartDelay -= 1;
        // The value before the decrement is tested: with StartDelay 5 the fifth tick sees 1, so
        // the waves begin after about five seconds.
        if (before == 1) {
            StartRoutine(WaveLoop());
            StartRoutine(ReportTiming());
            co_return;
        }
    }
}

engine::Routine WaveManager::WaveLoop() {
    while (true) {
        switch (currentState) {
            case WaveState::WaitingToStart:
                if (WaveConfigs.empty()) {
                    currentState = WaveState::Completed;
                } else {
                    currentWaveIndex = 0;
                    currentState = WaveState::Spawning;
                }
                break;
            case WaveState::Spawning:
                co_await SpawnWave();
                break;
            case WaveState::BetweenWaves:
                co_await Pause();
                break;
            case WaveState::Completed:
                if (!isCompleteAllwaves) {
                    isCompleteAllwaves = true;
                    if (EventManager* bus = Bus())
                        bus->EventTrigger<>(GameConst::OnAllWaveComplete_WaveManager);
                }
                co_await engine::NextFrame{};
                break;
        }
    }
}

engine::Routine WaveManager::SpawnWave() {
    if (!WithinWaves(currentWaveIndex)) {
        currentState = WaveState::Completed;
        co_return;
    }
    const WaveConfig& wave = WaveConfigs[static_cast<size_t>(currentWaveIndex)];
    const float start = Now();
    const float duration = wave.waveDuration;
    currentPhaseEndTime = start + duration;
    for (const SpawnPhase& phase : wave.spawnPhases)
        StartRoutine(RunSpawnPhase(phase, start, duration));
    co_await engine::Seconds{duration};
    currentState = WaveState::BetweenWaves;
}

engine::Routine WaveManager::Pause() {
    const float delay = WithinWaves(currentWaveIndex)
                            ? WaveConfigs[static_cast<size_t>(currentWaveIndex)].postWaveDelay
                            : 0.0f;
    currentPhaseEndTime = Now() + delay;
    co_await engine::Seconds{delay};
    currentWaveIndex += 1;
    if (WithinWaves(currentWaveIndex)) {
        currentState = WaveState::Spawning;
        if (EventManager* bus = Bus())
            bus->EventTrigger<int32_t>(GameConst::OnWaveTransit_WaveManager, currentWaveIndex);
    } else {
        currentState = WaveState::Completed;
    }
}

engine::Routine WaveManager::RunSpawnPhase(SpawnPhase phase, float waveStart, float waveDuration) {
    const float phaseStart = waveStart + waveDuration * phase.startTimePercent;
    const float phaseEnd = waveStart + waveDuration * phase.endTimePercent;
    co_await engine::Until{[phaseStart] { return Now() >= phaseStart; }};
    while (Now() < phaseEnd) {
        if (phase.objPrefab)
            if (EventManager* bus = Bus())
                bus->EventTrigger<const engine::Prefab*>(GameConst::OnObjSpawn_WaveManager,
                                                         phase.objPrefab);
        // A non-positive interval would tick every frame; one frame is the floor anyway.
        co_await engine::Seconds{std::max(phase.spawnInterval, 0.0f)};
    }
}

engine::Routine WaveManager::ReportTiming() {
    while (!isCompleteAllwaves) {
        if (EventManager* bus = Bus())
            bus->EventTrigger<WaveTiming>(GameConst::OnWaveTimginUpdate_WaveManager,
                                          CurrentTiming());
        co_await engine::Seconds{1.0f};
    }
}

WaveTiming WaveManager::CurrentTiming() const {
    const auto total = static_cast<int32_t>(WaveConfigs.size());
    WaveTiming timing;
    timing.CurrentWave = std::clamp(currentWaveIndex + 1, 0, total);
    timing.TotalWaves = total;
    timing.IsLastWave = total == currentWaveIndex + 1;
    if (currentState == WaveState::Spawning || currentState == WaveState::BetweenWaves)
        timing.RemainingSeconds =
            std::max(0, static_cast<int32_t>(std::ceil(currentPhaseEndTime - Now())));
    return timing;
}

void WaveManager::ForceNextWave() {
    if (currentState != WaveState::BetweenWaves) return;
    // The old WaveLoop is still waiting inside Pause; left running, it would advance the index a
    // second time.
    StopAllRoutines();
    currentWaveIndex += 1;
    currentState = WithinWaves(currentWaveIndex) ? WaveState::Spawning : WaveState::Completed;
    StartRoutine(WaveLoop());
}

}  // namespace VeskStudio::Frame::_02_Manager
