// Boot-time art painting on the CPU: one bracelet's card picture (512 px, 18 gems), one
// booster icon (192 px), the shared ring mesh, and one workshop bead's picture (128 px).
// Every boot paints the twelve cards, three icons and sixteen beads once.

#include "content/art/BeadKinds.h"
#include "content/art/BoosterIcons.h"
#include "content/art/BraceletArt.h"
#include "content/art/GemImage.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PaintBraceletCard(benchmark::State& state) {
    const std::vector<int>& kinds = content::BraceletBeadKinds(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(content::PaintBraceletCard(kinds));
}
BENCHMARK(BM_PaintBraceletCard)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_PaintBoosterIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::PaintBoosterIcon("booster001"));
}
BENCHMARK(BM_PaintBoosterIcon)->Unit(benchmark::kMillisecond);

void BM_BuildBraceletMesh(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::BuildBraceletMesh());
}
BENCHMARK(BM_BuildBraceletMesh)->Unit(benchmark::kMillisecond);

void BM_PaintWorkshopBeadPicture(benchmark::State& state) {
    const content::BeadKind& look = content::BeadKindOf(BallType::ZUMULV);
    for (auto _ : state)
        benchmark::DoNotOptimize(content::GemImage::Paint(128, look.base, look.highlight));
}
BENCHMARK(BM_PaintWorkshopBeadPicture)->Unit(benchmark::kMillisecond);

}  // namespace
