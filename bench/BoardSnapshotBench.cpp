// What a board snapshot costs the frame that takes it, with 60 beads on the board: taking
// the values, making the text, and the whole write (temporary file, sync, rename).

#include "content/Content.h"
#include "content/game/GamePrefabs.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/BoardSnapshotter.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <benchmark/benchmark.h>

namespace {

using VeskStudio::Frame::_02_Manager::PoolManager;

constexpr int kBeads = 60;

// Boots the game to its board scene and lays out the beads by hand. No frame runs after the beads
// are placed, so they keep the positions and velocities given here and each capture sees the same
// board.
struct SnapshotBoard {
    engine::testing::Harness h;
    BoardSnapshotter* snapshots = nullptr;

    SnapshotBoard() {
        first_start::BootReturningPlayer(h);
        h.RunFor(0.5f);
        h.LoadScene("02Game");
        h.RunFrames(2);
        engine::GameObject* managers = h.Find("Board/Managers");
        auto* balls = managers->GetComponent<BallManager>();
        managers->GetComponent<GameOverManager>()->SetEnabled(false);
        snapshots = managers->GetComponent<BoardSnapshotter>();
        snapshots->SetEnabled(false);  // only the benchmark writes
        for (int i = 0; i < kBeads; ++i) {
            // Eight beads to a row: 60 beads make seven full rows and four in the eighth. Odd rows
            // shift right by 0.3, so x runs from -4.9 to 5.2 and y from -6.6 to 3.2.
            const int row = i / 8, col = i % 8;
            Ball* b = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(BallType::ZISHIYING));
            b->transform()->SetParent(balls->ballParent.Get());
            b->MoveTo({-4.9f + col * 1.4f + (row % 2) * 0.3f, -6.6f + row * 1.4f, 0.0f});
            b->EnablePhysics();
            b->rb->SetVelocity(glm::vec3(0.0f, -3.0f, 0.0f));
            b->hasCollided = true;
            // Cycles through kinds 1 to 12: bead 11 gets 12 and bead 12 gets 1 again. Neighbours
            // in a row differ by one place in the cycle and those directly above by eight, so none
            // of them share a kind.
            b->ballType = static_cast<BallType>(1 + i % 12);  // after placing: no merge is pending
        }
    }
};

// Built on the first call and shared by the benchmarks below, so the boot is paid once, ahead of a
// timed loop. A benchmark that changed the board would change what the later ones measure.
SnapshotBoard& Board() {
    static SnapshotBoard board;
    return board;
}

void BM_BoardSnapshotCapture(benchmark::State& state) {
    BoardSnapshotter& s = *Board().snapshots;
    for (auto _ : state) benchmark::DoNotOptimize(s.Capture());
    state.counters["beads"] = static_cast<double>(s.Capture().beads.size());
}
BENCHMARK(BM_BoardSnapshotCapture)->Unit(benchmark::kMicrosecond);

void BM_BoardSnapshotEncode(benchmark::State& state) {
    // Captured once, ahead of the loop, so only the text making is timed.
    const BoardSnapshot snapshot = Board().snapshots->Capture();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeBoardSnapshot(snapshot, "1.0.0"));
    state.counters["bytes"] = static_cast<double>(EncodeBoardSnapshot(snapshot, "1.0.0").size());
}
BENCHMARK(BM_BoardSnapshotEncode)->Unit(benchmark::kMicrosecond);

/// The whole cost at a snapshot moment: values, text, and the synced atomic write.
void BM_BoardSnapshotWrite(benchmark::State& state) {
    BoardSnapshotter& s = *Board().snapshots;
    for (auto _ : state) benchmark::DoNotOptimize(BoardSnapshotStore::Write(s.Capture()));
}
BENCHMARK(BM_BoardSnapshotWrite)->Unit(benchmark::kMicrosecond);

void BM_BoardSnapshotRead(benchmark::State& state) {
    // Writes a snapshot first, so the read does not depend on the write benchmark having run, for
    // instance when a filter selects this one alone.
    BoardSnapshotStore::Write(Board().snapshots->Capture());
    for (auto _ : state) benchmark::DoNotOptimize(BoardSnapshotStore::Read());
}
BENCHMARK(BM_BoardSnapshotRead)->Unit(benchmark::kMicrosecond);

}  // namespace
