// Our save files read by a real .NET BinaryFormatter (Mono's), and its files read by ours.
// The C# side (dotnet/SaveInterop.cs) declares the same classes in an assembly named like
// the library our files name, and describes what it reads in a text both sides produce.

#include "Frame/03_System/01_Save/SaveSlotManagerData.h"
#include "Frame/03_System/01_Save/SettingsData.h"
#include "Scripts/PlayerDataFormat.h"
#include "engine/io/Files.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/SampleRecords.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
using namespace sample_records;
namespace fs = std::filesystem;

/// Each test process works in a directory of its own, as CTest may run them side by side.
fs::path kWork;

class SaveInterop : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        fs::create_directories(fs::path(BEADMERGE_TEST_OUTPUT) / "interop");
        std::string pattern = (fs::path(BEADMERGE_TEST_OUTPUT) / "interop" / "run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        kWork = pattern;
        const fs::path source =
            fs::path(BEADMERGE_SOURCE_DIR) / "tests/interop/dotnet/SaveInterop.cs";
        const std::string command = fmt::format("mcs -nologo -out:'{}' '{}' > '{}' 2>&1",
                                                (kWork / "BeadMerge.Game.exe").string(),
                                                source.string(), (kWork / "mcs.log").string());
        compiled_ = std::system(command.c_str()) == 0;
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!::testing::UnitTest::GetInstance()->Failed()) fs::remove_all(kWork, ignored);
    }

    void SetUp() override {
        ASSERT_TRUE(compiled_) << "the C# side did not compile; see "
                               << (kWork / "mcs.log").string()
                               << " (Mono's mono-devel provides mcs)";
    }

    /// Runs the C# driver; its standard error goes to a log file beside the work files.
    static bool Mono(const std::string& args) {
        const std::string command =
            fmt::format("cd '{}' && mono BeadMerge.Game.exe {} 2> mono.log", kWork.string(), args);
        return std::system(command.c_str()) == 0;
    }
    static std::string MonoLog() { return engine::ReadFileText(kWork / "mono.log").value_or(""); }

    template <class T>
    static void WriteOurs(const T& record, const fs::path& path, const fs::path& keepAs = {}) {
        std::string error;
        const auto bytes = engine::nrbf::Writer::Write(SaveFormat<T>::Write(record), &error);
        ASSERT_TRUE(bytes) << error;
        ASSERT_TRUE(engine::WriteFileAtomically(path, *bytes, keepAs));
    }

    template <class T>
    static std::shared_ptr<T> ReadOurs(const fs::path& path) {
        std::string error;
        const auto bytes = engine::ReadFileBytes(path).value();
        const auto graph =
            engine::nrbf::Reader::Read(bytes, {SaveFormat<T>::ExpectedClasses(), {}}, &error);
        EXPECT_TRUE(graph) << error;
        if (!graph) return nullptr;
        auto record = SaveFormat<T>::Read(*graph, error);
        EXPECT_TRUE(record) << error;
        return record;
    }

    template <class T>
    void ExpectMonoReadsOurs(const std::string& kind, const T& record) {
        const fs::path file = kWork / ("ours-" + kind);
        WriteOurs(record, file);
        ASSERT_TRUE(Mono(fmt::format("describe {0} ours-{0} ours-{0}.txt", kind))) << MonoLog();
        EXPECT_EQ(engine::ReadFileText(kWork / ("ours-" + kind + ".txt")).value(),
                  Describe(record));
    }

    template <class T>
    void ExpectWeReadMonos(const std::string& kind) {
        ASSERT_TRUE(Mono(fmt::format("write {0} mono-{0}", kind))) << MonoLog();
        ASSERT_TRUE(Mono(fmt::format("describe {0} mono-{0} mono-{0}.txt", kind))) << MonoLog();
        const auto record = ReadOurs<T>(kWork / ("mono-" + kind));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(Describe(*record),
                  engine::ReadFileText(kWork / ("mono-" + kind + ".txt")).value());
    }

    template <class T>
    void ExpectMonoRewriteReadsBack(const std::string& kind, const T& record) {
        WriteOurs(record, kWork / ("ours-" + kind));
        ASSERT_TRUE(Mono(fmt::format("rewrite {0} ours-{0} again-{0}", kind))) << MonoLog();
        const auto back = ReadOurs<T>(kWork / ("again-" + kind));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Describe(*back), Describe(record));
    }

    static inline bool compiled_ = false;
};

TEST_F(SaveInterop, MonoReadsOurPlayerRecord) {
    ExpectMonoReadsOurs("player", *OurPlayer());
}
TEST_F(SaveInterop, MonoReadsOurSlotIndex) {
    ExpectMonoReadsOurs("slots", *OurSlots());
}
TEST_F(SaveInterop, MonoReadsOurSettings) {
    ExpectMonoReadsOurs("setting", OurSetting());
}
// The copy a save keeps of the record it replaces is the same stream, byte for byte.
TEST_F(SaveInterop, MonoReadsTheBackupASaveKeeps) {
    const std::shared_ptr<PlayerData> before = OurPlayer();
    WriteOurs(*before, kWork / "kept-player", kWork / "kept-player.bak");
    WriteOurs(PlayerData(), kWork / "kept-player", kWork / "kept-player.bak");
    ASSERT_TRUE(Mono("describe player kept-player.bak kept-player.bak.txt")) << MonoLog();
    EXPECT_EQ(engine::ReadFileText(kWork / "kept-player.bak.txt").value(), Describe(*before));
}
// The files every processor must write byte for byte (see the save-bytes test).
TEST_F(SaveInterop, MonoReadsThePinnedFiles) {
    const auto describe = [&](const std::string& kind, const std::string& expected) {
        const std::string file = (PinnedBytesDir() / (kind + ".bin")).string();
        ASSERT_TRUE(Mono(fmt::format("describe {0} '{1}' pinned-{0}.txt", kind, file)))
            << MonoLog();
        EXPECT_EQ(engine::ReadFileText(kWork / ("pinned-" + kind + ".txt")).value(), expected);
    };
    describe("player", Describe(*OurPlayer()));
    describe("slots", Describe(*OurSlots()));
    describe("setting", Describe(OurSetting()));
    describe("settings", Describe(OurSettingsData()));
}
TEST_F(SaveInterop, MonoReadsARecordWithoutCompanions) {
    ExpectMonoReadsOurs("player", PlayerData());
}

TEST_F(SaveInterop, MonoReadsOurSettingsData) {
    ExpectMonoReadsOurs("settings", OurSettingsData());
}

TEST_F(SaveInterop, WeReadMonosPlayerRecord) {
    ExpectWeReadMonos<PlayerData>("player");
}
TEST_F(SaveInterop, WeReadMonosSlotIndex) {
    ExpectWeReadMonos<SaveSlotManagerData>("slots");
}
TEST_F(SaveInterop, WeReadMonosSettings) {
    ExpectWeReadMonos<PlayerSetting>("setting");
}
TEST_F(SaveInterop, WeReadMonosSettingsData) {
    ExpectWeReadMonos<SettingsData>("settings");
}

// Mono's own layout of our data (its ids, its shared empty arrays, its record choices)
// must read back to what we wrote.
TEST_F(SaveInterop, OurRecordsSurviveARewriteByMono) {
    ExpectMonoRewriteReadsBack("player", *OurPlayer());
    ExpectMonoRewriteReadsBack("slots", *OurSlots());
}

}  // namespace
