// Boot's painting on worker pools of 0..14 threads (0: all on the waiting thread, as one
// thread painted before): the twelve bracelet cards, the sixteen workshop beads and the
// three booster icons the configuration needs, then the board's pictures the menu shows;
// and the same pictures read back from the art cache a first start wrote.
// The whole boot to the menu taking a tap is `beadmerge --headless --time-boot`.

#include "content/art/ArtCache.h"
#include "content/art/BeadKinds.h"
#include "content/art/BoosterIcons.h"
#include "content/art/BraceletArt.h"
#include "content/art/DiyBallArt.h"
#include "content/art/GemImage.h"
#include "content/art/GemPatterns.h"
#include "content/art/Painter.h"

#include "engine/core/WorkerPool.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Picture = engine::Task<std::shared_ptr<engine::Texture>>;

using Painting = std::pair<std::string, content::ArtCache::Paint>;

std::vector<Painting> BootPaintings() {
    std::vector<Painting> out;
    for (int id = 1; id <= content::kBraceletCount; ++id)
        out.emplace_back("card" + std::to_string(id), [kinds = content::BraceletBeadKinds(id)] {
            return content::PaintBraceletCard(kinds);
        });
    for (int id = 0; id < content::kDiyBallCount; ++id)
        out.emplace_back("workshop" + std::to_string(id), [id] {
            const content::DiyBallLook& look = content::DiyBallLookOf(id);
            auto pattern = content::PaintGemPattern(look.pattern);
            return content::GemImage::Paint(128, look.base, look.highlight, look.iridescence,
                                            pattern.get());
        });
    for (const char* id : {"booster001", "booster002", "booster003"})
        out.emplace_back(id, [id] { return content::PaintBoosterIcon(id); });
    out.emplace_back("floor", [] { return content::PaintFloor(1080, 280); });
    out.emplace_back("cat", [] { return content::PaintCat(256); });
    for (const content::BeadKind& kind : content::BeadKinds())
        out.emplace_back("bead" + std::to_string(static_cast<int>(kind.type)), [kind] {
            return content::GemImage::Paint(128, kind.base, kind.highlight);
        });
    return out;
}

void BM_PaintBootArt(benchmark::State& state) {
    engine::WorkerPool pool(static_cast<int>(state.range(0)));
    const std::vector<Painting> paintings = BootPaintings();
    for (auto _ : state) {
        std::vector<Picture> pictures;
        for (const auto& [name, paint] : paintings) pictures.push_back(pool.Submit(paint));
        for (const Picture& p : pictures) benchmark::DoNotOptimize(p.Get());
    }
}
BENCHMARK(BM_PaintBootArt)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(7)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Opens `file` and asks for every boot picture; returns how many had to be painted.
int ThroughTheCache(engine::WorkerPool& pool, const std::filesystem::path& file,
                    const std::vector<Painting>& paintings) {
    content::ArtCache cache(pool, "bench");
    cache.Open(file);
    std::vector<Picture> pictures;
    for (const auto& [name, paint] : paintings) pictures.push_back(cache.Picture(name, paint));
    cache.SaveWhenPainted();
    for (const Picture& p : pictures) benchmark::DoNotOptimize(p.Get());
    cache.FinishSaving();
    return cache.paintedCount();
}

void BM_ReadBootArtFromCache(benchmark::State& state) {
    engine::WorkerPool pool(static_cast<int>(state.range(0)));
    const std::vector<Painting> paintings = BootPaintings();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("beadmerge-bench-art-" + std::to_string(state.range(0)) + ".bin");
    std::filesystem::remove(file);
    ThroughTheCache(pool, file, paintings);  // a first start writes it
    int painted = 0;
    for (auto _ : state) painted += ThroughTheCache(pool, file, paintings);
    std::filesystem::remove(file);
    if (painted) state.SkipWithError("the cache was not read");
}
BENCHMARK(BM_ReadBootArtFromCache)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(7)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
