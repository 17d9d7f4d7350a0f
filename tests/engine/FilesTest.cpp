/*
 * Exercises writes that either replace a whole file or leave the old one, reads that report why
 * they failed, and an open that takes regular files only. Each test works in the data directory of
 * its own Harness. A write goes through a temporary file with .tmp added to the name, and the
 * tests look for leftovers of it. An IoStatus tests as true on success and carries a message on
 * failure; writes return it, while reads fill it through a pointer.
 */
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"
#include "tests/HostileFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    // Must stay above dir: members are initialised in the order of declaration, and dir asks the
    // harness for its directory.
    engine::testing::Harness h;
    fs::path dir = h.dataDir();
};

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(1000, 'a')));
    // Shorter than the first write on purpose. Overwriting in place would leave 995 of the old
    // bytes behind the new five.
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("short")));
    EXPECT_EQ(engine::ReadFileText(file).value(), "short");
    EXPECT_FALSE(fs::exists(dir / "record.tmp"));
}

TEST_F(FilesTest, AnAbandonedWriteLeavesTheOldFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old contents")));
    const engine::IoStatus status = engine::WriteFileAtomically(file, [](engine::FileSink& sink) {
        sink.Write(std::string(4096, 'n'));
        // Returning false is how a writer gives up: the bytes already sent to the sink are dropped
        // and the target is not replaced.
        return false;
    });
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("abandoned"), std::string::npos);
    EXPECT_EQ(engine::ReadFileText(file).value(), "old contents");
    EXPECT_FALSE(fs::exists(dir / "record.tmp"));
}

// The writer's process dies halfway, as on a crash or a kill: the target keeps its old
// bytes, and the next write goes through despite the stale temporary file.
TEST_F(FilesTest, AWriterThatDiesMidwayLeavesTheOldFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old contents")));
    // The block runs in a child process, so its exit does not end the test, and the parent then
    // looks at what the child left on disk.
    EXPECT_EXIT(
        {
            engine::WriteFileAtomically(file, [](engine::FileSink& sink) {
                sink.Write(std::string(100000, 'n'));
                // Ends the process without running destructors or exit handlers, so no cleanup
                // code gets a chance to run. The return after it is not reached and only gives the
                // lambda its bool result.
                _exit(3);
                return true;
            });
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(engine::ReadFileText(file).value(), "old contents");
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("new")));
    EXPECT_EQ(engine::ReadFileText(file).value(), "new");
}

TEST_F(FilesTest, FailuresComeBackWithTheirReason) {
    // The write does not create missing parent directories; it fails, and the message names the
    // path.
    const engine::IoStatus noDir =
        engine::WriteFileAtomically(dir / "missing" / "record", std::string("x"));
    EXPECT_FALSE(noDir);
    EXPECT_NE(noDir.message.find("missing"), std::string::npos);

    engine::IoStatus status;
    EXPECT_FALSE(engine::ReadFileBytes(dir / "absent", &status));
    EXPECT_FALSE(status);
    EXPECT_FALSE(engine::ReadFileBytes(dir, &status)) << "a directory is not a file";

    ASSERT_TRUE(engine::WriteFileAtomically(dir / "big", std::string(100, 'x')));
    // The last argument is a size limit in bytes: a file of 100 is refused at 99, and no shortened
    // contents are returned.
    EXPECT_FALSE(engine::ReadFileBytes(dir / "big", &status, 99));
    EXPECT_NE(status.message.find("more than"), std::string::npos);
}

// A FIFO holds a plain open() until a writer comes, which may be never.
TEST_F(FilesTest, AFifoIsRefusedWithoutWaitingForAWriter) {
    const fs::path fifo = dir / "record";
    ASSERT_TRUE(hostile::MakeFifo(fifo));
    engine::IoStatus status;
    {
        hostile::FifoWatchdog watchdog(fifo);
        EXPECT_FALSE(engine::ReadFileBytes(fifo, &status));
        EXPECT_FALSE(watchdog.Fired()) << "the read waited on the FIFO";
    }
    EXPECT_NE(status.message.find("not a regular file"), std::string::npos) << status.message;
    EXPECT_FALSE(engine::OpenRegularFile(fifo, &status));
    // Opening this device would not wait, so the refusal comes from its type alone.
    EXPECT_FALSE(engine::OpenRegularFile("/dev/null", &status)) << "a device is not a file";
}

TEST_F(FilesTest, ARegularFileOpensBlockingWithItsSize) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "record", std::string(300, 'x')));
    std::optional<engine::RegularFile> file = engine::OpenRegularFile(dir / "record");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->size, 300u);
    // Opening without waiting must not leave its mark on the descriptor handed out, since callers
    // expect ordinary blocking reads. A failed fcntl returns -1, which has all bits set and so
    // fails here too.
    EXPECT_EQ(::fcntl(file->descriptor.get(), F_GETFL) & O_NONBLOCK, 0);
    engine::RegularFile moved = std::move(*file);
    // Moving hands over the descriptor and leaves -1 behind, so it has one owner and is not closed
    // twice.
    EXPECT_EQ(file->descriptor.get(), -1);
    char byte = 0;
    EXPECT_EQ(::read(moved.descriptor.get(), &byte, 1), 1);
    EXPECT_EQ(byte, 'x');
}

TEST_F(FilesTest, CreateDirectoriesMakesParentsAndAcceptsExisting) {
    EXPECT_TRUE(engine::CreateDirectories(dir / "a" / "b"));
    EXPECT_TRUE(engine::CreateDirectories(dir / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "file", std::string("x")));
    // A regular file stands where a directory is needed, so creation fails.
    EXPECT_FALSE(engine::CreateDirectories(dir / "file" / "sub"));
    EXPECT_TRUE(engine::FileExists(dir / "file"));
    // FileExists answers for files only; a directory of that name gives false.
    EXPECT_FALSE(engine::FileExists(dir / "a"));
}

}  // namespace
