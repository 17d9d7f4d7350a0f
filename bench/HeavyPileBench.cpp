// A heavy pile on the real board: 22 of the lightest beads on the floor under 9 of the
// heaviest, stepped by the game's own world. What it costs to hold and how deep anything
// sinks into the floor or a wall are reported together, so neither is bought with the other.
//
// Instructions per step (the machine has no hardware counters here, so through callgrind):
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredHeavyPileStep*'
//       beadmerge_bench --benchmark_filter=HeavyPile
// then the total Ir over the benchmark's `steps` counter.

#include "bench/BenchBoard.h"
#include "tests/HeavyPile.h"

#include "engine/app/Engine.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 500;  // 10 s: the pile has landed and come to rest
constexpr int kWatchSteps = 250;   // the last 5 s, where the sink is read
constexpr int kMeasuredSteps = 200;

[[gnu::noinline]] void HeavyPileStep(engine::Engine& e) {
    e.lifecycle().RunPhysicsStep();
    e.physics().Step(kStep);
}

/// The steps the benchmark times, apart from the settling ones for a profiler.
[[gnu::noinline]] void MeasuredHeavyPileStep(engine::Engine& e) {
    HeavyPileStep(e);
}

void BM_HeavyPile(benchmark::State& state) {
    bench::Board board;
    heavy_pile::Build([&board](BallType kind, glm::vec3 p) { return board.Place(kind, p); });
    engine::Engine& e = board.h.engine();
    std::vector<const Ball*> beads;
    for (const auto& child : board.balls->ballParent->gameObject()->children())
        if (const Ball* b = child->GetComponent<Ball>()) beads.push_back(b);
    for (int i = 0; i < kSettleSteps; ++i) HeavyPileStep(e);
    heavy_pile::Sink deepest;
    for (int i = 0; i < kWatchSteps; ++i) {
        HeavyPileStep(e);
        for (const Ball* b : beads) deepest.Deepen(heavy_pile::SinkOf(*b));
    }
    // 1: every bead woken before each step (outside a profile of the step), as a pile that
    // something keeps stirring.
    const bool stirred = state.range(0) != 0;
    for (auto _ : state) {
        if (stirred)
            for (const Ball* b : beads) b->rb->WakeUp();
        MeasuredHeavyPileStep(e);
    }
    int awake = 0;
    for (const Ball* b : beads) awake += b->rb && !b->rb->IsSleeping();
    state.counters["sink_floor"] = deepest.floor;
    state.counters["sink_wall"] = deepest.wall;
    state.counters["awake"] = awake;
    state.counters["beads"] = static_cast<double>(beads.size());
    state.counters["steps"] = static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeavyPile)
    ->ArgName("stirred")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
