// Framework costs: event delivery and pool churn.

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PoolManager;

// The total needs 64 bits: one iteration adds 0 to 9999, which is 49,995,000, so a 32-bit sum
// would overflow in the 43rd iteration.
struct ScoreListener : engine::Behaviour {
    int64_t total = 0;
    void OnScore(int32_t points) { total += points; }
};

void BM_EventTrigger10kWith5Listeners(benchmark::State& state) {
    engine::testing::Harness h;
    auto* bus = engine::GameObject::Create("root")->AddComponent<EventManager>();
    bus->Init();
    for (int i = 0; i < 5; ++i) {
        auto* l = engine::GameObject::Create("listener")->AddComponent<ScoreListener>();
        bus->AddListener("OnInGameScoreAdd", engine::Bind(l, &ScoreListener::OnScore));
    }
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i) bus->EventTrigger<int32_t>("OnInGameScoreAdd", i);
    // Items are triggers, not deliveries: each iteration counts 10000 although the five listeners
    // receive 50000 calls.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_EventTrigger10kWith5Listeners)->Unit(benchmark::kMillisecond);

void BM_PoolTakeReturn1kPerFrame(benchmark::State& state) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    auto* pools = root->AddComponent<PoolManager>();
    pools->PoolRoot = engine::GameObject::Create("PoolRoot", root->transform());
    pools->Init();
    engine::Prefab bead{
        "Ball", [](engine::GameObject& go) { engine::GameObject::Create("mesh", go.transform()); }};
    std::vector<engine::GameObject*> taken(1000);
    for (auto& go : taken) go = pools->GetGameObject(bead);
    for (auto* go : taken) pools->PushGameObject(go);
    for (auto _ : state) {
        for (auto& go : taken) go = pools->GetGameObject(bead, root);
        for (auto* go : taken) pools->PushGameObject(go);
        h.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PoolTakeReturn1kPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
