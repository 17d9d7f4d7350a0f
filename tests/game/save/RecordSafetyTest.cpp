// The player's record never loses progress: a save that fails keeps the live record and
// the next one catches up; a damaged file is replaced by the copy kept of it; a file that
// cannot be opened is left alone.

#include "Frame/03_System/01_Save/DataManager.h"
#include "Frame/03_System/01_Save/SaveFileReader.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerDataFormat.h"
#include "apps/savetool/SaveTool.h"
#include "engine/io/Files.h"
#include "tests/framework/save/SaveTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <sstream>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
namespace fs = std::filesystem;

class RecordSafetyTest : public ::testing::Test {
  protected:
    savetest::RestartableHarness h;

    fs::path Record() const { return h.dataDir() / "saveData/0/PlayerData"; }
    fs::path Backup() const { return h.dataDir() / "saveData/0/PlayerData.bak"; }

    GameDataManager& Boot() {
        savetest::MakeEventRoot();
        engine::GameObject* data = engine::GameObject::Create("GameData");
        data->AddComponent<DataManager>();
        GameDataManager& gdm = *data->AddComponent<GameDataManager>();
        h->RunFrames(1);  // start-up tips show on the first frame
        return gdm;
    }
    GameDataManager& Reboot(const std::function<void()>& beforeStart = {}) {
        h.Restart();
        if (beforeStart) beforeStart();
        return Boot();
    }
    std::vector<std::string> Tips() {
        std::vector<std::string> tips;
        const std::string prefix = "VeskFramework: tip (no UI to show it on): ";
        for (const auto& r : h->log().Records())
            if (r.message.rfind(prefix, 0) == 0) tips.push_back(r.message.substr(prefix.size()));
        return tips;
    }
    int LogLines(const std::string& part) {
        int n = 0;
        for (const auto& r : h->log().Records()) n += r.message.find(part) != std::string::npos;
        return n;
    }
    /// The coins the file at `path` holds, read as the game reads it; -1 when it does not read.
    static int32_t CoinsIn(const fs::path& path) {
        std::shared_ptr<PlayerData> record;
        std::string error;
        return ReadSaveFile<PlayerData>(path, record, error) == SaveFileStatus::Ok
                   ? record->ballCoins
                   : -1;
    }
    /// A first start, then saves of 1100 and 1300 coins: the file holds 1300, its copy 1100.
    void TwoSaves() {
        GameDataManager& gdm = Boot();
        gdm.AddBallCoinNum(100);
        gdm.AddBallCoinNum(200);
        ASSERT_EQ(CoinsIn(Record()), 1300);
        ASSERT_EQ(CoinsIn(Backup()), 1100);
    }
};

// ---- a save that fails -----------------------------------------------------------------

struct FailedSaveCase {
    const char* name;
    /// Makes the record file unwritable; the returned call makes it writable again.
    std::function<std::function<void()>(const fs::path& record)> breakIt;
    bool needsNonRoot = false;  ///< root writes whatever the modes say
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedFirstSave : public RecordSafetyTest,
                        public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedFirstSave, KeepsTheLiveRecordAndTheNextSaveHoldsEverything) {
    if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    std::function<void()> repair = GetParam().breakIt(Record());
    GameDataManager& gdm = Boot();
    ASSERT_NE(gdm.PlayerData(), nullptr);
    EXPECT_EQ(gdm.GetPlayerData(), gdm.PlayerData()) << "not swapped for what the cache holds";
    EXPECT_EQ(gdm.GetPlayerData()->ballCoins, 1000);
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>(0), gdm.PlayerData());
    gdm.AddBallCoinNum(100);
    gdm.PlayerData()->HighestScore = 77;
    gdm.SavePlayerData();
    EXPECT_EQ(Tips(), std::vector<std::string>{"存档失败，请检查存储空间"}) << "told once";
    EXPECT_EQ(LogLines("cannot save " + Record().string()), 1) << "logged once";

    repair();
    gdm.AddBallCoinNum(200);
    EXPECT_EQ(CoinsIn(Record()), 1300);
    EXPECT_TRUE(h->log().Contains("is saved again"));
    GameDataManager& again = Reboot();
    EXPECT_EQ(again.GetBallCoinNum(), 1300);
    EXPECT_EQ(again.PlayerData()->HighestScore, 77);
    EXPECT_EQ(Tips().size(), 0u) << "the restart starts a new log";
}

