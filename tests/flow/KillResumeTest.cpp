// The game process killed without warning (SIGKILL) at seeded moments of a game, and
// started again on the same data directory: the main panel offers the game, and resuming
// puts back the beads, the score and the next bead as the last snapshot on disk held them.
//
// Each start is a child process forked from this one after a first boot, so the art and
// sounds the game makes once per process are ready and a start costs a fraction of a
// second; the child builds its own engine and reads everything from the disk.

#include "tests/flow/ResumeFixture.h"

#include "engine/time/Time.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>

namespace resume_flow {
namespace {

constexpr int kKills = 50;

/// What a started game found, as one line: "new", "resumed", or why it failed.
std::string CheckStart(engine::testing::Harness& h) {
    const bool onDisk = fs::exists(BoardSnapshotStore::Path());
    std::optional<BoardSnapshot> want = onDisk ? BoardSnapshotStore::Read() : std::nullopt;
    if (onDisk && !want) return "fail: the snapshot left by the kill does not read";
    const std::string& button = want ? kResumeBtn : kStartBtn;
    if (want && !h.IsVisible(kResumeBtn))
        return "fail: a snapshot is on disk and no resume is offered";
    if (!h.Tap(button)) return "fail: no button " + button;
    if (!want) {
        if (!h.RunUntil([] { return BoardSnapshotter::Instance.Get() != nullptr; }, 3.0f))
            return "fail: no board";
        h.RunFrames(1);
        return BoardSnapshotter::Instance->resumed() ? "fail: resumed without a snapshot" : "new";
    }
    // Until the frame the board is put back in; its first physics step may follow at once.
    if (!h.RunUntil(
            [] { return BoardSnapshotter::Instance && BoardSnapshotter::Instance->resumed(); },
            3.0f))
        return "fail: the board did not resume";
    const BoardSnapshot got = BoardSnapshotter::Instance->Capture();
    if (got.beads.size() != want->beads.size())
        return fmt::format("fail: {} beads back of {}", got.beads.size(), want->beads.size());
    for (size_t i = 0; i < got.beads.size(); ++i) {
        if (got.beads[i].kind != want->beads[i].kind)
            return fmt::format("fail: bead {} changed kind", i);
        const float off = glm::length(got.beads[i].position - want->beads[i].position);
        const float step =
            glm::length(want->beads[i].velocity) * engine::Time::fixedDeltaTime() * 1.2f;
        if (off > 0.05f + step) return fmt::format("fail: bead {} is {} from its place", i, off);
    }
    if (got.score != want->score)
        return fmt::format("fail: score {} for {}", got.score, want->score);
    const int32_t wantNext =
        want->heldKind == BallType::None ? want->nextBallIndex : got.nextBallIndex;
    if (got.nextBallIndex != wantNext) return "fail: another next bead";
    if (want->heldKind != BallType::None &&
        BoardSnapshotter::Instance->ballManager->ballPrefabs[static_cast<size_t>(got.nextBallIndex)]
                .ballType != want->heldKind)
        return "fail: the bead in the hand is not the next one";
    return fmt::format("resumed {} beads score {}", got.beads.size(), got.score);
}

/// The game started on `dir`: reports its start on `out`, then plays drops at seeded places
/// and reports every frame, until it is killed.
[[noreturn]] void RunGame(const fs::path& dir, int out, uint32_t seed) {
    SaveManager::Reset();  // the records this process inherited are read again from the disk
    engine::testing::Harness h(engine::testing::HarnessOptions{.seed = seed, .dataDir = dir});
    std::string line = "fail: no menu";
    if (first_start::BootReturningPlayer(h) &&
        h.RunUntil([&] { return h.Find(kMain) != nullptr; }, 2.0f)) {
        h.RunFrames(2);  // the panel has looked for a snapshot
        line = CheckStart(h);
    }
    line += "\n";
    if (write(out, line.data(), line.size()) < 0 || line.starts_with("fail")) _exit(1);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-4.5f, 4.5f);
    for (int frame = 0;; ++frame) {
        if (frame % 20 == 2 && BoardSnapshotter::Instance) {
            glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(
                {x(rng), content::BoardLayout::kSpawnY - 1.0f, 0.0f});
            h.input().Tap({s.x, s.y});
        } else if (frame % 20 == 2 && h.IsVisible(kStartBtn)) {
            h.Tap(kStartBtn);  // the last game ended: a new one
        }
        h.RunFrames(1);
        if (write(out, ".", 1) < 0) _exit(1);
    }
}

struct Child {
    pid_t pid = -1;
    int in = -1;
};

Child StartGame(const fs::path& dir, uint32_t seed) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        RunGame(dir, fds[1], seed);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

/// Waits until the child has run `frames` frames; false when it stopped first.
bool WaitFrames(int fd, int frames) {
    char buffer[256];
    for (int seen = 0; seen < frames;) {
        const ssize_t n =
            read(fd, buffer, std::min<size_t>(sizeof buffer, static_cast<size_t>(frames - seen)));
        if (n <= 0) return false;
        seen += static_cast<int>(n);
    }
    return true;
}

TEST(KillResumeTest, AGameKilledAtSeededMomentsResumesAsItsLastSnapshotHeldIt) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("beadmerge-kills-{}", ::getpid());
    fs::remove_all(dir);
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            SaveManager::Reset();
            fs::remove_all(dir);
        }
    } cleanup{dir};
    {
        // One start in this process first: what every process makes once is made here.
        engine::testing::Harness warm(engine::testing::HarnessOptions{.dataDir = dir});
        ASSERT_TRUE(first_start::BootReturningPlayer(warm));
        warm.RunFor(0.5f);
    }
    std::mt19937 moments(24);
    std::uniform_int_distribution<int> framesBeforeKill(15, 75);
    int resumed = 0;
    for (int k = 0; k <= kKills; ++k) {
        Child child = StartGame(dir, 1000u + static_cast<uint32_t>(k));
        ASSERT_GT(child.pid, 0);
        const std::string start = ReadLine(child.in);
        if (start.starts_with("resumed")) ++resumed;
        bool ran = true;
        if (k < kKills) ran = WaitFrames(child.in, framesBeforeKill(moments));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        close(child.in);
        ASSERT_FALSE(start.starts_with("fail") || start.empty()) << "start " << k << ": " << start;
        ASSERT_TRUE(ran) << "start " << k << " stopped by itself";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "start " << k;
    }
    // Most kills land in a game with a snapshot on disk; the others before a new game's first.
    EXPECT_GE(resumed, kKills / 2);
}

}  // namespace
}  // namespace resume_flow
