// What a player sees over the board: the next bead from the start and on every drop frame,
// the score in plain digits, the merge bar's reward pop-up every 80 merges that holds the
// board still, closes with the game and leaves its toast clear of the pile.

#include "ScreenRects.h"

#include "content/Content.h"
#include "content/boot/SdkSettings.h"
#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_InGamePanel.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace VeskStudio::Frame::_02_Manager;
using namespace screen_rects;
namespace panels = content::panels;

const std::string kPanel = panels::kInGamePanel;
const std::string kScorePanel = panels::Path(kPanel, panels::in_game::kScorePanel);
const std::string kScore = panels::Path(kScorePanel, panels::in_game::kJiFenText);
const std::string kNext =
    panels::Path(kPanel, panels::in_game::kNextPanel, panels::in_game::kNextBallSprite);
const std::string kReward = panels::kProgressBarRewardPanel;
const std::string kTip = panels::kTips;

struct BoardLookTest : testing::Test {
    engine::testing::Harness h;

    void SetUp() override {
        content::WriteInstantAdSettings(h.dataDir());  // the ad network pays at once
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
    }
    void StartGame() {
        ASSERT_TRUE(h.Tap(panels::Path(panels::kMainPanel, panels::main::kStartGameBtn)));
        ASSERT_TRUE(h.RunUntil([&] { return h.Find(kPanel) != nullptr; }, 2.0f));
        h.RunFrames(2);
    }
    UI_InGamePanel* Panel() { return h.Find(kPanel)->GetComponent<UI_InGamePanel>(); }
    BallManager& Balls() {
        return *h.Find(content::board::kManagersPath)->GetComponent<BallManager>();
    }
    engine::Sprite* NextSprite() {
        return Balls().ballPrefabs[static_cast<size_t>(Balls().nextBallIndex)].ballSprite;
    }
    /// What the 下一个 box shows: its picture, or null when nothing can be seen there.
    const engine::Sprite* PreviewShown() {
        engine::GameObject* go = h.Find(kNext);
        if (!go || !go->activeInHierarchy()) return nullptr;
        // Below two thirds of its resting size the picture reads as an empty box.
        if (go->transform()->localScale().x < UI_InGamePanel::kPreviewScale * 0.66f) return nullptr;
        return go->GetComponent<engine::ui::Image>()->sprite.get();
    }
    void Merge() {
        EventManager::Instance->EventTrigger<BallType, glm::vec3>(
            ProjectConst::OnNewBallSpawnAfterMerge, static_cast<BallType>(13), glm::vec3(0.0f));
    }
    float ScreenY(float worldY) {
        return engine::Camera::Main()->WorldToScreenPoint({0.0f, worldY, 0.0f}).y;
    }
};

TEST_F(BoardLookTest, TheNextBeadShowsFromTheStartAndOnEveryDropFrame) {
    StartGame();
    EXPECT_EQ(PreviewShown(), NextSprite()) << "before the first drop";
    for (int drop = 0; drop < 4; ++drop) {
        const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(
            {-2.0f + drop, content::BoardLayout::kSpawnY - 1.0f, 0.0f});
        h.input().Press({at.x, at.y});
        h.RunFrames(2);
        h.input().Release();
        h.RunFrames(1);  // the drop frame
        EXPECT_EQ(PreviewShown(), NextSprite()) << "drop " << drop << ", on its frame";
        for (int frame = 0; frame < 12; ++frame) {
            h.RunFrames(1);
            EXPECT_EQ(PreviewShown(), NextSprite()) << "drop " << drop << ", frame " << frame;
        }
        h.RunFor(0.3f);
    }
}

TEST_F(BoardLookTest, TheScoreCountsInPlainDigitsAsItIsWrittenAfterASingleStep) {
    StartGame();
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, 1325);
    h.RunFor(0.5f);
    const std::string counting = h.TextOf(kScore);
    EXPECT_EQ(counting.find(','), std::string::npos) << counting;
    h.RunFor(0.6f);
    EXPECT_EQ(h.TextOf(kScore), "1325");
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, 1326);
    EXPECT_EQ(h.TextOf(kScore), "1326");
}

TEST_F(BoardLookTest, EightyMergesOpenTheRewardAndTheBoardStandsStillUnderIt) {
    StartGame();
    ASSERT_EQ(Panel()->maxFillNumber, 80) << "the authored value";
    Ball* bead = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(BallType::YU));
    bead->transform()->SetParent(h.Find(content::board::kBallsPath)->transform());
    bead->MoveTo({0.0f, 3.0f, 0.0f});
    bead->EnablePhysics();
    for (int i = 0; i < 79; ++i) Merge();
    EXPECT_EQ(h.Find(kReward), nullptr);
    Merge();
    ASSERT_NE(h.Find(kReward), nullptr);
    h.RunFrames(1);
    const float y = bead->transform()->position().y;
    const float gameTime = engine::Time::time();
    h.RunFor(1.5f);
    EXPECT_FLOAT_EQ(bead->transform()->position().y, y) << "nothing falls under the pop-up";
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime);
    EXPECT_NEAR(h.Find(panels::bar_reward::kPopUp)->transform()->localScale().x, 1.0f, 1e-3f)
        << "the pop-up itself opens";

    ASSERT_TRUE(h.Tap(panels::bar_reward::kCloseBtn));
    EXPECT_EQ(h.Find(kReward), nullptr);
    h.RunFor(0.3f);
    EXPECT_LT(bead->transform()->position().y, y - 0.1f) << "the board runs again";
}

