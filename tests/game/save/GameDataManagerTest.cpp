// The game data manager: start-up, saving, the economy operations and data migration.

#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/03_System/01_Save/DataManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerDataFormat.h"
#include "Scripts/ProjectConst.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "tests/framework/save/SaveTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
using savetest::Utc;
using VeskStudio::Frame::_02_Manager::AudioManager;
namespace fs = std::filesystem;

class GameDataManagerTest : public ::testing::Test {
  protected:
    savetest::RestartableHarness h;
    engine::ManualClockSource clock{Utc(2026, 12, 23, 2),
                                    engine::TimeSpan::FromHours(8)};  // 10:00 local
    engine::ScopedClockSource clockScope{clock};
    savetest::EventLog events;

    /// Tips shown so far; without a UI manager they go to the log.
    std::vector<std::string> Tips() {
        std::vector<std::string> tips;
        const std::string prefix = "VeskFramework: tip (no UI to show it on): ";
        for (const auto& r : h->log().Records())
            if (r.message.rfind(prefix, 0) == 0) tips.push_back(r.message.substr(prefix.size()));
        return tips;
    }

    /// The boot's objects: the event bus, then the data object with its facade first.
    GameDataManager& Boot() {
        savetest::MakeEventRoot();
        events.ListenInt(ProjectConst::OnPlayerBallCoinNumChange);
        events.ListenInt(ProjectConst::OnDailyRewardClaimed);
        events.Listen(ProjectConst::OnDailyRewardClaimedCountExceed);
        engine::GameObject* data = engine::GameObject::Create("GameData");
        data->AddComponent<DataManager>();
        return *data->AddComponent<GameDataManager>();
    }
    GameDataManager& Reboot() {
        h.Restart();
        return Boot();
    }

    std::shared_ptr<PlayerSetting> SettingOnDisk() {
        return SaveManager::LoadSetting<PlayerSetting>("playerSetting");
    }
    /// The record as the file holds it, not as the cache does.
    std::shared_ptr<PlayerData> RecordOnDisk() {
        SaveManager::Reset();
        return SaveManager::LoadObject<PlayerData>(0);
    }
    /// Leaves a record and settings of version `version` on the disk, then restarts.
    GameDataManager& RebootFrom(const std::string& version,
                                const std::function<void(PlayerData&)>& change) {
        GameDataManager& first = Boot();
        change(*first.PlayerData());
        first.SavePlayerData();
        first.PlayerSetting->versionCode = version;
        first.SavePlayerSetting(first.PlayerSetting);
        return Reboot();
    }
};

TEST_F(GameDataManagerTest, AFirstStartCreatesTheSettingsAndTheRecord) {
    GameDataManager& gdm = Boot();
    ASSERT_NE(gdm.PlayerData(), nullptr);
    EXPECT_EQ(GameDataManager::Instance.Get(), &gdm);
    EXPECT_EQ(gdm.GetBallCoinNum(), 1000);
    for (const char* file :
         {"saveData/SlotManagerData", "saveData/0/PlayerData", "settingData/playerSetting"})
        EXPECT_TRUE(fs::exists(h.dataDir() / file)) << file;
    auto setting = SettingOnDisk();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->isBGMOn && setting->isSFXOn && setting->isVibrationOn);
    EXPECT_EQ(setting->versionCode, engine::Application::version());
    EXPECT_EQ(SaveManager::GetAllSaveSlots().size(), 1u);
    EXPECT_EQ(gdm.GetPlayerData(), gdm.PlayerData()) << "the save cache hands out the live record";
}

TEST_F(GameDataManagerTest, ALaterStartOfTheSameVersionLoadsTheRecordAsItIs) {
    GameDataManager& first = Boot();
    first.PlayerData()->HighestScore = 900;
    first.SavePlayerData();
    GameDataManager& second = Reboot();
    ASSERT_NE(second.PlayerData(), nullptr);
    EXPECT_EQ(second.PlayerData()->HighestScore, 900);
    EXPECT_EQ(second.PlayerData(), SaveManager::LoadObject<PlayerData>(0)) << "no copy was made";
}

