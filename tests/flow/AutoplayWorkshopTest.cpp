// The bot's trip to the workshop after a game: with twelve beads in stock (some far down
// the list) it fills the bracelet, starts the making, shortens it with a video and says
// so on its line.

#include "apps/autoplay/Autoplay.h"
#include "content/Content.h"
#include "content/game/GameScene.h"

#include "Scripts/DiyScData.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/PlayerData.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

PlayerData& Record() {
    return *GameDataManager::Instance->PlayerData();
}

TEST(AutoplayWorkshopTest, AfterAGameTheBotMakesABraceletFromItsStockAndShortensIt) {
    engine::testing::Harness h;
    ASSERT_TRUE(first_start::BootReturningPlayer(h));
    h.RunFor(0.5f);
    for (int32_t id : {0, 1, 2, 13, 14, 15}) Record().GetBallData(id, "")->currentNum = 2;
    autoplay::AutoplayOptions options;
    options.aim = false;
    options.doubleEvery = 0;
    options.economy = false;  // coins stay where the workshop alone leaves them
    options.screenshot = [&h](const std::string& moment) {
        engine::GameObject* managers = h.Find(content::board::kManagersPath);
        if (moment == "board-early" && managers)
            managers->GetComponent<GameOverManager>()->gameoverYPosition =
                content::BoardLayout::kFloorTop - 1.0f;
    };
    autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), options);
    ASSERT_EQ(run.stopped, "");
    ASSERT_EQ(run.games.size(), 1u);
    EXPECT_EQ(run.games[0].made, 1);
    EXPECT_THAT(autoplay::FormatGameLine(1, run.games[0]), testing::HasSubstr(" made 1 "));
    ASSERT_GE(Record().DiyScDatas.size(), 1u);
    const DiyScData& made = *Record().DiyScDatas[0];
    EXPECT_TRUE(made.isFinished);
    EXPECT_EQ(made.DiyBallObjects.size(), 12u);
    for (const auto& b : Record().BallDatas) EXPECT_EQ(b->currentNum, 0) << "bead " << b->id;
    EXPECT_EQ(Record().ballCoins, 1000) << "nothing bought";
}

}  // namespace
