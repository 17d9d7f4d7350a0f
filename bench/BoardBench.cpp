// The board's frame cost with beads resting in the container, and a burst of merges.

#include "content/art/BeadKinds.h"

#include "bench/BenchBoard.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using bench::Board;
using VeskStudio::Frame::_02_Manager::PoolManager;

/// A board frame over a settled pile of N beads. Second argument 0: the pile sleeps, as a
/// board at rest; 1: every bead is woken before each frame (outside the timing), as a pile
/// still moving, so each step solves and reports every contact.
void BM_BoardFrame(benchmark::State& state) {
    Board board;
    board.FillResting(static_cast<int>(state.range(0)));
    const bool awake = state.range(1) != 0;
    std::vector<engine::Rigidbody*> bodies;
    for (const auto& child : board.balls->ballParent->gameObject()->children())
        if (auto* rb = child->GetComponent<engine::Rigidbody>()) bodies.push_back(rb);
    for (auto _ : state) {
        if (awake) {
            state.PauseTiming();
            for (engine::Rigidbody* rb : bodies) rb->WakeUp();
            state.ResumeTiming();
        }
        board.h.RunFrames(1);
    }
    int sleeping = 0;
    for (engine::Rigidbody* rb : bodies) sleeping += rb->IsSleeping();
    state.counters["beads"] = board.balls->GetBallNum();
    state.counters["asleep"] = sleeping;
}
BENCHMARK(BM_BoardFrame)
    ->ArgNames({"beads", "awake"})
    ->ArgsProduct({{50, 100, 150, 250}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void BM_MergeBurst(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        state.PauseTiming();
        const float r = content::BeadRadius(BallType::ZISHIYING);
        for (int i = 0; i < 20; ++i) {
            float x = -4.2f * r * 2.0f + (i % 5) * 4.2f * r, y = -6.5f + (i / 5) * 2.5f * r;
            board.Place(BallType::ZISHIYING, {x - 0.95f * r, y, 0.0f});
            board.Place(BallType::ZISHIYING, {x + 0.95f * r, y, 0.0f});
        }
        state.ResumeTiming();
        board.h.RunFrames(2);  // the pairs touch and merge in the next fixed step
        state.PauseTiming();
        for (engine::GameObject* go : [&] {
                 std::vector<engine::GameObject*> all;
                 for (const auto& c : board.balls->ballParent->gameObject()->children())
                     all.push_back(c.get());
                 return all;
             }())
            PoolManager::Instance->PushGameObject(go);
        board.h.RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