TEST_F(GameDataManagerTest, AnotherVersionMigratesAndRewritesBothFiles) {
    GameDataManager& gdm = RebootFrom("1.0.0", [](PlayerData& d) {
        d.booster001 = 4;
        d.booster002 = 5;
        d.booster003 = 6;
        d.isGetStaterPack = true;
        d.HighestScore = 321;
    });
    ASSERT_NE(gdm.PlayerData(), nullptr);
    EXPECT_EQ(gdm.PlayerData()->booster001, 4);
    EXPECT_EQ(gdm.PlayerData()->booster002, 0);
    EXPECT_EQ(gdm.PlayerData()->booster003, 0);
    EXPECT_FALSE(gdm.PlayerData()->isGetStaterPack);
    EXPECT_EQ(gdm.PlayerData()->HighestScore, 321);
    EXPECT_EQ(gdm.PlayerSetting->versionCode, engine::Application::version());
    EXPECT_EQ(SettingOnDisk()->versionCode, engine::Application::version());
    EXPECT_EQ(RecordOnDisk()->booster002, 0);
}

TEST_F(GameDataManagerTest, AVersionThatDoesNotParseStopsMigrationWithoutSaving) {
    GameDataManager& gdm = RebootFrom("version one", [](PlayerData& d) { d.booster002 = 5; });
    ASSERT_NE(gdm.PlayerData(), nullptr);
    EXPECT_EQ(gdm.PlayerData()->booster002, 5);
    EXPECT_TRUE(h->log().Contains("data migration stopped: 'version one' is not a version"));
    EXPECT_EQ(SettingOnDisk()->versionCode, "version one") << "so the next start tries again";
}

TEST_F(GameDataManagerTest, AnUnreadableRecordIsKeptAsideAndANewOneStarts) {
    Boot().PlayerData()->ballCoins = 5;
    ASSERT_TRUE(engine::WriteFileAtomically(h.dataDir() / "saveData/0/PlayerData",
                                            std::string("\0\1\2", 3)));
    GameDataManager& gdm = Reboot();
    ASSERT_NE(gdm.PlayerData(), nullptr);
    EXPECT_EQ(gdm.GetBallCoinNum(), 1000);
    EXPECT_TRUE(h->log().Contains("holds no readable player record"));
    EXPECT_EQ(engine::ReadFileText(h.dataDir() / "saveData/0/PlayerData.corrupt"),
              std::string("\0\1\2", 3));
}

// Each record file the start-up reads: damaged, it is kept aside under one log line naming
// it, and the start goes on as if it had never been there.
struct DamagedFileCase {
    const char* file;
    std::string bytes;
    const char* reason;  ///< part of the log line
};

void PrintTo(const DamagedFileCase& c, std::ostream* os) {
    *os << c.file;
}

class DamagedFileAtStartUp : public GameDataManagerTest,
                             public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedFileAtStartUp, IsMovedAsideAndTheStartGoesOnWithoutIt) {
    const DamagedFileCase& c = GetParam();
    Boot().AddBallCoinNum(234);
    ASSERT_TRUE(engine::WriteFileAtomically(h.dataDir() / c.file, c.bytes));
    GameDataManager& gdm = Reboot();
    const fs::path damaged = h.dataDir() / c.file;

    const fs::path aside = h.dataDir() / (std::string(c.file) + ".corrupt");
    EXPECT_EQ(engine::ReadFileText(aside), c.bytes);
    int lines = 0;
    for (const auto& r : h->log().Records())
        lines += r.message.find(damaged.string()) != std::string::npos &&
                 r.message.find(c.reason) != std::string::npos &&
                 r.message.find("moved aside as " + aside.filename().string()) != std::string::npos;
    EXPECT_EQ(lines, 1);
    ASSERT_NE(gdm.PlayerData(), nullptr);
    // A damaged record comes back from the copy kept at its last save: the first start's.
    const bool lostRecord = std::string(c.file) == "saveData/0/PlayerData";
    EXPECT_EQ(gdm.GetBallCoinNum(), lostRecord ? 1000 : 1234);
    EXPECT_TRUE(gdm.PlayerSetting->isBGMOn);
    EXPECT_NE(SettingOnDisk(), nullptr) << "a good file is in its place again";
    EXPECT_EQ(SaveManager::GetAllSaveSlots().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    RecordFiles, DamagedFileAtStartUp,
    ::testing::Values(DamagedFileCase{"saveData/SlotManagerData", "garbage", "not an MS-NRBF"},
                      DamagedFileCase{"saveData/0/PlayerData", std::string("\0\1\0\0", 4),
                                      "stream ends early"},
                      DamagedFileCase{"settingData/playerSetting", "garbage", "not an MS-NRBF"}),
    [](const auto& info) {
        const std::string file = info.param.file;
        return file.substr(file.rfind('/') + 1);
    });

TEST_F(GameDataManagerTest, CoinsChangeSaveAndAnnounceTheBalance) {
    GameDataManager& gdm = Boot();
    gdm.AddBallCoinNum(250);
    EXPECT_EQ(RecordOnDisk()->ballCoins, 1250);
    gdm.PlayerData()->ballCoins = 300;
    gdm.SubBallCoinNum(500);
    EXPECT_EQ(gdm.GetBallCoinNum(), 0);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"OnPlayerBallCoinNumChange:1250",
                                                        "OnPlayerBallCoinNumChange:0"}));
    gdm.AddBallCoinNum(std::numeric_limits<int32_t>::max());
    gdm.AddBallCoinNum(10);
    EXPECT_EQ(gdm.GetBallCoinNum(), std::numeric_limits<int32_t>::max())
        << "saturates instead of wrapping";
}

