// The wave spawner's timeline: countdown, waves, pauses, transitions and timing reports.
#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/13_Wave/WaveManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_01_Base::GameConst;

namespace {

// Its build function does nothing, since the tests only look at when spawns happen. It lives at
// namespace scope because spawn phases keep its address.
const engine::Prefab kEnemy{"Enemy", [](engine::GameObject&) {}};

struct WaveManagerTest : testing::Test {
    engine::testing::Harness h;
    std::vector<std::pair<float, int32_t>> transits;
    std::vector<float> completions, spawns;
    std::vector<WaveTiming> timings;
    WaveManager* waves = nullptr;

    void SetUp() override {
        auto* root = engine::GameObject::Create("Root");
        root->AddComponent<EventManager>()->Init();
        auto* bus = EventManager::Instance.Get();
        bus->AddListener(GameConst::OnWaveTransit_WaveManager,
                         engine::Delegate<void(int32_t)>([this](int32_t i) {
                             transits.emplace_back(engine::Time::time(), i);
                         }));
        bus->AddListener(GameConst::OnAllWaveComplete_WaveManager, engine::Delegate<void()>([this] {
                             completions.push_back(engine::Time::time());
                         }));
        bus->AddListener(
            GameConst::OnWaveTimginUpdate_WaveManager,
            engine::Delegate<void(WaveTiming)>([this](WaveTiming t) { timings.push_back(t); }));
        bus->AddListener(
            GameConst::OnObjSpawn_WaveManager,
            engine::Delegate<void(const engine::Prefab*)>(
                [this](const engine::Prefab*) { spawns.push_back(engine::Time::time()); }));
    }
    void Start(std::vector<WaveConfig> configs) {
        auto* go = engine::GameObject::Create("Waves");
        waves = go->AddComponent<WaveManager>();
        waves->WaveConfigs = std::move(configs);
        h.RunFrames(1);  // its first frame starts the battle
    }
};

TEST_F(WaveManagerTest, TwoWavesTransitAtFiftyFiveAndCompleteOnceAtAHundredAndFive) {
    const float t0 = engine::Time::time();
    Start({WaveConfig{}, WaveConfig{}});
    h.RunFor(4.9f);
    EXPECT_EQ(waves->currentState, WaveState::WaitingToStart);
    h.RunFor(0.2f);
    EXPECT_EQ(waves->currentState, WaveState::Spawning);
    h.RunFor(110.0f);
    ASSERT_EQ(transits.size(), 1u);
    EXPECT_EQ(transits[0].second, 1);
    // 5 seconds of countdown, 45 of wave and 5 of pause put the second wave at 55.
    EXPECT_NEAR(transits[0].first - t0, 55.0f, 0.1f);
    ASSERT_EQ(completions.size(), 1u);
    // The second wave ends at 100 and completion follows at 105, so the last wave is followed by
    // its pause as well.
    EXPECT_NEAR(completions[0] - t0, 105.0f, 0.1f);
    EXPECT_EQ(waves->currentState, WaveState::Completed);
    // About one report a second while the waves ran, none after.
    EXPECT_NEAR(static_cast<float>(timings.size()), 100.0f, 2.0f);
    // Reports count waves from one, while the index sent with a transition counts from zero: the
    // second wave arrived above as 1.
    EXPECT_EQ(timings.front().CurrentWave, 1);
    EXPECT_EQ(timings.front().TotalWaves, 2);
    EXPECT_FALSE(timings.front().IsLastWave);
    EXPECT_TRUE(timings.back().IsLastWave);
}

TEST_F(WaveManagerTest, APhaseTicksFromItsStartFractionToTheWavesEnd) {
    WaveConfig wave;
    // The fractions are of the wave's length and the last number is the interval in seconds: 0.5 x
    // 45 puts the first spawn 22.5 seconds into the wave.
    wave.spawnPhases.push_back({0.5f, 1.0f, &kEnemy, 5.0f});
    const float t0 = engine::Time::time();
    Start({wave});
    // Runs past the wave's end at 50 seconds, so the number of spawns is final.
    h.RunFor(52.0f);
    ASSERT_FALSE(spawns.empty());
    const float waveStart = t0 + 5.0f;
    EXPECT_NEAR(spawns.front() - waveStart, 22.5f, 0.1f);
    EXPECT_LT(spawns.back() - waveStart, 45.0f);
    // The next tick would fall at 47.5, beyond the 45-second wave.
    EXPECT_EQ(spawns.size(), 5u);  // 22.5, 27.5, ... 42.5
}

TEST_F(WaveManagerTest, APauseReportsItsSecondsLeftRoundedUpAndCanBeSkipped) {
    WaveConfig wave;
    wave.waveDuration = 10.0f;
    Start({wave, wave});
    // Countdown, the whole first wave, then 2.8 seconds of the five-second pause.
    h.RunFor(5.0f + 10.0f + 2.8f);
    ASSERT_EQ(waves->currentState, WaveState::BetweenWaves);
    EXPECT_EQ(waves->CurrentTiming().RemainingSeconds, 3);  // 2.2 s left
    waves->ForceNextWave();
    EXPECT_EQ(waves->currentState, WaveState::Spawning);
    // The index has to advance even though the skip raises no transition event; a listener relying
    // on that event alone would miss this wave.
    EXPECT_EQ(waves->CurrentWaveIndex(), 1);
    EXPECT_TRUE(transits.empty()) << "skipping raises no transition";
    waves->ForceNextWave();  // not in a pause: nothing
    EXPECT_EQ(waves->CurrentWaveIndex(), 1);
}

TEST_F(WaveManagerTest, NoWavesCompleteAtOnceAfterTheCountdown) {
    Start({});
    // Just past the five-second countdown: with no wave to run there is no closing pause either,
    // and completion is still raised exactly once.
    h.RunFor(5.2f);
    EXPECT_EQ(waves->currentState, WaveState::Completed);
    EXPECT_EQ(completions.size(), 1u);
}

}  // namespace
