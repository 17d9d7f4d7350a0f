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

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
namespace fs = std::filesystem;

/// Each test process works in a directory of its own, as CTest may run them side by side.
fs::path kWork;

std::string B(bool b) {
    return b ? "True" : "False";
}

std::string Describe(const PlayerData& d) {
    std::string s;
    auto line = [&](const std::string& text) { s += text + "\n"; };
    line(fmt::format("HighestScore={}", d.HighestScore));
    line(fmt::format("lastPlayScore={}", d.lastPlayScore));
    line("currentScId=" + d.currentScId);
    line("currentScUnlockProgress=" + engine::json::ShortestText(d.currentScUnlockProgress));
    line(fmt::format("ballCoins={}", d.ballCoins));
    for (const auto& u : d.Unlocks)
        line(fmt::format("Unlock={}|{}|{}", u->Id, u->CurrentExp, B(u->Unlocked)));
    for (const auto& x : d.DiyScDatas) {
        std::vector<std::string> places;
        for (const auto& p : x->DiyBallObjects)
            places.push_back(fmt::format("{}:{}", p->id, p->slotPosition));
        line(fmt::format("Diy={}|{}|{}|{}|{}|{}", x->id, B(x->isUnderWork), B(x->isMaking),
                         B(x->isFinished), B(x->hasNotified), fmt::join(places, ",")));
    }
    for (const auto& b : d.BallDatas)
        line(fmt::format("Ball={}|{}|{}", b->id, b->ballName, b->currentNum));
    if (!d.ShopBallRefreshData)
        line("Shop=<null>");
    else
        line(fmt::format("Shop={}|{}|{}", d.ShopBallRefreshData->LastRefreshDate,
                         B(d.ShopBallRefreshData->canRefresh),
                         fmt::join(d.ShopBallRefreshData->lastShopBallRefreshID, ",")));
    line("lastPCEditorText=" + d.lastPCEditorText);
    if (!d.dailyRewardData)
        line("Daily=<null>");
    else
        line(fmt::format("Daily={}|{}|{}", d.dailyRewardData->LastClaimDate,
                         d.dailyRewardData->ClaimedCountToday,
                         d.dailyRewardData->specialClaimCount));
    line(fmt::format("booster001={}", d.booster001));
    line("IsMakingDiySC=" + B(d.IsMakingDiySC));
    line(fmt::format("booster002={}", d.booster002));
    line(fmt::format("booster003={}", d.booster003));
    line("isGetStaterPack=" + B(d.isGetStaterPack));
    return s;
}

std::string Describe(const SaveSlotManagerData& m) {
    std::string s = fmt::format("currID={}\n", m.currID);
    for (const auto& slot : m.SaveSlotList)
        s += fmt::format("Slot={}|{}|{}\n", slot->saveID, slot->lastSaveTime.Ticks(),
                         static_cast<int>(slot->lastSaveTime.Kind()));
    return s;
}

std::string Describe(const PlayerSetting& p) {
    return fmt::format("Setting={}|{}|{}|{}\n", B(p.isBGMOn), B(p.isSFXOn), B(p.isVibrationOn),
                       p.versionCode);
}

std::string Describe(const SettingsData& s) {
    return fmt::format("Settings={}|{}|{}|{}|{}\n", engine::json::ShortestText(s.CurrBgmVolume),
                       engine::json::ShortestText(s.CurrSfxVolume), B(s.IsVibrateOn),
                       static_cast<int>(s.CurrentLanguageType), B(s.isChangeLanguage));
}

std::shared_ptr<PlayerData> OurPlayer() {
    auto d = std::make_shared<PlayerData>();
    d->Init();
    d->ShopBallRefreshData->LastRefreshDate = "Friday, 18 December 2026 14:05:09";
    d->dailyRewardData->LastClaimDate = "Wednesday, 23 December 2026 08:00:00";
    d->HighestScore = 4321;
    d->currentScId = "3";
    d->currentScUnlockProgress = 0.35f;
    d->GetOrCreateUnlockStatus("1")->Unlocked = true;
    d->GetOrCreateUnlockStatus("2")->CurrentExp = 150;
    auto diy = d->GetDiyScData(1);
    for (int i = 0; i < 12; ++i) {
        auto p = std::make_shared<DiyScSlotPlaceDta>();
        p->id = 100 + i;
        p->slotPosition = i;
        diy->DiyBallObjects.push_back(p);
    }
    diy->StartMaking();
    d->GetDiyScData(2);  // an empty bead list beside a full one
    d->GetBallData(7, "玛瑙")->currentNum = 10;
    d->ShopBallRefreshData->lastShopBallRefreshID = {3, 1, 4, 1, 5};
    d->lastPCEditorText = "生日快乐";
    d->dailyRewardData->specialClaimCount = 3;
    d->booster003 = 2;
    d->isGetStaterPack = true;
    return d;
}

std::shared_ptr<SaveSlotManagerData> OurSlots() {
    auto m = std::make_shared<SaveSlotManagerData>();
    m->currID = 5;
    m->SaveSlotList.push_back(std::make_shared<SaveSlot>(
        0, engine::DateTime(639'336'315'090'000'000, engine::DateTimeKind::Local)));
    m->SaveSlotList.push_back(std::make_shared<SaveSlot>(
        4, engine::DateTime(639'336'315'091'234'567, engine::DateTimeKind::Utc)));
    return m;
}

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
    PlayerSetting s;
    s.isSFXOn = false;
    s.versionCode = "1.0.11";
    ExpectMonoReadsOurs("setting", s);
}
// The copy a save keeps of the record it replaces is the same stream, byte for byte.
TEST_F(SaveInterop, MonoReadsTheBackupASaveKeeps) {
    const std::shared_ptr<PlayerData> before = OurPlayer();
    WriteOurs(*before, kWork / "kept-player", kWork / "kept-player.bak");
    WriteOurs(PlayerData(), kWork / "kept-player", kWork / "kept-player.bak");
    ASSERT_TRUE(Mono("describe player kept-player.bak kept-player.bak.txt")) << MonoLog();
    EXPECT_EQ(engine::ReadFileText(kWork / "kept-player.bak.txt").value(), Describe(*before));
}
TEST_F(SaveInterop, MonoReadsARecordWithoutCompanions) {
    ExpectMonoReadsOurs("player", PlayerData());
}

TEST_F(SaveInterop, MonoReadsOurSettingsData) {
    SettingsData s;
    s.CurrBgmVolume = 0.75f;
    s.CurrSfxVolume = 0.25f;
    s.CurrentLanguageType = VeskStudio::Frame::_02_Manager::LanguageType::ChineseTraditional;
    s.isChangeLanguage = true;
    ExpectMonoReadsOurs("settings", s);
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