TEST_F(GameDataManagerTest, DailyRewardsPayAndCountWithinTheDay) {
    GameDataManager& gdm = Boot();
    gdm.SendSpecialDailyReward();
    EXPECT_EQ(gdm.GetBallCoinNum(), 1500);
    gdm.SendNormalDailyReward();
    EXPECT_EQ(gdm.GetBallCoinNum(), 1605);
    EXPECT_EQ(gdm.GetDailyRewardClaimedCountToday(), 2);
    EXPECT_EQ(gdm.GetDailyRewardNormalRewardResult(), 105);
    EXPECT_EQ(gdm.GetDailyRewardSpecialRewardResult(), 525);
    EXPECT_EQ(events.Count("OnDailyRewardClaimed:2"), 1);
    EXPECT_EQ(RecordOnDisk()->dailyRewardData->ClaimedCountToday, 2);
}

TEST_F(GameDataManagerTest, The31stClaimOfADayIsRefused) {
    GameDataManager& gdm = Boot();
    for (int i = 0; i < 30; ++i) gdm.SendNormalDailyReward();
    const int32_t coins = gdm.GetBallCoinNum();
    gdm.SendNormalDailyReward();
    gdm.SendSpecialDailyReward();
    EXPECT_EQ(events.Count("OnDailyRewardClaimedCountExceed"), 2);
    EXPECT_EQ(gdm.GetBallCoinNum(), coins);
    EXPECT_EQ(gdm.PlayerData()->dailyRewardData->ClaimedCountToday, 30);
}

TEST_F(GameDataManagerTest, ANewLocalDayStartsANewCount) {
    GameDataManager& gdm = Boot();
    gdm.SendNormalDailyReward();
    clock.Advance(engine::TimeSpan::FromHours(13));  // 23:00 local, same day
    EXPECT_EQ(gdm.GetDailyRewardClaimedCountToday(), 1);
    clock.Advance(engine::TimeSpan::FromHours(2));  // 01:00 the next day
    EXPECT_EQ(gdm.GetDailyRewardClaimedCountToday(), 0);
    EXPECT_EQ(RecordOnDisk()->dailyRewardData->ClaimedCountToday, 0) << "stored before any claim";
    EXPECT_EQ(RecordOnDisk()->dailyRewardData->LastClaimDate,
              "Thursday, 24 December 2026 01:00:00");
    clock.Advance(-engine::TimeSpan::FromDays(3));  // the clock set back: a new count too
    gdm.SendNormalDailyReward();
    EXPECT_EQ(gdm.PlayerData()->dailyRewardData->ClaimedCountToday, 1);
}

TEST_F(GameDataManagerTest, AClaimDateThatDoesNotParseStartsANewDay) {
    GameDataManager& gdm = Boot();
    gdm.PlayerData()->dailyRewardData->LastClaimDate = "2026-12-23";
    gdm.PlayerData()->dailyRewardData->ClaimedCountToday = 30;
    EXPECT_EQ(gdm.GetDailyRewardClaimedCountToday(), 0);
    EXPECT_TRUE(h->log().Contains("LastClaimDate: '2026-12-23' is not a date"));
}

