// What a board snapshot costs, with 60 beads on the board. The frame that takes one pays
// for the values, their text and the hand-over to the background writer (HandOff); the
// synced write (temporary file, sync, rename) runs on the writer's thread (DiskWrite), and
// only a pause waits for it (WriteAndWait).

#include "bench/BenchBoard.h"

#include "Scripts/Ball.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/BoardSnapshotter.h"
#include "Scripts/Managers/BallManager.h"
#include "engine/app/Engine.h"
#include "engine/io/Files.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBeads = 60;

struct SnapshotBoard : bench::Board {
    BoardSnapshotter* snapshots = nullptr;

    SnapshotBoard() {
        snapshots = balls->gameObject()->GetComponent<BoardSnapshotter>();
        snapshots->SetEnabled(false);  // only the benchmark writes
        for (int i = 0; i < kBeads; ++i) {
            const int row = i / 8, col = i % 8;
            Ball* b = Place(BallType::ZISHIYING,
                            {-4.9f + col * 1.4f + (row % 2) * 0.3f, -6.6f + row * 1.4f, 0.0f});
            b->rb->SetVelocity(glm::vec3(0.0f, -3.0f, 0.0f));
            b->hasCollided = true;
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

/// What a frame pays at a landing or a periodic snapshot: values, text, hand-over. The
/// writer keeps writing meanwhile; `written` is the share of snapshots that reached the
/// disk, the rest were replaced by newer ones before their turn.
void BM_BoardSnapshotHandOff(benchmark::State& state) {
    BoardSnapshotter& s = *Board().snapshots;
    engine::BackgroundFileWriter& writer = engine::Engine::Current().fileWriter();
    const uint64_t writesBefore = writer.writesDone();
    for (auto _ : state) BoardSnapshotStore::Post(s.Capture());
    BoardSnapshotStore::Flush();
    state.counters["written"] =
        benchmark::Counter(static_cast<double>(writer.writesDone() - writesBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BoardSnapshotHandOff)->Unit(benchmark::kMicrosecond);

/// The writer's own work for one snapshot: the synced atomic write of its text.
void BM_BoardSnapshotDiskWrite(benchmark::State& state) {
    const std::string text =
        EncodeBoardSnapshot(Board().snapshots->Capture(), BoardSnapshotStore::AppVersion());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::WriteFileAtomically(BoardSnapshotStore::Path(), text));
}
BENCHMARK(BM_BoardSnapshotDiskWrite)->Unit(benchmark::kMicrosecond);

/// What a pause pays: values, text, and waiting until the snapshot is on the disk.
void BM_BoardSnapshotWriteAndWait(benchmark::State& state) {
    BoardSnapshotter& s = *Board().snapshots;
    for (auto _ : state) benchmark::DoNotOptimize(BoardSnapshotStore::Write(s.Capture()));
}
BENCHMARK(BM_BoardSnapshotWriteAndWait)->Unit(benchmark::kMicrosecond);

void BM_BoardSnapshotRead(benchmark::State& state) {
    // Writes a snapshot first, so the read does not depend on the write benchmark having run, for
    // instance when a filter selects this one alone.
    BoardSnapshotStore::Write(Board().snapshots->Capture());
    for (auto _ : state) benchmark::DoNotOptimize(BoardSnapshotStore::Read());
}
BENCHMARK(BM_BoardSnapshotRead)->Unit(benchmark::kMicrosecond);

}  // namespace
