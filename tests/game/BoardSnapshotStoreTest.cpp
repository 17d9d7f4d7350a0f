// The board snapshot's file under hostile conditions: a snapshot that cannot be opened is
// left where it is, every damaged one set aside is kept, and a disk that keeps failing
// writes is one line until writing works again.

#include "Scripts/BoardSnapshotStore.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class BoardSnapshotStoreTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;

    static BoardSnapshot ABoard(int32_t score) {
        BoardSnapshot s;
        s.beads.push_back({.kind = BallType::HUPO, .position = {1.0f, -6.0f, 0.0f}});
        s.score = score;
        s.randomState = engine::Random(7).SaveState();
        return s;
    }
    int LogLines(const std::string& part) {
        int n = 0;
        for (const auto& r : h.log().Records()) n += r.message.find(part) != std::string::npos;
        return n;
    }
    static engine::FileFaults FailReadsOfTheSnapshot(int error) {
        const fs::path path = BoardSnapshotStore::Path();
        return {.openForRead = [path, error](const fs::path& p) { return p == path ? error : 0; }};
    }
};

TEST_F(BoardSnapshotStoreTest, ASnapshotThatCannotBeOpenedIsLeftWhereItIsAndNotOffered) {
    for (const int error : {EACCES, EIO}) {
        SCOPED_TRACE(error);
        ASSERT_TRUE(BoardSnapshotStore::Write(ABoard(120)));
        const std::optional<std::string> bytes = engine::ReadFileText(BoardSnapshotStore::Path());
        h.log().Clear();
        {
            engine::ScopedFileFaults faults(FailReadsOfTheSnapshot(error));
            EXPECT_EQ(BoardSnapshotStore::Read(), std::nullopt) << "not offered";
            // A new game starts meanwhile: its snapshots and its start keep off the file.
            BoardSnapshotStore::Remove();
            BoardSnapshotStore::Post(ABoard(5));
            BoardSnapshotStore::Flush();
            BoardSnapshotStore::Post(ABoard(6));
            BoardSnapshotStore::Flush();
            EXPECT_EQ(BoardSnapshotStore::Read(), std::nullopt);
        }
        EXPECT_EQ(engine::ReadFileText(BoardSnapshotStore::Path()), bytes) << "left as it was";
        EXPECT_FALSE(fs::exists(BoardSnapshotStore::DamagedPath()));
        EXPECT_EQ(LogLines("board snapshot"), 1) << "one line says so";
        // Once it opens again, it is offered.
        std::optional<BoardSnapshot> back = BoardSnapshotStore::Read();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->score, 120);
        BoardSnapshotStore::Remove();
        EXPECT_FALSE(BoardSnapshotStore::Exists());
    }
}

TEST_F(BoardSnapshotStoreTest, EveryDamagedSnapshotSetAsideIsKept) {
    const fs::path dir = h.dataDir();
    for (const char* garbage : {"first garbage", "second garbage", "third garbage"}) {
        ASSERT_TRUE(engine::WriteFileAtomically(BoardSnapshotStore::Path(), std::string(garbage)));
        EXPECT_EQ(BoardSnapshotStore::Read(), std::nullopt);
        EXPECT_FALSE(BoardSnapshotStore::Exists());
    }
    EXPECT_EQ(engine::ReadFileText(dir / "boardSnapshot.json.damaged"), "first garbage");
    EXPECT_EQ(engine::ReadFileText(dir / "boardSnapshot.json.damaged.1"), "second garbage");
    EXPECT_EQ(engine::ReadFileText(dir / "boardSnapshot.json.damaged.2"), "third garbage");
    EXPECT_TRUE(h.log().Contains("moved aside as boardSnapshot.json.damaged.2"));
}

TEST_F(BoardSnapshotStoreTest, WritesThatKeepFailingAreOneLineUntilOneWorksAgain) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        h.log().Clear();
        {
            const fs::path path = BoardSnapshotStore::Path();
            engine::ScopedFileFaults full(
                {.write = [path](const fs::path& p) { return p == path ? ENOSPC : 0; }});
            for (int i = 0; i < 30; ++i) {
                BoardSnapshotStore::Post(ABoard(i));
                if (i % 3 == 0) BoardSnapshotStore::Flush();
            }
            EXPECT_FALSE(BoardSnapshotStore::Write(ABoard(99)));
            // A game that ends removes its snapshot: that is no write that worked.
            BoardSnapshotStore::Remove();
            EXPECT_FALSE(BoardSnapshotStore::Write(ABoard(98)));
            EXPECT_EQ(LogLines("written again"), 0);
        }
        EXPECT_EQ(LogLines("board snapshot not written"), 1);
        EXPECT_TRUE(BoardSnapshotStore::Write(ABoard(100)));
        EXPECT_EQ(LogLines("board snapshot is written again"), 1);
        EXPECT_TRUE(BoardSnapshotStore::Write(ABoard(101)));
        EXPECT_EQ(LogLines("board snapshot"), 2) << "nothing more once it works";
    }
}

}  // namespace