INSTANTIATE_TEST_SUITE_P(
    RecordFile, FailedFirstSave,
    ::testing::Values(
        FailedSaveCase{"DiskFull",
                       [](const fs::path& record) -> std::function<void()> {
                           auto faults =
                               std::make_shared<std::optional<engine::ScopedFileFaults>>();
                           faults->emplace(engine::FileFaults{.write = [record](const fs::path& p) {
                               return p == record ? ENOSPC : 0;
                           }});
                           return [faults] { faults->reset(); };
                       }},
        // A file where the slot's folder goes: nothing can be made under it, even by root.
        FailedSaveCase{"FileAtTheSlotFolder",
                       [](const fs::path& record) -> std::function<void()> {
                           fs::create_directories(record.parent_path().parent_path());
                           EXPECT_TRUE(engine::WriteFileAtomically(record.parent_path(), "x"));
                           return [record] { fs::remove(record.parent_path()); };
                       }},
        FailedSaveCase{"ReadOnlyDataDirectory",
                       [](const fs::path& record) -> std::function<void()> {
                           const fs::path saves = record.parent_path().parent_path();
                           fs::create_directories(saves);
                           fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec);
                           return [saves] { fs::permissions(saves, fs::perms::owner_all); };
                       },
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- damaged records -------------------------------------------------------------------

TEST_F(RecordSafetyTest, ADamagedRecordIsLoadedFromItsBackup) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "record removed" : "record damaged");
        TwoSaves();
        GameDataManager& gdm = Reboot([&] {
            if (removed)
                fs::remove(Record());
            else
                ASSERT_TRUE(engine::WriteFileAtomically(Record(), std::string("garbage")));
        });
        EXPECT_EQ(gdm.GetBallCoinNum(), 1100);
        EXPECT_EQ(Tips(), std::vector<std::string>{"存档已损坏，已从备份恢复"});
        EXPECT_EQ(CoinsIn(Record()), 1100) << "a good file is in its place again";
        EXPECT_EQ(engine::ReadFileText(h.dataDir() / "saveData/0/PlayerData.corrupt"),
                  removed ? std::nullopt : std::optional<std::string>("garbage"));
        fs::remove(h.dataDir() / "saveData/0/PlayerData.corrupt");
        h.Restart();  // a clean slate for the second round
        fs::remove_all(h.dataDir());
        fs::create_directories(h.dataDir());
        SaveManager::Reset();
    }
}

TEST_F(RecordSafetyTest, WhenTheBackupIsDamagedTooANewRecordStartsAndBothAreKept) {
    TwoSaves();
    GameDataManager& gdm = Reboot([&] {
        ASSERT_TRUE(engine::WriteFileAtomically(Record(), std::string("garbage one")));
        ASSERT_TRUE(engine::WriteFileAtomically(Backup(), std::string("garbage two")));
    });
    EXPECT_EQ(gdm.GetBallCoinNum(), 1000);
    EXPECT_EQ(Tips(), std::vector<std::string>{"存档已损坏，已重新开始"});
    EXPECT_EQ(engine::ReadFileText(h.dataDir() / "saveData/0/PlayerData.corrupt"), "garbage one");
    EXPECT_EQ(engine::ReadFileText(h.dataDir() / "saveData/0/PlayerData.bak.corrupt"),
              "garbage two");
    gdm.AddBallCoinNum(1);
    gdm.AddBallCoinNum(1);
    EXPECT_EQ(engine::ReadFileText(h.dataDir() / "saveData/0/PlayerData.bak.corrupt"),
              "garbage two")
        << "later saves keep what was set aside";
    EXPECT_EQ(CoinsIn(Backup()), 1001);
}

// A damaged record whose backup cannot be opened for the moment: the backup may hold the
// only copy of the progress, so nothing is saved that could replace it.
TEST_F(RecordSafetyTest, ADamagedRecordWithAnUnopenableBackupSavesNothingOverTheBackup) {
    TwoSaves();
    const std::optional<std::string> backupBytes = engine::ReadFileText(Backup());
    std::optional<engine::ScopedFileFaults> faults;
    GameDataManager& gdm = Reboot([&] {
        ASSERT_TRUE(engine::WriteFileAtomically(Record(), std::string("garbage")));
        const fs::path backup = Backup();
        faults.emplace(engine::FileFaults{
            .openForRead = [backup](const fs::path& p) { return p == backup ? EACCES : 0; }});
    });
    ASSERT_NE(gdm.PlayerData(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"无法读取存档，本次进度不会保存"});
    gdm.AddBallCoinNum(5);
    gdm.AddBallCoinNum(5);
    faults.reset();
    EXPECT_EQ(engine::ReadFileText(Backup()), backupBytes) << "the backup is never replaced";
    EXPECT_EQ(engine::ReadFileText(h.dataDir() / "saveData/0/PlayerData.corrupt"), "garbage");
    GameDataManager& again = Reboot();
    EXPECT_EQ(again.GetBallCoinNum(), 1100) << "the next start plays on from the backup";
    again.AddBallCoinNum(1);
    EXPECT_EQ(Reboot().GetBallCoinNum(), 1101);
}

// ---- an index without the record's slot ------------------------------------------------

