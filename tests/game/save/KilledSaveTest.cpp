// A save killed at any moment leaves the player record whole: the value it had before the
// save or the one the save wrote, never a mix. A child process saves in a loop and is
// killed (SIGKILL) at seeded random moments; the parent then reads the record back.

#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/PlayerDataFormat.h"
#include "tests/framework/save/SaveTestSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
namespace fs = std::filesystem;

/// Record number n: every field follows from n, and the stream's length changes with it.
std::shared_ptr<PlayerData> Numbered(int32_t n) {
    auto d = std::make_shared<PlayerData>();
    d->Init();
    d->ballCoins = n;
    d->HighestScore = n;
    d->lastPCEditorText = std::string(static_cast<size_t>(n % 97), 'x');
    for (int i = 0; i < n % 13; ++i) d->GetOrCreateUnlockStatus(std::to_string(i))->CurrentExp = n;
    return d;
}

bool IsWholeRecord(const PlayerData& d) {
    const int32_t n = d.ballCoins;
    return d.HighestScore == n && d.lastPCEditorText.size() == static_cast<size_t>(n % 97) &&
           d.Unlocks.size() == static_cast<size_t>(n % 13) && d.dailyRewardData &&
           d.ShopBallRefreshData;
}

/// In the child: saves from+1, from+2, ... until killed, reporting each finished save.
[[noreturn]] void SaveUntilKilled(int32_t from, int reportFd) {
    for (int32_t n = from + 1;; ++n) {
        SaveManager::SaveObject(Numbered(n), 0);
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

/// Temporary files of atomic writes anywhere under `dir`.
std::vector<std::string> Temporaries(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

/// The last number the child reported, or `none` when it finished no save.
int32_t LastReported(int fd, int32_t none) {
    int32_t n = 0;
    while (read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) none = n;
    return none;
}

TEST(KilledSave, TheRecordReadsBackWholeAsTheOldValueOrTheNew) {
    savetest::RestartableHarness h;
    SaveManager::CreateSaveSlot();
    SaveManager::SaveObject(Numbered(0), 0);
    std::mt19937 random(20261223u);
    std::uniform_int_distribution<int> pauseUs(300, 40'000);
    int32_t onDisk = 0;
    int midWrite = 0;  // kills that left a half-written temporary file behind
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveUntilKilled(onDisk, fds[1]);
        }
        close(fds[1]);
        // The kill lands a random while after the child's first save of the round, so a
        // loaded machine that is slow to schedule the child still tests a save in progress.
        int32_t first = onDisk;
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "round " << round << ": the saver ended before its first save";
        std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the saver ended by itself";
        const int32_t finished = LastReported(fds[0], first);
        close(fds[0]);

        // Half-written temporaries stay; the next round's first save clears them away.
        midWrite += !Temporaries(h.dataDir()).empty();
        SaveManager::Reset();  // read the disk, not the memory of the last save
        const std::shared_ptr<PlayerData> record = SaveManager::LoadObject<PlayerData>(0);
        ASSERT_NE(record, nullptr) << "round " << round;
        EXPECT_TRUE(record->ballCoins == finished || record->ballCoins == finished + 1)
            << "round " << round << ": " << record->ballCoins << " after save " << finished;
        EXPECT_TRUE(IsWholeRecord(*record)) << "round " << round;
        ASSERT_EQ(SaveManager::GetAllSaveSlots().size(), 1u) << "the index reads back too";
        onDisk = record->ballCoins;
    }
    EXPECT_GE(onDisk, 20) << "at least one save a round";
    SaveManager::SaveObject(Numbered(onDisk + 1), 0);
    EXPECT_EQ(Temporaries(h.dataDir()), std::vector<std::string>{})
        << "a save clears what killed saves of its files left behind";
    std::printf("%d saves, %d of 20 kills inside a write\n", onDisk, midWrite);
    EXPECT_FALSE(h->log().Contains("cannot read"));
}

}  // namespace
