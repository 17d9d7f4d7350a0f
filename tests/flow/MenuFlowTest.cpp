// The whole loop as a player goes through it: start on the main panel, a board under the
// loading cover, a game that ends, the result over the menu, the score poured into the
// bracelet until the start button is back.

#include "MenuPanelsFixture.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GamePrefabs.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/SceneNames.h"
#include "content/game/GameScene.h"

#include <gmock/gmock.h>

namespace panels = content::panels;

namespace {

using namespace menu_flow;
using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::PoolManager;

const std::string kLoading = content::panels::kLoadingPanel;
const std::string kInGame = content::panels::kInGamePanel;

struct GameLoopTest : MenuPanelsTest {
    std::vector<float> progress;
    // Kept as a member so that TearDown removes the same delegate SetUp added. It captures `this`,
    // so it must not stay registered after the fixture is gone.
    engine::Delegate<void(float)> onProgress = [this](float p) { progress.push_back(p); };

    void SetUp() override {
        MenuPanelsTest::SetUp();
        EventManager::Instance->AddListener(GameConst::LoadingSceneProgress, onProgress);
    }
    void TearDown() override {
        EventManager::Instance->RemoveListener(GameConst::LoadingSceneProgress, onProgress);
    }

    /// A settled bead held above the line: the game ends three seconds later.
    void EndGameWith(int32_t score) {
        InGameRewardManager::Instance->InGameScore = score;
        Ball* bead =
            PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(BallType::ZISHIYING));
        bead->transform()->SetParent(h.Find(content::board::kBallsPath)->transform());
        bead->MoveTo({0.0f, 6.0f, 0.0f});
        bead->hasCollided = true;
    }
};

TEST_F(GameLoopTest, StartPlayLoseAndPourTheResultIntoTheBracelet) {
    ASSERT_TRUE(h.IsVisible(kStart));
    ASSERT_TRUE(h.Tap(kStart));
    EXPECT_TRUE(h.IsVisible(kLoading)) << "the cover is up while the board loads";
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kInGame) != nullptr; }, 3.0f));
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kGame);
    EXPECT_EQ(h.Find(kMain), nullptr);
    EXPECT_EQ(h.Find(kLoading), nullptr);
    EXPECT_FALSE(progress.empty());

    h.RunFor(0.5f);
    EndGameWith(57);
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kLoading) != nullptr; }, 4.0f));
    EXPECT_NE(h.Find(kInGame), nullptr) << "the board is covered, not yet gone";
    ASSERT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kMenu; }, 3.0f));
    h.RunFrames(2);
    EXPECT_EQ(h.Find(kLoading), nullptr);
    EXPECT_EQ(h.Find(kInGame), nullptr);
    ASSERT_NE(h.Find(kMain), nullptr);
    EXPECT_FLOAT_EQ(h.Find(kMain)->transform()->localPosition().z, 5000.0f);
    ASSERT_TRUE(h.IsVisible(kGameOver));
    EXPECT_EQ(Record().lastPlayScore, 57);
    EXPECT_EQ(Record().HighestScore, 57);

    h.RunFor(2.1f);
    EXPECT_EQ(h.TextOf(kGameOverScore), "57");
    EXPECT_EQ(h.TextOf(kScore), "57");
    EXPECT_FALSE(Active(kStart)) << "a score to spend first";
    ASSERT_TRUE(h.Tap(kNormalBtn));
    EXPECT_EQ(h.Find(kGameOver), nullptr);

    // All 57 go in at the first step (1.0 s); the step at 1.5 s finds nothing left.
    ASSERT_GE(Panel()->fillAmountPerPress, 57);
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.7f));
    EXPECT_EQ(Record().lastPlayScore, 0);
    EXPECT_EQ(Record().GetOrCreateUnlockStatus("1")->CurrentExp, 57);
    EXPECT_EQ(h.TextOf(kPercent), PercentOf(57, "1"));
    EXPECT_TRUE(Active(kStart));
    EXPECT_FALSE(Active(kFillGroup));
}

TEST_F(GameLoopTest, QuittingMidGameComesBackToTheMenuWithNothingRecorded) {
    ASSERT_TRUE(h.Tap(kStart));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kInGame) != nullptr; }, 3.0f));
    h.RunFor(0.5f);
    InGameRewardManager::Instance->InGameScore = 40;
    ASSERT_TRUE(h.Tap(panels::Path(kInGame, panels::in_game::kBackBtn)));
    ASSERT_TRUE(h.Tap(panels::Path(kInGame, panels::in_game::kBackPopup, panels::in_game::kCard,
                                   panels::in_game::kYesBtn)));
    ASSERT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kMenu; }, 3.0f));
    h.RunFor(0.5f);
    EXPECT_TRUE(h.IsVisible(kStart));
    EXPECT_EQ(h.Find(kGameOver), nullptr);
    EXPECT_EQ(Record().lastPlayScore, 0);
    EXPECT_EQ(Record().HighestScore, 0);
}

}  // namespace
