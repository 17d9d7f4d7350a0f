// The game-over panel over the menu: its two counters, what it writes into the record,
// and its two ways out (take the result, or double it with a video).

#include "MenuPanelsFixture.h"

#include "content/boot/SdkSettings.h"

#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "content/panels/PanelPaths.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace panels = content::panels;

namespace {

using namespace menu_flow;
using VeskStudio::Frame::_02_Manager::SDKConst;

// One row of the score table: the record before the game, the score the game ends with, and the
// best score expected afterwards, which is the larger of bestBefore and score.
struct ResultCase {
    int32_t bestBefore;
    // What an earlier game left in lastPlayScore. It must not be added to the new score: 40 before
    // and 150 scored leave 150, not 190.
    int32_t unspentBefore;
    int32_t score;
    int32_t bestAfter;
};

class GameOverResultTest : public MenuPanelsTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(GameOverResultTest, CountsTheScoreAndTheOldBestAndRecordsBoth) {
    const ResultCase& c = GetParam();
    Record().HighestScore = c.bestBefore;
    Record().lastPlayScore = c.unspentBefore;
    EndGameWith(c.score);
    ASSERT_TRUE(h.IsVisible(kGameOver));
    h.RunFor(2.1f);
    EXPECT_EQ(h.TextOf(kGameOverScore), std::to_string(c.score));
    EXPECT_EQ(h.TextOf(kGameOverBest), std::to_string(c.bestBefore)) << "the best before this game";
    EXPECT_EQ(Record().HighestScore, c.bestAfter);
    EXPECT_EQ(Record().lastPlayScore, c.score) << "replaces an unspent score";
    EXPECT_EQ(h.TextOf(kScore), std::to_string(c.score)) << "the main panel counts it too";
    EXPECT_EQ(h.IsVisible(panels::Path(kGameOver, panels::game_over::kCard,
                                       panels::game_over::kNewRecordMark)),
              c.score > c.bestBefore)
        << "新纪录！ only for a new best";
}

// The rows cover a beaten best, a best that stands while an unspent score is replaced, and a first
// game on an empty record.
INSTANTIATE_TEST_SUITE_P(Scores, GameOverResultTest,
                         testing::Values(ResultCase{100, 0, 150, 150},
                                         ResultCase{200, 40, 150, 200}, ResultCase{0, 0, 57, 57}));

TEST_F(MenuPanelsTest, ASecondGameOverWhileTheResultIsOpenChangesNothing) {
    EndGameWith(57);
    h.RunFor(2.1f);
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, 999);
    h.RunFor(2.1f);
    EXPECT_EQ(h.TextOf(kGameOverScore), "57");
    EXPECT_EQ(Record().lastPlayScore, 57);
    EXPECT_EQ(Record().HighestScore, 57);
    EXPECT_EQ(h.Find(panels::Layer(3))->transform()->childCount(), 1);
}

TEST_F(MenuPanelsTest, TakingTheResultClosesThePanelAndLeavesTheScoreToSpend) {
    EndGameWith(57);
    // Shorter than the 2.1 s used where the counters are read, so the result is taken without
    // waiting for them.
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Tap(kNormalBtn));
    EXPECT_EQ(h.Find(kGameOver), nullptr);
    h.RunFor(2.1f);
    EXPECT_EQ(h.TextOf(kScore), "57");
    EXPECT_TRUE(h.IsVisible(kFillBtn));
    EXPECT_EQ(Record().lastPlayScore, 57);
}

TEST_F(MenuPanelsTest, TheDoubleButtonPulses) {
    EndGameWith(57);
    engine::Transform* button = h.Find(kDoubleBtn)->transform();
    // Two samples half a second apart catch the peak of the pulse and its return to normal size.
    h.RunFor(0.5f);
    EXPECT_NEAR(button->localScale().x, 1.1f, 0.02f);
    h.RunFor(0.5f);
    EXPECT_NEAR(button->localScale().x, 1.0f, 0.02f);
}

