// A menu frame: the backdrop's drifting beads, the main panel with its 3D bracelet and its
// own camera, on the null device (the cost of the frame's logic, layout and draw lists).

#include "content/Content.h"

#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MenuFrame(benchmark::State& state) {
    engine::testing::Harness h;
    first_start::BootReturningPlayer(h);
    h.RunFor(1.0f);
    for (auto _ : state) h.RunFrames(1);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
