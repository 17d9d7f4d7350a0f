// The board's frame cost with beads resting in the container, and a burst of merges.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/SceneNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using VeskStudio::Frame::_02_Manager::PoolManager;

struct Board {
    engine::testing::Harness h;
    BallManager* balls = nullptr;

    Board() {
        first_start::BootReturningPlayer(h);
        h.RunFor(0.5f);
        h.LoadScene(SceneNames::kGame);
        h.RunFrames(2);
        engine::GameObject* managers = h.Find("Board/Managers");
        balls = managers->GetComponent<BallManager>();
        managers->GetComponent<GameOverManager>()->SetEnabled(false);
    }
    Ball* Place(BallType kind, glm::vec3 p) {
        Ball* b = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(kind));
        b->transform()->SetParent(balls->ballParent.Get());
        b->MoveTo(p);
        b->EnablePhysics();
        b->rb->SetVelocity(glm::vec3(0.0f));
        return b;
    }
    /// A pile of the droppable kinds. Each bead gets a kind value of its own, so the pile
    /// settles without merging while every contact is still evaluated as in play. Counts
    /// beyond what the screen shows stand above it, inside the walls.
    void FillResting(int count) {
        // Spaced for the biggest droppable kind, so no two start overlapping.
        const float biggest = content::BeadRadius(BallType::KONGQUESHI);
        const float spacing = 2.0f * biggest + 0.1f;
        const int perRow =
            static_cast<int>((2.0f * content::BoardLayout::kJarHalfWidth - 0.4f) / spacing);
        for (int i = 0; i < count; ++i) {
            int row = i / perRow, col = i % perRow;
            auto kind = static_cast<BallType>(1 + (i * 7 + row) % 5);
            const float x = -content::BoardLayout::kJarHalfWidth + biggest + 0.05f + col * spacing +
                            (row % 2) * 0.3f;
            Ball* b = Place(
                kind, {x, content::BoardLayout::kFloorTop + biggest + 0.05f + row * spacing, 0.0f});
            b->ballType = static_cast<BallType>(100 + i);
        }
        h.RunFor(8.0f);
    }
};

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
