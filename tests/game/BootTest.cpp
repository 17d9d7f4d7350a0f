// Booting the real content: managers once, the menu loaded, the configuration in place.

#include "content/Content.h"
#include "content/boot/BootScene.h"
#include "content/data/ConfigData.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "Scripts/SceneNames.h"
#include "content/panels/PanelPaths.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace VeskStudio::Frame;
using namespace VeskStudio::Frame::_02_Manager;

namespace {

// Gives each test a fresh harness and an empty event list. Boot() is a separate step and runs no
// extra frames, which leaves room to add listeners between booting and the menu's arrival. The
// list is declared before the harness so that it is destroyed after it, because listeners hold a
// pointer to this fixture.
struct BootTest : testing::Test {
    std::vector<std::string> events;
    engine::testing::Harness h;

    void Boot() {
        content::RegisterScenes(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(content::kBootScene));
        ASSERT_FALSE(content::BootFailed());
    }
};

TEST_F(BootTest, BootInitialisesTheManagersLoadsTheMenuAndAnnouncesItOnce) {
    Boot();
    ASSERT_TRUE(EventManager::Instance);
    EXPECT_TRUE(PoolManager::Instance);
    EXPECT_TRUE(ConfigManager::Instance);
    EXPECT_TRUE(AudioManager::Instance);
    EXPECT_TRUE(h.device().vibrationInitialised);
    auto note = [this](const std::string& e) {
        return engine::Delegate<void()>([this, e] { events.push_back(e); });
    };
    EventManager::Instance->AddListener(_01_Base::GameConst::LoadSceneSucceed,
                                        note("LoadSceneSucceed"));
    EventManager::Instance->AddListener(_01_Base::GameConst::OnGameSceneLoaded,
                                        note("OnGameSceneLoaded"));
    h.RunFor(1.0f);
    EXPECT_THAT(events, testing::ElementsAre("LoadSceneSucceed", "OnGameSceneLoaded"));
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
    EXPECT_NE(h.Find(content::panels::Path(content::panels::kGameRoot, content::panels::kPoolRoot)),
              nullptr)
        << "the root survives the scene change";
}

// Probes both ends of each id range. Bracelets run from "1" to "12", so "0" and "13" give null;
// workshop beads run from 0 to 15, so -1 and 16 do.
TEST_F(BootTest, TheConfigurationHoldsTheAuthoredValues) {
    Boot();
    const ConfigManager& config = *ConfigManager::Instance;
    const auto& bracelets = *config.SCMeshMatConfig;
    EXPECT_EQ(bracelets.SCMeshMatDic.size(), 12u);
    EXPECT_EQ(bracelets.GetScObject("0"), nullptr);
    EXPECT_EQ(bracelets.GetScObject("13"), nullptr);
    ASSERT_NE(bracelets.GetScObject("12"), nullptr);
    EXPECT_EQ(bracelets.GetScObject("12")->Name, "十二珍宝");
    EXPECT_EQ(bracelets.GetScObject("1")->RequireExp, 1000);
    const auto& diy = *config.DiyBallConfig;
    EXPECT_EQ(diy.GetBallObject(-1), nullptr);
    EXPECT_EQ(diy.GetBallObject(16), nullptr);
    EXPECT_EQ(diy.GetBallObject(12)->ballName, "红玛瑙");
    EXPECT_EQ(config.BoosterConfig->boosterConfigObjects.at(2).price, 500);
    // The reward table is sparse, so a kind may be absent. count() asks without inserting, which
    // the const configuration requires.
    EXPECT_EQ(config.InGameRewardConfig->rewardsDic.count(BallType::HONGMANAO), 1u);
    EXPECT_EQ(config.InGameRewardConfig->rewardsDic.count(BallType::SHANHUSHI), 0u);
}

// One way to spoil the data: text replaces the whole content of file, and logged is a fragment the
// error line must contain.
struct DataCase {
    const char* file;
    const char* text;
    const char* logged;
};

class BrokenDataTest : public testing::TestWithParam<DataCase> {};

// Works on a copy of the data with a single file spoiled. Exactly one log record is expected, so
// the loader has to stop at the first error and give back null, not a partly filled result.
TEST_P(BrokenDataTest, ABrokenDataFileStopsTheLoadWithOneClearLine) {
    engine::testing::Harness h;
    std::filesystem::path dir = h.dataDir() / "data";
    std::filesystem::copy(content::DataDirectory(), dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(dir / GetParam().file, std::ios::trunc) << GetParam().text;
    EXPECT_EQ(content::LoadConfigData(dir), nullptr);
    ASSERT_EQ(h.log().Records().size(), 1u);
    EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(GetParam().file));
    EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenDataTest,
    testing::Values(
        DataCase{"bracelets.json", "{\"SCMeshMatDic\": {", "is not valid JSON"},
        DataCase{"bracelets.json", "{\"SCMeshMatDic\": {\"2\": {}}}", "misses \"1\""},
        DataCase{"boosters.json", "{\"boosterConfigObjects\": [{\"id\": 5}]}",
                 "\"id\" must be a string"},
        DataCase{"boosters.json",
                 "{\"boosterConfigObjects\": [{\"id\": \"booster004\", \"boosterName\": \"x\", "
                 "\"desc\": \"x\", \"price\": 1, \"accSprite\": \"\"}]}",
                 "unknown booster id \"booster004\""},
        DataCase{"ingame_reward.json", "{\"rewardsDic\": {\"13\": 5}}", "outside 1..12"},
        DataCase{"progress_bar_rewards.json",
                 "{\"progressBarRewards\": [{\"rewardType\": \"Gems\", \"rewardAmount\": 1}]}",
                 "unknown rewardType"},
        DataCase{"audio_clips.json", "[]", "expected an object"}));

TEST(BootDataTest, AMissingDataFileIsNamed) {
    engine::testing::Harness h;
    // Nothing was copied into the harness's directory, so there is no file to open. Contains
    // searches the whole log and, unlike the cases above, does not require this to be the only
    // line.
    EXPECT_EQ(content::LoadConfigData(h.dataDir()), nullptr);
    EXPECT_TRUE(h.log().Contains("audio_clips.json cannot be opened"));
}

}  // namespace
