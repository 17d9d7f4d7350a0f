#include "engine/io/Files.h"
#include "engine/testing/Harness.h"
#include "tests/HostileFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

/// Names in `dir` that start with `prefix`.
std::vector<std::string> NamesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> gObserved;

// A host that mirrors the data directory (a browser's IndexedDB) hears of each write once
// its file is complete and in place, and of no failed one.
TEST_F(FilesTest, AtomicWriteTellsItsObserverOnceTheFileIsInPlace) {
    gObserved.clear();
    engine::SetAtomicWriteObserver([](const fs::path& path) {
        gObserved.push_back(engine::ReadFileText(path).value_or("<missing>"));
    });
    EXPECT_TRUE(engine::WriteFileAtomically(dir / "record", std::string("first")));
    EXPECT_TRUE(engine::WriteFileAtomically(dir / "record", std::string("second")));
    EXPECT_FALSE(engine::WriteFileAtomically(dir / "no-such-dir" / "record", std::string("x")));
    engine::SetAtomicWriteObserver(nullptr);
    EXPECT_EQ(gObserved, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(1000, 'a')));
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("short")));
    EXPECT_EQ(engine::ReadFileText(file).value(), "short");
    EXPECT_TRUE(NamesStartingWith(dir, "record.tmp").empty());
}

TEST_F(FilesTest, AnAbandonedWriteLeavesTheOldFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old contents")));
    const engine::IoStatus status = engine::WriteFileAtomically(file, [](engine::FileSink& sink) {
        sink.Write(std::string(4096, 'n'));
        return false;
    });
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("abandoned"), std::string::npos);
    EXPECT_EQ(engine::ReadFileText(file).value(), "old contents");
    EXPECT_TRUE(NamesStartingWith(dir, "record.tmp").empty());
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

// A link planted where a temporary file might go (the old fixed name, or any name of the
// pattern) is never written through, and the record does not become a link.
TEST_F(FilesTest, ALinkPlantedBesideTheTargetIsNotWrittenThrough) {
    const fs::path file = dir / "record";
    const fs::path victim = dir / "victim";
    ASSERT_TRUE(engine::WriteFileAtomically(victim, std::string("precious")));
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old")));
    fs::create_symlink(victim, dir / "record.tmp");
    fs::create_symlink(dir / "nowhere", dir / "record.tmp.zzzzzzzz");

    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("new")));
    EXPECT_EQ(engine::ReadFileText(victim).value(), "precious");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(engine::ReadFileText(file).value(), "new");
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_TRUE(NamesStartingWith(dir, "record.tmp").empty()) << "planted links are removed";
}

// What killed writes left beside the target goes at its next write; a directory in the
// way of the old temporary name neither blocks the write nor is removed.
TEST_F(FilesTest, StaleTemporariesGoAtTheNextWriteOfThatFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "record.tmp.abcdefgh", std::string("half")));
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "other.tmp.abcdefgh", std::string("half")));
    fs::create_directories(dir / "record.tmp");

    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("whole")));
    EXPECT_EQ(engine::ReadFileText(file).value(), "whole");
    EXPECT_EQ(NamesStartingWith(dir, "record.tmp"), std::vector<std::string>{"record.tmp"});
    EXPECT_TRUE(fs::exists(dir / "other.tmp.abcdefgh")) << "another file's temporary stays";
}

TEST_F(FilesTest, TheFileReplacedIsKeptWhenAsked) {
    const fs::path file = dir / "record";
    const fs::path kept = dir / "record.bak";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::span<const uint8_t>(), kept));
    EXPECT_FALSE(fs::exists(kept)) << "nothing was replaced";
    for (const char* text : {"one", "two", "three"}) {
        const std::string bytes = text;
        ASSERT_TRUE(engine::WriteFileAtomically(
            file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), kept));
    }
    EXPECT_EQ(engine::ReadFileText(file).value(), "three");
    EXPECT_EQ(engine::ReadFileText(kept).value(), "two");
    EXPECT_TRUE(NamesStartingWith(dir, "record.bak.").empty());
}

