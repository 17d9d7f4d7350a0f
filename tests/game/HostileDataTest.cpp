// The authored data files, replaced by what no designer would write: each is refused
// with one line naming the file, and the game data is none rather than half filled.

#include "content/data/ConfigData.h"

#include "engine/testing/Harness.h"
#include "tests/HostileFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Prepares a full copy of the data with bracelets.json taken out, and each test puts its own
// version in that place. The path has to be free: a FIFO cannot be made over an existing file, and
// copy_file without options fails on one.
class HostileDataTest : public testing::Test {
  protected:
    engine::testing::Harness h;
    // Members are initialised in the order declared: dir needs h, and file needs dir.
    fs::path dir = h.dataDir() / "data";
    fs::path file = dir / "bracelets.json";

    HostileDataTest() {
        fs::copy(content::DataDirectory(), dir, fs::copy_options::recursive);
        fs::remove(file);
    }
    void ExpectRefusedWithOneLine(const char* logged) {
        EXPECT_EQ(content::LoadConfigData(dir), nullptr);
        // Asserted, not just expected, because the lines below read the first record.
        ASSERT_EQ(h.log().Records().size(), 1u);
        EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(file.string()));
        EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(logged));
    }
};

// The control case: with the real file back in place the copied directory loads, so the refusals
// below come from the replaced file alone.
TEST_F(HostileDataTest, TheShippedCopyLoads) {
    fs::copy_file(content::DataDirectory() / "bracelets.json", file);
    EXPECT_NE(content::LoadConfigData(dir), nullptr);
}

TEST_F(HostileDataTest, AFileNestedTooDeepIsRefused) {
    std::ofstream(file) << hostile::NestedObjects(40000);
    ExpectRefusedWithOneLine("nests deeper than 64 levels");
}

TEST_F(HostileDataTest, AFileOfMoreThanFourMegabytesIsRefused) {
    std::ifstream shipped(content::DataDirectory() / "bracelets.json");
    // Trailing spaces are valid JSON, so size is the only thing wrong. The padding alone is 4 *
    // 1048576 = 4194304 bytes, exactly the limit, and the shipped text pushes the file over it.
    std::ofstream(file) << shipped.rdbuf() << std::string(4u << 20, ' ');
    ExpectRefusedWithOneLine("more than the 4194304 allowed");
}

TEST_F(HostileDataTest, AFifoIsRefusedWithoutWaitingForAWriter) {
    ASSERT_TRUE(hostile::MakeFifo(file));
    // Must exist before the load starts, since opening a FIFO for reading normally blocks until a
    // writer appears.
    hostile::FifoWatchdog watchdog(file);
    ExpectRefusedWithOneLine("not a regular file");
    EXPECT_FALSE(watchdog.Fired()) << "loading waited on the FIFO";
}

}  // namespace
