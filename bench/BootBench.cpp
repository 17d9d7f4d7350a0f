// Boot's painting on worker pools of 0..14 threads (0: all on the waiting thread, as one
// thread painted before): the twelve bracelet cards, the sixteen workshop beads and the
// three booster icons the configuration needs, then the board's pictures the menu shows.
// The whole boot to the menu taking a tap is `beadmerge --headless --time-boot`.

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

#include <memory>
#include <vector>

namespace {

using Picture = engine::Task<std::shared_ptr<engine::Texture>>;

void QueueBootPictures(engine::WorkerPool& pool, std::vector<Picture>& out) {
    for (int id = 1; id <= content::kBraceletCount; ++id)
        out.push_back(pool.Submit([kinds = content::BraceletBeadKinds(id)] { return content::PaintBraceletCard(kinds); }));
    for (int id = 0; id < content::kDiyBallCount; ++id)
        out.push_back(pool.Submit([id] {
            const content::DiyBallLook& look = content::DiyBallLookOf(id);
            auto pattern = content::PaintGemPattern(look.pattern);
            return content::GemImage::Paint(128, look.base, look.highlight, look.iridescence, pattern.get());
        }));
    for (const char* id : {"booster001", "booster002", "booster003"})
        out.push_back(pool.Submit([id] { return content::PaintBoosterIcon(id); }));
    out.push_back(pool.Submit([] { return content::PaintFloor(1080, 280); }));
    out.push_back(pool.Submit([] { return content::PaintCat(256); }));
    for (const content::BeadKind& kind : content::BeadKinds())
        out.push_back(pool.Submit([kind] { return content::GemImage::Paint(128, kind.base, kind.highlight); }));
}

void BM_PaintBootArt(benchmark::State& state) {
    engine::WorkerPool pool(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<Picture> pictures;
        QueueBootPictures(pool, pictures);
        for (const Picture& p : pictures) benchmark::DoNotOptimize(p.Get());
    }
}
BENCHMARK(BM_PaintBootArt)->Arg(0)->Arg(1)->Arg(3)->Arg(7)->Arg(14)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
