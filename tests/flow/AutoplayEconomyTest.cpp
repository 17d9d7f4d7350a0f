// The bot with coins and boosters: before and after a game it claims the new-user gift
// once, buys a booster it has none of when the coins allow, takes the free daily reward,
// and its game line says what it has.

#include "apps/autoplay/Autoplay.h"
#include "content/Content.h"
#include "content/boot/SdkSettings.h"
#include "content/game/GameScene.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/PlayerData.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::SDKConst;

PlayerData& Record() {
    return *GameDataManager::Instance->PlayerData();
}

struct EconomyCase {
    const char* name;
    bool firstStart;  ///< through the first-start panels and the login, which brings the gift
    int32_t coins;    ///< after the game's shopping
    const char* boosters;
};

class AutoplayEconomyTest : public testing::TestWithParam<EconomyCase> {};

TEST_P(AutoplayEconomyTest, TheBotShopsAndClaimsBetweenGames) {
    engine::testing::Harness h;
    content::WriteInstantAdSettings(h.dataDir());
    if (!GetParam().firstStart) first_start::PassFirstStartPanels();
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    if (!GetParam().firstStart) first_start::PassNewUserGift();
    EventManager::Instance->EventTrigger(SDKConst::OnTapTapSDKInit);
    autoplay::AutoplayOptions options;
    options.aim = false;
    options.doubleEvery = 0;
    options.screenshot = [&h](const std::string& moment) {
        // A short game: the first bead that lands ends it three seconds later.
        if (moment != "board-early") return;
        if (engine::GameObject* managers = h.Find(content::board::kManagersPath))
            managers->GetComponent<GameOverManager>()->gameoverYPosition =
                content::BoardLayout::kFloorTop - 1.0f;
    };
    autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), options);
    ASSERT_EQ(run.stopped, "");
    ASSERT_EQ(run.games.size(), 1u);
    EXPECT_TRUE(Record().isGetStaterPack);
    EXPECT_EQ(Record().dailyRewardData->ClaimedCountToday, 1) << "claimed once, then it cools down";
    EXPECT_THAT(autoplay::FormatGameLine(1, run.games[0]),
                testing::HasSubstr(" coins " + std::to_string(GetParam().coins) + " boosters " +
                                   GetParam().boosters + " drops "));
}

// A first start: the gift (11100 coins with the daily 100, one of each booster), nothing
// to buy. A returning player who claimed it before, 1000 coins: booster 1 (600), the daily
// 100; after the game booster 3 (500), 0 left.
INSTANTIATE_TEST_SUITE_P(Players, AutoplayEconomyTest,
                         testing::Values(EconomyCase{"FirstStart", true, 11100, "1/1/1"},
                                         EconomyCase{"Returning", false, 0, "1/0/1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