TEST_F(GameDataManagerTest, BoostersAreBoughtWithExactlyEnoughCoins) {
    GameDataManager& gdm = Boot();
    gdm.PlayerData()->ballCoins = 199;
    gdm.SendBoosterToPlayer("booster002", 200);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"资源不够，请获取资源后再购买！"}));
    EXPECT_EQ(gdm.PlayerData()->booster002, 0);
    EXPECT_EQ(gdm.GetBallCoinNum(), 199);

    gdm.PlayerData()->ballCoins = 200;
    gdm.SendBoosterToPlayer("booster002", 200);
    EXPECT_EQ(Tips().back(), "购买成功！");
    EXPECT_EQ(gdm.PlayerData()->booster002, 1);
    EXPECT_EQ(gdm.GetBallCoinNum(), 0);
    EXPECT_EQ(events.entries.back(), "OnPlayerBallCoinNumChange:0");
    EXPECT_EQ(RecordOnDisk()->booster002, 1);

    gdm.PlayerData()->ballCoins = 500;
    gdm.SendBoosterToPlayer("booster999", 100);
    EXPECT_EQ(gdm.GetBallCoinNum(), 500) << "an unknown id takes no coins";
}

TEST_F(GameDataManagerTest, SwitchedOffSoundIsSilencedOnTheFirstFrame) {
    GameDataManager& first = Boot();
    first.PlayerSetting->isBGMOn = false;
    first.SavePlayerSetting(first.PlayerSetting);

    h.Restart();
    engine::GameObject::Create("Audio")->AddComponent<AudioManager>()->Init();
    Boot();
    h->RunFrames(1);
    EXPECT_EQ(AudioManager::Instance->BGMVolume(), 0.0f);
    EXPECT_EQ(AudioManager::Instance->SOUNDVolume(), 1.0f);
}

TEST_F(GameDataManagerTest, WithoutAFacadeNothingIsLoaded) {
    savetest::MakeEventRoot();
    GameDataManager* gdm = engine::GameObject::Create("Lonely")->AddComponent<GameDataManager>();
    EXPECT_EQ(gdm->PlayerData(), nullptr);
    gdm->AddBallCoinNum(5);
    EXPECT_TRUE(h->log().Contains("needs the player record"));
}

struct MigrationCase {
    const char* from;
    const char* to;
    bool boostersCleared;
    bool starterPackReset;
};

TEST_F(GameDataManagerTest, MigrationRunsTheStepsBetweenTheVersions) {
    const MigrationCase cases[] = {
        {"1.0.0", "1.0.11", true, true},    {"1.0.1", "1.0.5", false, true},
        {"1.0.2", "1.0.3", false, false},   {"1.0.11", "1.0.9", false, false},
        {"1.0", "1.0.1", true, false},      {"1.0.0", "1.0.1", true, false},
        {"1.0.1", "1.0.1.0", false, false}, {"0.9", "2.0", true, true},
    };
    GameDataManager& gdm = Boot();
    for (const MigrationCase& c : cases) {
        auto old = std::make_shared<PlayerData>();
        old->Init();
        old->booster002 = 3;
        old->booster003 = 4;
        old->isGetStaterPack = true;
        old->ballCoins = 77;
        ASSERT_TRUE(gdm.MigrateData(old, c.from, c.to)) << c.from << " -> " << c.to;
        const auto& live = *gdm.PlayerData();
        EXPECT_NE(gdm.PlayerData(), old) << "always a copy";
        EXPECT_EQ(live.booster002 == 0 && live.booster003 == 0, c.boostersCleared)
            << c.from << " -> " << c.to;
        EXPECT_EQ(!live.isGetStaterPack, c.starterPackReset) << c.from << " -> " << c.to;
        EXPECT_EQ(live.ballCoins, 77);
    }
    for (const char* bad : {"", "1", "1.0.0.0.0", "1..0", "v1.0", "1.0-beta", " 1.0", "1.-1"})
        EXPECT_FALSE(gdm.MigrateData(gdm.PlayerData(), bad, "1.0.11")) << bad;
}

}  // namespace