TEST_F(FilesTest, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    const fs::path file = dir / "record";
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("old contents")));
    engine::ScopedFileFaults full(
        {.write = [&](const fs::path& p) { return p == file ? ENOSPC : 0; }});
    const engine::IoStatus status = engine::WriteFileAtomically(file, std::string("new"));
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("No space left"), std::string::npos) << status.message;
    EXPECT_EQ(engine::ReadFileText(file).value(), "old contents");
    EXPECT_TRUE(NamesStartingWith(dir, "record.tmp").empty());
}

// A copy that cannot be kept fails at every save: one line, until keeping it works again.
TEST_F(FilesTest, ACopyThatCannotBeKeptIsOneLineUntilItIsKeptAgain) {
    const fs::path file = dir / "record";
    const fs::path copy = dir / "record.bak";
    fs::create_directories(copy / "in-the-way");
    auto lines = [&](const std::string& part) {
        int n = 0;
        for (const auto& r : h.log().Records()) n += r.message.find(part) != std::string::npos;
        return n;
    };
    auto write = [&](const std::string& text) {
        return engine::WriteFileAtomically(
            file, [&](engine::FileSink& sink) { return sink.Write(text); }, copy);
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(write(std::to_string(i)));
        EXPECT_EQ(lines("cannot keep the previous " + file.string()), round + 1);
        fs::remove_all(copy);
        ASSERT_TRUE(write("after"));
        ASSERT_TRUE(write("after again"));
        EXPECT_EQ(engine::ReadFileText(copy), "after");
        EXPECT_EQ(lines("is kept again"), round + 1);
        fs::remove(copy);
        fs::create_directories(copy / "in-the-way");
    }
}

TEST_F(FilesTest, MoveAsideNeverReplacesAnEarlierCopyAndMovesALinkNotItsTarget) {
    const fs::path file = dir / "store";
    for (const char* bytes : {"one", "two", "three"}) {
        ASSERT_TRUE(engine::WriteFileAtomically(file, std::string(bytes)));
        ASSERT_TRUE(engine::MoveAside(file, ".corrupt"));
    }
    EXPECT_EQ(engine::ReadFileText(dir / "store.corrupt"), "one");
    EXPECT_EQ(engine::ReadFileText(dir / "store.corrupt.1"), "two");
    EXPECT_EQ(engine::ReadFileText(dir / "store.corrupt.2"), "three");

    ASSERT_TRUE(engine::WriteFileAtomically(dir / "target", std::string("kept")));
    fs::create_symlink(dir / "target", dir / "link");
    EXPECT_EQ(engine::MoveAside(dir / "link", ".corrupt"), dir / "link.corrupt");
    EXPECT_TRUE(fs::is_symlink(dir / "link.corrupt"));
    EXPECT_EQ(engine::ReadFileText(dir / "target"), "kept");

    engine::IoStatus status;
    EXPECT_EQ(engine::MoveAside(dir / "absent", ".corrupt", &status), std::nullopt);
    EXPECT_FALSE(status);
}

// What stands at a path that is not a regular file is named in the reason.
TEST_F(FilesTest, OpenRegularFileNamesWhatElseStandsThere) {
    ASSERT_TRUE(hostile::MakeFifo(dir / "fifo"));
    fs::create_directories(dir / "folder");
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "fifo", "is a FIFO, not a regular file"},
        {dir / "folder", "is a directory, not a regular file"},
        {"/dev/null", "is a character device, not a regular file"},
    };
    for (const auto& [path, says] : cases) {
        engine::IoStatus status;
        EXPECT_FALSE(engine::OpenRegularFile(path, &status)) << path;
        EXPECT_NE(status.message.find(says), std::string::npos) << status.message;
    }
}

}  // namespace
