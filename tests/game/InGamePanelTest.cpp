// The in-game panel over the real board: score counting, the next-bead preview, the merge
// progress bar, the booster badges and the bottom strip's height.

#include "BoardFixture.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_InGamePanel.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/FirstStart.h"

namespace panels = content::panels;

namespace gametest {
namespace {

const std::string kPanel = content::panels::kInGamePanel;
const std::string kScore =
    panels::Path(kPanel, panels::in_game::kScorePanel, panels::in_game::kJiFenText);

// Drives the panel the way the game does, by triggering events, and reads the outcome from the
// panel's fields and the visible text. The base SetUp has to run first, because the panel is
// looked up in the scene it prepares.
class InGamePanelTest : public BoardTest {
  protected:
    UI_InGamePanel* panel = nullptr;
    void SetUp() override {
        BoardTest::SetUp();
        panel = h.Find(kPanel)->GetComponent<UI_InGamePanel>();
        ASSERT_NE(panel, nullptr);
    }
    // Takes the new total, not the points gained: Score(3) after a total of 1 is a step of two.
    void Score(int32_t total) {
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, total);
    }
    // Each call counts as one merge towards the progress bar.
    void Merge() {
        // A kind with no template: only the listeners that count merges react.
        EventManager::Instance->EventTrigger<BallType, glm::vec3>(
            ProjectConst::OnNewBallSpawnAfterMerge, static_cast<BallType>(13), glm::vec3(0.0f));
    }
    float Fill() { return panel->fillImage->fillAmount(); }
};

TEST_F(InGamePanelTest, StartsWithZeroTheBestScoreAndAnEmptyBar) {
    EXPECT_EQ(h.TextOf(kScore), "0");
    EXPECT_EQ(h.TextOf(panels::Path(kPanel, panels::in_game::kScorePanel,
                                    panels::in_game::kHighestScoreText)),
              "最高分: 0");
    EXPECT_EQ(h.Find(kScore)->tag, "ScoreBoard");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(h.Find(panels::Path(kPanel, panels::in_game::kBackPopup))->activeSelf());
    EXPECT_FALSE(h.Find(panels::Path(kPanel, panels::in_game::kAcc002Cover))->activeSelf());
    EXPECT_TRUE(h.IsVisible(
        panels::Path(kPanel, panels::in_game::kNextPanel, panels::in_game::kNextBallSprite)))
        << "the first bead shows before the first release";
    EXPECT_EQ(panel->acc002PlacementId, std::optional<std::string>("b64a0c1002"));
}

// The cases form a chain played on a single panel, so each from must equal the to before it.
struct ScoreCase {
    int32_t from, to;
    std::string atOnce;  ///< the text in the frame of the update (a count starts next frame)
    std::string after;
};

TEST_F(InGamePanelTest, AStepOfOneShowsAtOnceAndLargerStepsCountOverOneSecondInPlainDigits) {
    const std::vector<ScoreCase> cases{
        {0, 1, "1", "1"},
        {1, 3, "1", "3"},
        {3, 1003, "3", "1003"},
        {1003, 1004, "1004", "1004"},
        {1004, 2504, "1004", "2504"},
    };
    for (const ScoreCase& c : cases) {
        ASSERT_EQ(panel->lastValue, c.from);
        Score(c.to);
        EXPECT_EQ(h.TextOf(kScore), c.atOnce) << c.from << " -> " << c.to;
        h.RunFor(0.5f);
        if (c.to - c.from >= 1000) {
            const std::string mid = h.TextOf(kScore);
            EXPECT_NE(mid, c.atOnce) << "counting";
            EXPECT_NE(mid, c.after) << "still counting halfway";
        }
        h.RunFor(0.55f);
        EXPECT_EQ(h.TextOf(kScore), c.after) << c.from << " -> " << c.to;
        EXPECT_EQ(panel->lastValue, c.to);
    }
}

// The second update arrives 0.3 s into the count to 40. If that count went on writing after the
// step of one, it would leave 40 on the display; the 1.2 s wait is long enough for it to have
// ended.
TEST_F(InGamePanelTest, AStepOfOneDuringACountEndsOnTheNewTotal) {
    Score(40);
    h.RunFor(0.3f);
    Score(41);
    h.RunFor(1.2f);
    EXPECT_EQ(h.TextOf(kScore), "41");
}

TEST_F(InGamePanelTest, TheNextBeadPopsFromMostOfItsSizeTo1Point2Over03Seconds) {
    engine::Sprite* sprite = content::BallTemplates()[2].ballSprite;
    EventManager::Instance->EventTrigger<engine::Sprite*>(ProjectConst::OnNextBallPreview, sprite);
    engine::Transform* t = panel->nextBallSprite->transform();
    EXPECT_TRUE(panel->nextBallSprite->gameObject()->activeSelf());
    EXPECT_EQ(panel->nextBallSprite->sprite.get(), sprite);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.2f * UI_InGamePanel::kPreviewPopFrom)
        << "seen on the frame it changes";
    h.RunFor(0.15f);
    EXPECT_GT(t->localScale().x, 1.2f * UI_InGamePanel::kPreviewPopFrom);
    h.RunFor(0.2f);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.2f);
}

