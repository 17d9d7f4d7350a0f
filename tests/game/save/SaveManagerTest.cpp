// Save slots, record files and the record cache.

#include "Frame/03_System/01_Save/DataManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/PlayerDataFormat.h"
#include "engine/io/Files.h"
#include "engine/serialization/NrbfReader.h"
#include "tests/framework/save/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
using savetest::Utc;
namespace fs = std::filesystem;

class SaveManagerTest : public ::testing::Test {
  protected:
    savetest::RestartableHarness h;
    engine::ManualClockSource clock{Utc(2026, 12, 23, 10)};
    engine::ScopedClockSource clockScope{clock};

    fs::path SaveDir() const { return h.dataDir() / "saveData"; }

    std::shared_ptr<PlayerData> Record(int coins) {
        auto d = std::make_shared<PlayerData>();
        d->Init();
        d->ballCoins = coins;
        return d;
    }

    std::vector<int32_t> Ids(const SaveManager::SlotList& slots) {
        std::vector<int32_t> ids;
        for (const auto& s : slots) ids.push_back(s->saveID);
        return ids;
    }
};

TEST_F(SaveManagerTest, FirstUseCreatesTheAreasAndAnEmptyIndex) {
    EXPECT_TRUE(SaveManager::GetAllSaveSlots().empty());
    EXPECT_TRUE(fs::is_directory(h.dataDir() / "settingData"));
    ASSERT_TRUE(fs::exists(SaveDir() / "SlotManagerData"));
    const auto bytes = engine::ReadFileBytes(SaveDir() / "SlotManagerData").value();
    const auto graph =
        engine::nrbf::Reader::Read(bytes, {SaveFormat<SaveSlotManagerData>::ExpectedClasses(), {}});
    ASSERT_TRUE(graph);
    std::string error;
    const auto index = SaveFormat<SaveSlotManagerData>::Read(*graph, error);
    ASSERT_TRUE(index) << error;
    EXPECT_EQ(index->currID, 0);
}

TEST_F(SaveManagerTest, SlotsAreNumberedInCreationOrderAndNeverReused) {
    for (int i = 0; i < 3; ++i) SaveManager::CreateSaveSlot();
    EXPECT_EQ(Ids(SaveManager::GetAllSaveSlotsByCreateTime()), (std::vector<int32_t>{2, 1, 0}));
    SaveManager::SaveObject(Record(5), 1);
    SaveManager::DeleteSaveSlot(1);
    EXPECT_FALSE(fs::exists(SaveDir() / "1"));
    EXPECT_EQ(SaveManager::GetSaveSlot(1), nullptr);
    EXPECT_EQ(SaveManager::CreateSaveSlot()->saveID, 3);

    h.Restart();
    EXPECT_EQ(Ids(SaveManager::GetAllSaveSlots()), (std::vector<int32_t>{0, 2, 3}))
        << "the index file was rewritten";
}

TEST_F(SaveManagerTest, SavingStampsTheSlotAndOrdersByUpdateTime) {
    for (int i = 0; i < 3; ++i) SaveManager::CreateSaveSlot();
    clock.Advance(engine::TimeSpan::FromMinutes(5));
    SaveManager::SaveObject(Record(1), 1);
    clock.Advance(engine::TimeSpan::FromMinutes(5));
    SaveManager::SaveObject(Record(0), 0);
    EXPECT_EQ(SaveManager::GetSaveSlot(0)->lastSaveTime, engine::Clock::Now());
    EXPECT_EQ(SaveManager::GetSaveSlot(0)->lastSaveTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(Ids(SaveManager::GetAllSaveSlotsByUpdateTime()), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(
        Ids(SaveManager::GetAllSaveItem<int32_t>([](const SaveSlot& s) { return s.saveID; }, true)),
        (std::vector<int32_t>{2, 1, 0}));

    h.Restart();
    EXPECT_EQ(SaveManager::GetSaveSlot(0)->lastSaveTime, engine::Clock::Now())
        << "the stamp reached the index file";
}

TEST_F(SaveManagerTest, UnknownSlotsThrowAndWriteNothing) {
    SaveManager::CreateSaveSlot();
    const auto expectThrow = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const SaveSlotNotFound& e) {
            EXPECT_STREQ(e.what(), "VeskFramewokr: SaveID 存档不存在");
        }
    };
    expectThrow([&] { SaveManager::SaveObject(Record(1), 7); });
    expectThrow([] { SaveManager::LoadObject<PlayerData>(7); });
    expectThrow([] { SaveManager::DeleteSaveSlot(7); });
    EXPECT_FALSE(fs::exists(SaveDir() / "7"));
}