TEST_F(MenuPanelsTest, DoublingWithNoVideoReadyLeavesThePanelAndTheRecord) {
    EndGameWith(57);
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Tap(kDoubleBtn));
    h.RunFor(2.0f);
    EXPECT_TRUE(h.IsVisible(kGameOver));
    EXPECT_EQ(Record().lastPlayScore, 57);
    EXPECT_EQ(h.TextOf(content::panels::kTipsText), "广告正在加载中。。。");
}

struct DoublingTest : MenuPanelsTest {
    void SetUp() override {
        // Has to come before the base SetUp, which boots the game and with it the ad SDK that
        // these settings are for.
        content::WriteInstantAdSettings(h.dataDir());  // the ad network pays at once
        MenuPanelsTest::SetUp();  // a returning player: the ad SDK started at boot
        h.RunFrames(2);
    }
};

TEST_F(DoublingTest, APaidVideoDoublesTheScoreASecondLaterAndClosesTheResult) {
    // Negative means not paid yet; game time is never below zero, so the wait below can test for
    // zero or more.
    float paidAt = -1.0f;
    EventManager::Instance->AddListener<std::string>(
        SDKConst::OnRewardVedioReward, engine::Delegate<void(std::string)>([&paidAt](std::string) {
            paidAt = engine::Time::time();
        }));
    // 80 lies between 57 and 114, so a doubled score that leaked into the best would show as 114.
    Record().HighestScore = 80;
    EndGameWith(57);
    h.RunFor(2.1f);
    ASSERT_EQ(h.TextOf(kScore), "57");
    ASSERT_TRUE(h.Tap(kDoubleBtn));
    ASSERT_TRUE(h.RunUntil([&] { return paidAt >= 0.0f; }, 3.0f));
    // RunUntil stops once the payout is seen, so 0.9 s and then 0.2 s more put one check on each
    // side of the one-second delay.
    h.RunFor(0.9f);
    EXPECT_EQ(Record().lastPlayScore, 57) << "not before a second has passed";
    EXPECT_NE(h.Find(kGameOver), nullptr);
    h.RunFor(0.2f);
    EXPECT_EQ(Record().lastPlayScore, 114);
    EXPECT_EQ(Record().HighestScore, 80) << "the best score is not doubled";
    EXPECT_EQ(h.Find(kGameOver), nullptr);
    // Lets the main panel count up to 114 and leaves time for a second doubling, which would give
    // 228.
    h.RunFor(2.1f);
    EXPECT_EQ(h.TextOf(kScore), "114");
    EXPECT_EQ(Record().lastPlayScore, 114) << "doubled once";
}

TEST_F(DoublingTest, AVideoPaidForAnotherPlacementDoublesNothing) {
    EndGameWith(57);
    EventManager::Instance->EventTrigger<std::string>(SDKConst::OnRewardVedioReward, "b64a0c1001");
    // Longer than the one-second delay of a real doubling, so a late one would be caught too.
    h.RunFor(1.5f);
    EXPECT_EQ(Record().lastPlayScore, 57);
    EXPECT_NE(h.Find(kGameOver), nullptr);
}

}  // namespace

namespace {

using namespace menu_flow;

TEST_F(MenuPanelsTest, WithoutTheirTemplatesGameOverAndUnlockOpenNothing) {
    const engine::Prefab* result = Registry().UI_GameOverPanel;
    const engine::Prefab* card = Registry().UI_SCCardPanel;
    Registry().UI_GameOverPanel = nullptr;
    Registry().UI_SCCardPanel = nullptr;
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, 57);
    EventManager::Instance->EventTrigger<std::string, engine::Sprite*>(ProjectConst::OnSCUnlocked,
                                                                       "x", nullptr);
    h.RunFrames(2);
    Registry().UI_GameOverPanel = result;
    Registry().UI_SCCardPanel = card;
    EXPECT_EQ(h.Find(panels::Layer(3))->transform()->childCount(), 0);
    EXPECT_EQ(Record().lastPlayScore, 0) << "no result panel, no result recorded";
    for (const engine::LogRecord& r : h.log().Records())
        EXPECT_NE(r.level, engine::LogLevel::Error) << r.message;
}

}  // namespace
