// The background file writer: the latest bytes of a path win, one write runs at a time, a
// removal is never undone by a write posted before it, and nothing posted is lost at the end.
// A fault hook holds the writer's thread inside a write, so each order is made, not hoped for.

#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// Holds the writer's thread in its writes of a path until Open(); writes after that pass.
class WriteGate {
  public:
    int Hold() {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
        return 0;
    }
    void WaitUntilEntered() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_ > 0; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool open_ = false;
};

class BackgroundFileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("beadmerge-writer-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "board.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Faults that hold every write of `file` at `gate`.
    engine::FileFaults Gated(WriteGate& gate) {
        return {.write = [&gate, f = file](const fs::path& p) { return p == f ? gate.Hold() : 0; }};
    }
    std::string Text(const fs::path& path) { return engine::ReadFileText(path).value_or("<none>"); }
    bool OnlyTheFileIsLeft() {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file) return false;
        return true;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(BackgroundFileWriterTest, QuickPostsLeaveTheLatestWrittenOnceTheDiskIsFree) {
    WriteGate gate;
    engine::ScopedFileFaults faults(Gated(gate));
    engine::BackgroundFileWriter writer;
    writer.Post(file, "v0");
    gate.WaitUntilEntered();  // v0 is being written
    for (int i = 1; i <= 100; ++i) writer.Post(file, fmt::format("v{}", i));
    gate.Open();
    EXPECT_TRUE(writer.Flush(file));
    EXPECT_EQ(Text(file), "v100");
    EXPECT_EQ(writer.writesDone(), 2u) << "v0, then only the latest of the hundred";
    EXPECT_TRUE(OnlyTheFileIsLeft()) << "no temporary file stays behind";
}

TEST_F(BackgroundFileWriterTest, BytesMadeOnTheWritersThreadAndOnlyForTheLatestPost) {
    WriteGate gate;
    engine::ScopedFileFaults faults(Gated(gate));
    engine::BackgroundFileWriter writer;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> made{0};
    std::atomic<bool> madeElsewhere{true};
    auto maker = [&](std::string text) {
        return [&, text] {
            ++made;
            if (std::this_thread::get_id() == caller) madeElsewhere = false;
            return text;
        };
    };
    writer.Post(file, maker("v0"));
    gate.WaitUntilEntered();  // v0 was made and is being written
    for (int i = 1; i <= 50; ++i) writer.Post(file, maker(fmt::format("v{}", i)));
    writer.Post(file, std::string("plain bytes replace a maker"));
    writer.Post(file, maker("v51"));
    gate.Open();
    EXPECT_TRUE(writer.Flush(file));
    EXPECT_EQ(Text(file), "v51");
#ifndef ENGINE_NO_THREADS
    EXPECT_EQ(made.load(), 2) << "v0 and v51: the replaced ones were never made";
    EXPECT_TRUE(madeElsewhere.load()) << "the bytes are made off the caller's thread";
#endif
}

TEST_F(BackgroundFileWriterTest, ARemovalIsNeverUndoneByAWritePostedBeforeIt) {
    const struct {
        const char* when;
        bool writeInProgress;  ///< a write of the file is under way as the removal comes
    } cases[] = {{"the write still pending or just started", false},
                 {"one write under way and a newer one pending", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old game")));
        WriteGate gate;
        std::optional<engine::ScopedFileFaults> faults;
        if (c.writeInProgress) faults.emplace(Gated(gate));
        {
            engine::BackgroundFileWriter writer;
            writer.Post(file, "first");
            engine::IoStatus removed;
            if (c.writeInProgress) {
                gate.WaitUntilEntered();
                writer.Post(file, "second");
                std::thread remover([&] { removed = writer.Remove(file); });
                // Let the removal reach its wait before the write under way finishes.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                gate.Open();
                remover.join();
                EXPECT_EQ(writer.writesDone(), 1u) << "the pending write was dropped";
            } else {
                removed = writer.Remove(file);
            }
            EXPECT_TRUE(removed) << removed.message;
            EXPECT_FALSE(fs::exists(file)) << "just after the removal";
            EXPECT_TRUE(writer.Flush(file)) << "nothing failed";
        }
        EXPECT_FALSE(fs::exists(file)) << "after the writer has ended";
        EXPECT_TRUE(fs::is_empty(dir)) << "no temporary file stays behind";
    }
}

TEST_F(BackgroundFileWriterTest, EndingWritesWhatIsStillPending) {
    {
        engine::BackgroundFileWriter writer;
        for (int i = 1; i <= 50; ++i) writer.Post(file, fmt::format("v{}", i));
    }
    EXPECT_EQ(Text(file), "v50");
}

TEST_F(BackgroundFileWriterTest, OneWriteRunsAtATimeAndEachPathKeepsItsLatest) {
    std::atomic<int> inside{0};
    std::atomic<int> most{0};
    engine::ScopedFileFaults faults({.write = [&](const fs::path&) {
        const int now = ++inside;
        most = std::max(most.load(), now);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --inside;
        return 0;
    }});
    engine::BackgroundFileWriter writer;
    const fs::path paths[] = {dir / "a", dir / "b", dir / "c"};
    for (int i = 1; i <= 40; ++i)
        for (const fs::path& p : paths)
            writer.Post(p, fmt::format("{}{}", p.filename().string(), i));
    for (const fs::path& p : paths) {
        EXPECT_TRUE(writer.Flush(p));
        EXPECT_EQ(Text(p), fmt::format("{}40", p.filename().string()));
    }
    EXPECT_EQ(most.load(), 1);
}

TEST_F(BackgroundFileWriterTest, AFailedWriteIsToldOnTheCallersThreadAndKeepsTheOldFile) {
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old")));
    const fs::path other = dir / "other.json";
    const fs::path fine = dir / "fine.json";
    engine::ScopedFileFaults full(
        {.write = [fine](const fs::path& p) { return p == fine ? 0 : ENOSPC; }});
    engine::BackgroundFileWriter writer;
    writer.Post(file, "new");
    const engine::IoStatus status = writer.Flush(file);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("No space left"), std::string::npos) << status.message;
    EXPECT_EQ(Text(file), "old");
    EXPECT_TRUE(writer.Flush(file)) << "told once";

    writer.Post(other, "x");
    writer.Post(fine,
                "y");  // written after the other: once it is on the disk, the other has failed
    ASSERT_TRUE(writer.Flush(fine));
    EXPECT_FALSE(writer.TakeFailure(file));
    const std::optional<std::string> failure = writer.TakeFailure(other);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("other.json"), std::string::npos) << *failure;
    EXPECT_FALSE(writer.TakeFailure(other)) << "told once";
}

}  // namespace
