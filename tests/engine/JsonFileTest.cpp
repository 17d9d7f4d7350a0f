// A JSON file from outside: every way it can be unusable is told apart, and none of them
// blocks, allocates without bound or walks an unbounded tree.

#include "engine/io/Files.h"
#include "engine/serialization/JsonFile.h"
#include "engine/testing/Harness.h"
#include "tests/HostileFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::json::FileRead;

// Members are initialised in the order declared, so the harness must stay above the path, which is
// built from its data directory.
class JsonFileTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    fs::path file = h.dataDir() / "data.json";
    // At most 1000 bytes and 8 levels of nesting, small enough for the cases to sit right on each
    // limit.
    const engine::json::FileLimits limits{1000, 8};

    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before ReadFile opens it. Opening truncates, so one case leaves nothing behind for the
    // next.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

TEST_F(JsonFileTest, EachKindOfFileComesBackWithItsStatus) {
    const struct {
        std::string text;
        FileRead::Status status;
        const char* message;
    } cases[] = {
        {R"({"a":[1,2]})", FileRead::Status::Ok, ""},
        {"", FileRead::Status::Empty, ""},
        {R"({"a":)", FileRead::Status::Malformed, "parse error"},
        {std::string(8, '[') + std::string(8, ']'), FileRead::Status::Ok, ""},
        {std::string(9, '[') + std::string(9, ']'), FileRead::Status::Refused,
         "nests deeper than 8 levels"},
        {hostile::NestedObjects(100), FileRead::Status::Refused, "nests deeper"},
        {"[" + std::string(998, ' ') + "]", FileRead::Status::Ok, ""},
        {"[" + std::string(999, ' ') + "]", FileRead::Status::Refused, "more than the 1000"},
    };
    // Both limits are inclusive: 8 brackets pass and 9 are refused; 998 spaces plus two brackets
    // make 1000 bytes and pass, one more space is refused.
    for (const auto& c : cases) {
        Write(c.text);
        const FileRead read = engine::json::ReadFile(file, limits);
        EXPECT_EQ(read.status, c.status) << c.text.substr(0, 40);
        EXPECT_EQ(read.value.has_value(), c.status == FileRead::Status::Ok);
        // An empty expected message is found in any text, so rows with "" check the status and
        // value alone.
        EXPECT_NE(read.message.find(c.message), std::string::npos) << read.message;
        if (c.status == FileRead::Status::Refused) {
            EXPECT_NE(read.message.find(file.string()), std::string::npos) << read.message;
        }
    }
}

// A log line made of the message must not leak what the file holds (keys live in such files).
TEST_F(JsonFileTest, NoMessageQuotesTheFile) {
    for (const std::string text :
         {R"({"key":"hunter2)", R"({"key": hunter2})", "hunter2", R"({"hunter2":1,})"}) {
        Write(text);
        const FileRead read = engine::json::ReadFile(file, limits);
        EXPECT_EQ(read.status, FileRead::Status::Malformed) << text;
        EXPECT_EQ(read.message.find("hunter"), std::string::npos) << read.message;
        EXPECT_NE(read.message.find("parse error at byte"), std::string::npos) << read.message;
    }
}

// What could not be opened may read later; what is past the limits never will.
TEST_F(JsonFileTest, ARefusalSaysWhetherTheFileCouldNotBeOpened) {
    Write("[" + std::string(2000, ' ') + "]");
    EXPECT_FALSE(engine::json::ReadFile(file, limits).unreadable) << "too large";
    Write(hostile::NestedObjects(100));
    EXPECT_FALSE(engine::json::ReadFile(file, limits).unreadable) << "too deep";
    Write("[1]");
    {
        const fs::path path = file;
        engine::ScopedFileFaults denied(
            {.openForRead = [path](const fs::path& p) { return p == path ? EACCES : 0; }});
        const FileRead read = engine::json::ReadFile(file, limits);
        EXPECT_EQ(read.status, FileRead::Status::Refused);
        EXPECT_TRUE(read.unreadable) << "permission denied";
    }
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_TRUE(engine::json::ReadFile(file, limits).unreadable) << "a directory";
}

TEST_F(JsonFileTest, NothingThereIsMissingAndADirectoryIsRefused) {
    // Nothing has been written at this path yet; the directory is then made under the same name.
    EXPECT_EQ(engine::json::ReadFile(file, limits).status, FileRead::Status::Missing);
    fs::create_directory(file);
    EXPECT_EQ(engine::json::ReadFile(file, limits).status, FileRead::Status::Refused);
}

TEST_F(JsonFileTest, AFifoIsRefusedWithoutWaitingForAWriter) {
    ASSERT_TRUE(hostile::MakeFifo(file));
    // The watchdog has to exist before the read: opening a FIFO for reading normally blocks until
    // a writer appears, and a blocked test would never reach a later line.
    hostile::FifoWatchdog watchdog(file);
    const FileRead read = engine::json::ReadFile(file, limits);
    EXPECT_FALSE(watchdog.Fired()) << "the read waited on the FIFO";
    EXPECT_EQ(read.status, FileRead::Status::Refused);
    EXPECT_NE(read.message.find("not a regular file"), std::string::npos) << read.message;
}

// The size is known before a byte is read: a sparse file of 3 GB costs nothing to refuse.
TEST_F(JsonFileTest, AHugeFileIsRefusedBySizeAlone) {
    ASSERT_TRUE(engine::WriteFileAtomically(file, std::string("[]")));
    // The 64-bit type matters, as 3 << 30 is 3221225472 and overflows a 32-bit int.
    fs::resize_file(file, uint64_t{3} << 30);
    const FileRead read = engine::json::ReadFile(file, limits);
    EXPECT_EQ(read.status, FileRead::Status::Refused);
    EXPECT_NE(read.message.find("3221225472 bytes"), std::string::npos) << read.message;
}

}  // namespace