TEST_F(SaveManagerTest, LoadsReturnTheLiveObjectFromTheCache) {
    SaveManager::CreateSaveSlot();
    auto saved = Record(42);
    SaveManager::SaveObject(saved, 0);
    EXPECT_TRUE(fs::exists(SaveDir() / "0" / "PlayerData"));
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>(0), saved);
    EXPECT_EQ(SaveManager::LoadObject<PlayerSetting>("PlayerData", 0), nullptr)
        << "a cache entry of another type";

    h.Restart();
    auto loaded = SaveManager::LoadObject<PlayerData>(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ballCoins, 42);
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>(0), loaded) << "read once, then the same object";
}

TEST_F(SaveManagerTest, AnAbsentRecordIsNullAndIsLookedForAgain) {
    SaveManager::CreateSaveSlot();
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>(0), nullptr);
    EXPECT_TRUE(fs::is_directory(SaveDir() / "0")) << "loading makes the slot folder";
    // Another writer puts the file there: the next load reads it.
    SaveManager::SaveObject(Record(9), "Other", 0);
    fs::copy_file(SaveDir() / "0" / "Other", SaveDir() / "0" / "PlayerData");
    auto loaded = SaveManager::LoadObject<PlayerData>(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ballCoins, 9);
}

TEST_F(SaveManagerTest, AShorterRecordReplacesALongerOneWhole) {
    SaveManager::CreateSaveSlot();
    auto big = Record(1);
    for (int i = 0; i < 50; ++i) big->GetBallData(i, std::string(40, 'x'));
    SaveManager::SaveObject(big, 0);
    const auto bigSize = fs::file_size(SaveDir() / "0" / "PlayerData");
    SaveManager::SaveObject(Record(2), 0);
    EXPECT_LT(fs::file_size(SaveDir() / "0" / "PlayerData"), bigSize);

    h.Restart();
    auto loaded = SaveManager::LoadObject<PlayerData>(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ballCoins, 2);
    EXPECT_TRUE(loaded->BallDatas.empty());
}

TEST_F(SaveManagerTest, SettingsLiveOutsideTheSlotsAndAreNotCached) {
    auto setting = std::make_shared<PlayerSetting>();
    setting->isSFXOn = false;
    setting->versionCode = "1.0.11";
    SaveManager::SaveSetting(setting, DataManager::settingFileName);
    EXPECT_TRUE(fs::exists(h.dataDir() / "settingData" / "playerSetting"));
    auto loaded = SaveManager::LoadSetting<PlayerSetting>("playerSetting");
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, setting);
    EXPECT_FALSE(loaded->isSFXOn);
    EXPECT_EQ(loaded->versionCode, "1.0.11");
    EXPECT_EQ(SaveManager::LoadSetting<PlayerSetting>("absent"), nullptr);
}

TEST_F(SaveManagerTest, FileNamesThatLeaveTheirFolderAreRefused) {
    SaveManager::CreateSaveSlot();
    for (const char* name : {"../escaped", "..", "a/b", "", "x\\y"}) {
        SaveManager::SaveObject(Record(1), name, 0);
        SaveManager::SaveSetting(std::make_shared<PlayerSetting>(), name);
        EXPECT_EQ(SaveManager::LoadSetting<PlayerSetting>(name), nullptr) << name;
        EXPECT_TRUE(h->log().Contains("VeskFramework: refused")) << name;
    }
    EXPECT_FALSE(fs::exists(SaveDir() / "escaped"));
    EXPECT_FALSE(fs::exists(h.dataDir() / "escaped"));
}

