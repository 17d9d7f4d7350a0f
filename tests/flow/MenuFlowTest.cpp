// From the menu into a game and back, as a player does it.

#include "content/Content.h"
#include "content/game/GamePrefabs.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"

#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuFlowTest, TheStartButtonBeginsAGameAndTheMenuShowsItsScoreAfterwards) {
    engine::testing::Harness h;
    content::RegisterScenes(h.engine().scenes());
    h.LoadScene(content::kBootScene);
    h.RunFor(0.5f);
    ASSERT_EQ(h.engine().scenes().active().name(), "03Menu");
    // Start is the main panel's button; it begins a game behind a loading cover.
    const engine::Prefab cover{"UI_LoadingPanel", [](engine::GameObject& go) {
                                   go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                               }};
    UI_LogicalManager& panels = *UI_LogicalManager::Instance;
    if (!panels.UI_LoadingPanel) panels.UI_LoadingPanel = &cover;
    ASSERT_TRUE(h.Tap("GameRoot/Canvas/layer02/UI_MainPanel/startGameBtn"));
    h.RunFor(0.5f);
    ASSERT_EQ(h.engine().scenes().active().name(), "02Game");

    // End it: a settled bead held above the line for three seconds.
    InGameRewardManager::Instance->InGameScore = 7;
    Ball* bead = VeskStudio::Frame::_02_Manager::PoolManager::Instance->GetGameObject<Ball>(
        content::BallPrefab(BallType::ZISHIYING));
    bead->transform()->SetParent(h.Find("Board/Balls")->transform());
    bead->MoveTo({0.0f, 6.0f, 0.0f});
    bead->hasCollided = true;
    h.RunFor(4.0f);
    EXPECT_EQ(h.engine().scenes().active().name(), "03Menu");
    EXPECT_EQ(h.TextOf("MenuCanvas/LastScore"), "上局得分 7");
    VeskStudio::Frame::_02_Manager::UIManager::Instance->HidePanel(&cover);
}

}  // namespace