// As after "mv saveData/0 saveData/1" with the index lost: the rebuilt index lists slot 1.
TEST_F(RecordSafetyTest, AnIndexThatLostTheRecordsSlotStartsANewRecordAndKeepsTheOthers) {
    TwoSaves();
    GameDataManager& gdm = Reboot([&] {
        fs::rename(h.dataDir() / "saveData/0", h.dataDir() / "saveData/1");
        fs::remove(h.dataDir() / "saveData/SlotManagerData");
        fs::remove(h.dataDir() / "saveData/SlotManagerData.bak");
    });
    ASSERT_NE(gdm.GetPlayerData(), nullptr);
    EXPECT_EQ(gdm.GetBallCoinNum(), 1000);
    gdm.AddBallCoinNum(5);
    EXPECT_EQ(CoinsIn(Record()), 1005);
    EXPECT_EQ(CoinsIn(h.dataDir() / "saveData/1/PlayerData"), 1300) << "slot 1 is kept";
    GameDataManager& again = Reboot();
    ASSERT_NE(again.GetPlayerData(), nullptr);
    EXPECT_EQ(again.GetBallCoinNum(), 1005) << "and every later start reads it";
}

// An index that lists other slots only, beside a good folder 0: the slot comes back and
// its record is read; savetool check says what it found.
TEST_F(RecordSafetyTest, AnIndexWithoutSlotZeroBesideItsFolderReadsTheRecordAgain) {
    TwoSaves();
    h.Restart();
    const fs::path kept = h.dataDir() / "kept-slot";
    fs::copy(h.dataDir() / "saveData/0", kept, fs::copy_options::recursive);
    SaveManager::CreateSaveSlot();
    SaveManager::DeleteSaveSlot(0);
    fs::rename(kept, h.dataDir() / "saveData/0");
    SaveManager::Reset();
    std::ostringstream out, err;
    CheckDataDirectory(h.dataDir(), out, err);
    EXPECT_NE(out.str().find("saveData/SlotManagerData: no slot 0, the player record's (slots "
                             "listed: 1); the game puts it back at its next start"),
              std::string::npos)
        << out.str();

    GameDataManager& gdm = Boot();
    ASSERT_NE(gdm.GetPlayerData(), nullptr);
    EXPECT_EQ(gdm.GetBallCoinNum(), 1300);
    EXPECT_NE(SaveManager::GetSaveSlot(0), nullptr);
    EXPECT_NE(SaveManager::GetSaveSlot(1), nullptr);
    std::ostringstream afterOut, afterErr;
    CheckDataDirectory(h.dataDir(), afterOut, afterErr);
    EXPECT_EQ(afterOut.str().find("no slot 0"), std::string::npos) << afterOut.str();
}

// ---- records that cannot be opened -------------------------------------------------------

struct UnopenableCase {
    const char* name;
    bool needsNonRoot;  ///< root reads a file whatever its mode
    std::function<void(const fs::path& record, std::optional<engine::ScopedFileFaults>&)> breakIt;
};

void PrintTo(const UnopenableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnopenableRecord : public RecordSafetyTest,
                         public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableRecord, IsLeftAloneAndTheGameRunsWithoutSavingOverIt) {
    if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    TwoSaves();
    const std::optional<std::string> bytes = engine::ReadFileText(Record());
    std::optional<engine::ScopedFileFaults> faults;
    GameDataManager& gdm = Reboot([&] { GetParam().breakIt(Record(), faults); });
    ASSERT_NE(gdm.PlayerData(), nullptr) << "the game still has a record to run on";
    EXPECT_EQ(gdm.GetBallCoinNum(), 1100) << "play goes on from the backup";
    EXPECT_EQ(Tips(), std::vector<std::string>{"无法读取存档，本次进度不会保存"});
    gdm.AddBallCoinNum(5);
    gdm.SendBoosterToPlayer("booster001", 10);
    EXPECT_EQ(gdm.GetBallCoinNum(), 1095);
    EXPECT_FALSE(fs::exists(h.dataDir() / "saveData/0/PlayerData.corrupt"));
    EXPECT_EQ(CoinsIn(Backup()), 1100) << "the copy is not replaced either";

    faults.reset();
    fs::permissions(Record(), fs::perms::owner_read | fs::perms::owner_write);
    if (fs::is_directory(Record())) return;  // nothing of ours was in it
    EXPECT_EQ(engine::ReadFileText(Record()), bytes) << "never written over";
    EXPECT_EQ(Reboot().GetBallCoinNum(), 1300) << "the progress is there once it opens";
}

INSTANTIATE_TEST_SUITE_P(
    RecordFile, UnopenableRecord,
    ::testing::Values(UnopenableCase{"PermissionDenied", false,
                                     [](const fs::path& record, auto& faults) {
                                         faults.emplace(engine::FileFaults{
                                             .openForRead = [record](const fs::path& p) {
                                                 return p == record ? EACCES : 0;
                                             }});
                                     }},
                      UnopenableCase{"IoError", false,
                                     [](const fs::path& record, auto& faults) {
                                         faults.emplace(engine::FileFaults{
                                             .openForRead = [record](const fs::path& p) {
                                                 return p == record ? EIO : 0;
                                             }});
                                     }},
                      UnopenableCase{"ModeNone", true,
                                     [](const fs::path& record, auto&) {
                                         fs::permissions(record, fs::perms::none);
                                     }},
                      UnopenableCase{"DirectoryAtTheRecordPath", false,
                                     [](const fs::path& record, auto&) {
                                         fs::remove(record);
                                         fs::create_directories(record / "in-the-way");
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
