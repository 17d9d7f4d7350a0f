// Engine core costs: object churn, a frame of updating behaviours, Ref resolution.

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;

// About the smallest useful update: one addition, so the frame benchmark measures mainly the
// engine's own dispatch.
struct Spinner : engine::Behaviour {
    float angle = 0.0f;
    void OnUpdate() override { angle += engine::Time::deltaTime(); }
};

void BM_CreateDestroy10k(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<GameObject*> objects(10000);
    for (auto _ : state) {
        for (auto& go : objects) {
            go = GameObject::Create("bead");
            go->AddComponent<Spinner>();
        }
        for (GameObject* go : objects) engine::Destroy(go);
        // This frame is timed too, so any work the engine puts off until a frame counts towards
        // the churn.
        h.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CreateDestroy10k)->Unit(benchmark::kMillisecond);

void BM_Frame1kBehaviours(benchmark::State& state) {
    engine::testing::Harness h;
    for (int i = 0; i < 1000; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    // Frames run before timing, so first-frame work for the new behaviours stays out of the
    // result.
    h.RunFrames(2);
    for (auto _ : state) h.RunFrames(1);
}
BENCHMARK(BM_Frame1kBehaviours)->Unit(benchmark::kMicrosecond);

void BM_RefResolve(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<engine::Ref<GameObject>> refs;
    for (int i = 0; i < 1024; ++i) refs.emplace_back(GameObject::Create("o"));
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index, 1024 becoming 0, and works only because the number of refs is
        // a power of two. Change the count and the mask together.
        benchmark::DoNotOptimize(refs[i & 1023].Get());
        ++i;
    }
}
BENCHMARK(BM_RefResolve);

}  // namespace