TEST_F(SaveManagerTest, AnUnreadableRecordLoadsAsNullAndCanBeSetAside) {
    SaveManager::CreateSaveSlot();
    SaveManager::SaveObject(std::make_shared<PlayerSetting>(), "PlayerData", 0);  // the wrong class
    ASSERT_TRUE(
        engine::WriteFileAtomically(SaveDir() / "0" / "Damaged", std::string("\0\1garbage", 9)));
    h.Restart();
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>(0), nullptr);
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>("Damaged", 0), nullptr);
    EXPECT_TRUE(h->log().Contains("unexpected class 'PlayerSetting'"));
    EXPECT_TRUE(h->log().Contains("stream ends early"));
    EXPECT_TRUE(SaveManager::HasSaveFile("PlayerData", 0))
        << "a failed load changes nothing on the disk";

    SaveManager::SetAsideSaveFile("PlayerData", 0, "test");
    EXPECT_FALSE(SaveManager::HasSaveFile("PlayerData", 0));
    EXPECT_TRUE(fs::exists(SaveDir() / "0" / "PlayerData.corrupt"));
    EXPECT_TRUE(
        h->log().Contains("PlayerData cannot be read (nrbf: unexpected class "
                          "'PlayerSetting' at byte 115); moved aside as PlayerData.corrupt"))
        << "the reason is the failed read's";
}

TEST_F(SaveManagerTest, AMovedAsideFileNeverReplacesAnEarlierOne) {
    SaveManager::CreateSaveSlot();
    SaveManager::SaveObject(Record(1), 0);
    const fs::path record = SaveDir() / "0" / "PlayerData";
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(engine::WriteFileAtomically(record, "broken " + std::to_string(round)));
        SaveManager::SetAsideSaveFile("PlayerData", 0, "test");
    }
    const char* names[] = {"PlayerData.corrupt", "PlayerData.corrupt.1", "PlayerData.corrupt.2"};
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(engine::ReadFileText(SaveDir() / "0" / names[round]),
                  "broken " + std::to_string(round))
            << names[round];
    EXPECT_FALSE(fs::exists(record));

    SaveManager::SaveObject(Record(3), 0);
    SaveManager::SetAsideSaveFile("PlayerData", 0, "set aside by hand");
    EXPECT_TRUE(fs::exists(SaveDir() / "0" / "PlayerData.corrupt.3"));
    EXPECT_TRUE(h->log().Contains("(set aside by hand); moved aside as PlayerData.corrupt.3"));
}

TEST_F(SaveManagerTest, ALostIndexIsRebuiltFromTheSlotFolders) {
    SaveManager::CreateSaveSlot();
    SaveManager::CreateSaveSlot();
    SaveManager::SaveObject(Record(5), 0);
    SaveManager::SaveObject(Record(77), 1);
    // The index and the copy kept of it both lost.
    ASSERT_TRUE(engine::WriteFileAtomically(SaveDir() / "SlotManagerData", std::string("broken")));
    ASSERT_TRUE(
        engine::WriteFileAtomically(SaveDir() / "SlotManagerData.bak", std::string("broken")));
    h.Restart();
    EXPECT_EQ(Ids(SaveManager::GetAllSaveSlots()), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(SaveManager::LoadObject<PlayerData>(1)->ballCoins, 77);
    EXPECT_EQ(SaveManager::CreateSaveSlot()->saveID, 2)
        << "numbers in use are not handed out again";
    EXPECT_TRUE(h->log().Contains("slot index rebuilt from 2 slot folders"));
}

}  // namespace