struct ToastShape {
    int width, height;
};

struct RewardsToastTest : BoardLookTest, testing::WithParamInterface<ToastShape> {
    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        BoardLookTest::SetUp();
    }
    void TearDown() override { engine::Screen::SetSize(1080, 1920); }
    /// The cat on the jar's rim, as the board camera draws it (its picture is two units square).
    engine::ui::Rect CatOnScreen() {
        const glm::vec3 at = h.Find(panels::Path(content::board::kBoard, content::board::kCat))
                                 ->transform()
                                 ->position();
        const engine::Camera* camera = engine::Camera::Main();
        const glm::vec3 low = camera->WorldToScreenPoint(at - glm::vec3(1.0f, 1.0f, 0.0f));
        const glm::vec3 high = camera->WorldToScreenPoint(at + glm::vec3(1.0f, 1.0f, 0.0f));
        return {{low.x, low.y}, {high.x, high.y}};
    }
};

TEST_P(RewardsToastTest, TheRewardsToastRestsBetweenTheHudAndTheGameOverLineClearOfTheCat) {
    StartGame();
    for (int i = 0; i < 80; ++i) Merge();
    ASSERT_NE(h.Find(kReward), nullptr);
    h.RunFor(0.6f);
    ASSERT_TRUE(h.Tap(panels::bar_reward::kClaimBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kReward) == nullptr; }, 5.0f));
    EXPECT_EQ(h.TextOf(panels::kTipsText), "成功领取奖励");
    h.RunFor(0.5f);  // the tip at rest
    const engine::ui::Rect tip = RectOf(h, kTip);
    EXPECT_GT(tip.min.y, ScreenY(content::BoardLayout::kGameOverLineY))
        << "above the line, clear of the pile: " << Describe(tip);
    EXPECT_LT(tip.max.y, RectOf(h, kScorePanel).min.y) << "under the HUD";
    EXPECT_FALSE(Overlap(tip, CatOnScreen()))
        << "the tip " << Describe(tip) << " over the cat " << Describe(CatOnScreen());
}

INSTANTIATE_TEST_SUITE_P(Shapes, RewardsToastTest,
                         testing::Values(ToastShape{1080, 1920}, ToastShape{1080, 2340},
                                         ToastShape{1440, 1920}),
                         [](const testing::TestParamInfo<ToastShape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

struct GameEndCase {
    const char* name;
    bool quit;  ///< the player gives up through 返回 (else the line ends the game)
};

struct RewardAcrossGamesTest : BoardLookTest, testing::WithParamInterface<GameEndCase> {
    void BackToStart() {
        if (h.Find(panels::kGameOverPanel)) {
            ASSERT_TRUE(h.Tap(panels::Path(panels::kGameOverPanel, panels::game_over::kCard,
                                           panels::kNormalBtn)));
        }
        h.RunFor(2.5f);
        if (h.IsVisible(panels::Path(panels::kMainPanel, panels::main::kFillSCObj))) {
            // The result's score waits to be poured: pour it, the start button comes back.
            ASSERT_TRUE(h.PressAndHold(
                panels::Path(panels::kMainPanel, panels::main::kFillSCObj, panels::main::kFillBtn),
                3.0f));
            h.RunFor(0.5f);
        }
    }
    bool OnMenu() { return h.engine().scenes().active().name() == "03Menu" && !h.Find(kPanel); }
};

TEST_P(RewardAcrossGamesTest, ThePopUpClosesWithTheGameAndTheNextEightiethMergeOpensAFreshOne) {
    StartGame();
    Ball* bead = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(BallType::YU));
    bead->transform()->SetParent(h.Find(content::board::kBallsPath)->transform());
    bead->MoveTo({0.0f, 0.0f, 0.0f});
    bead->EnablePhysics();
    h.RunFor(1.0f);  // landed
    for (int i = 0; i < 80; ++i) Merge();
    ASSERT_NE(h.Find(kReward), nullptr);
    if (GetParam().quit) {
        Panel()->OnYesBtnClicked();
        EXPECT_EQ(h.Find(kReward), nullptr) << "closed with the game";
    } else {
        // Every bead now counts as over the line: the rule waits while the pop-up is up.
        h.Find(content::board::kManagersPath)->GetComponent<GameOverManager>()->gameoverYPosition =
            -50.0f;
        h.RunFor(5.0f);
        EXPECT_FALSE(OnMenu()) << "the line cannot end the game under the pop-up";
        ASSERT_TRUE(h.Tap(panels::bar_reward::kCloseBtn));
    }
    ASSERT_TRUE(h.RunUntil([&] { return OnMenu(); }, 6.0f));
    EXPECT_EQ(h.Find(kReward), nullptr) << "not over the menu";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    BackToStart();
    StartGame();
    EXPECT_EQ(h.Find(kReward), nullptr) << "not over the next board";
    for (int i = 0; i < 79; ++i) Merge();
    EXPECT_EQ(h.Find(kReward), nullptr);
    Merge();
    EXPECT_NE(h.Find(kReward), nullptr) << "a fresh pop-up";
}

INSTANTIATE_TEST_SUITE_P(Ends, RewardAcrossGamesTest,
                         testing::Values(GameEndCase{"GameOver", false}, GameEndCase{"Quit", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