TEST_F(InGamePanelTest, TheBarFillsPerMergeAndEmptiesAtOnceOnTheEightieth) {
    ASSERT_EQ(panel->maxFillNumber, 80);
    for (int i = 0; i < 79; ++i) Merge();
    h.RunFor(0.35f);
    EXPECT_NEAR(Fill(), 79.0f / 80.0f, 1e-4f);
    EXPECT_EQ(h.Find(panels::kProgressBarRewardPanel), nullptr);
    Merge();
    EXPECT_NE(h.Find(panels::kProgressBarRewardPanel), nullptr) << "the reward pops up";
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "no animation";
    EXPECT_EQ(panel->currentFillCounter, 0);
    h.RunFor(0.35f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "no running fill brings it back";
}

TEST_F(InGamePanelTest, AFullBarOpensTheRewardPanelOnceWhileItStaysOpen) {
    int built = 0;
    engine::Prefab reward{panels::kProgressBarRewardPanelName,
                          [&built](engine::GameObject&) { ++built; }};
    const engine::Prefab* real = UI_LogicalManager::Instance->UI_ProgressBarRewardPanel;
    UI_LogicalManager::Instance->UI_ProgressBarRewardPanel = &reward;
    for (int i = 0; i < 80; ++i) Merge();
    EXPECT_NE(h.Find(panels::kProgressBarRewardPanel), nullptr);
    for (int i = 0; i < 80; ++i) Merge();
    EXPECT_EQ(built, 1) << "an open panel is not opened again";
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    UIManager::Instance->HidePanel(&reward);
    UI_LogicalManager::Instance->UI_ProgressBarRewardPanel = real;
}

// The two badges exclude each other: when ad is true, number is empty.
struct BadgeCase {
    int32_t count;
    bool ad;
    std::string number;  ///< empty: the count badge is hidden
};

TEST_F(InGamePanelTest, EachBoosterShowsItsCountOrTheVideoBadge) {
    const std::vector<BadgeCase> cases{
        {0, true, ""}, {1, false, "1"}, {12, false, "12"}, {-3, true, ""}};
    auto record = GameDataManager::Instance->GetPlayerData();
    for (const BadgeCase& c : cases) {
        record->booster001 = c.count;
        record->booster002 = c.count;
        record->booster003 = c.count;
        EventManager::Instance->EventTrigger<>(ProjectConst::UpdateBoosterNumber);
        h.RunFrames(1);
        for (const BoosterIds::BoosterRow& booster : BoosterIds::Rows()) {
            const char* button = booster.buttonName;
            const std::string base = panels::Path(kPanel, panels::in_game::kBottomArea, button);
            EXPECT_EQ(h.IsVisible(panels::Path(base, panels::in_game::kAdBadge)), c.ad)
                << button << " at " << c.count;
            const std::string number = panels::Path(base, panels::in_game::kNumberBadge);
            EXPECT_EQ(h.IsVisible(number), !c.number.empty()) << button << " at " << c.count;
            if (!c.number.empty()) {
                EXPECT_EQ(h.TextOf(number), c.number);
            }
        }
    }
}

TEST(InGamePanelStrip, TheBottomStripGrowsByTheAirUnderTheBoardOnATallerScreen) {
    struct Case {
        int w, h;
        float height;
    };
    // A taller screen shows the board with half its extra height below: the strip takes it;
    // a wider one keeps the reference layout whole and the strip as it is.
    for (Case c : {Case{1080, 1920, 225.0f}, Case{1080, 2400, 225.0f + (2400.0f - 1920.0f) / 2.0f},
                   Case{1200, 1600, 225.0f}}) {
        engine::testing::Harness h;
        engine::Screen::SetSize(c.w, c.h);
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        UIManager::Instance->ShowPanel(UI_LogicalManager::Instance->GetInGamePanel(),
                                       PanelDisplayLayer::layer02, false);
        h.RunFrames(2);
        auto* strip = dynamic_cast<engine::ui::RectTransform*>(
            h.Find(panels::Path(kPanel, panels::in_game::kBottomArea))->transform());
        EXPECT_NEAR(strip->sizeDelta().y, c.height, 1e-3f) << c.w << " x " << c.h;
        engine::Screen::SetSize(1080, 1920);
    }
}

}  // namespace
}  // namespace gametest
