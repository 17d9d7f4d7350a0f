// Holding the fill button pours the last game's score into the current bracelet, step by
// step, and the step after it is full unlocks it with a card.

#include "MenuPanelsFixture.h"

#include "content/panels/PanelPaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace panels = content::panels;

namespace {

using namespace menu_flow;

// Adds a listener to the menu fixture that collects the names of unlocked bracelets in order. The
// tests can then check which unlocks came and also that none came twice.
struct BraceletFillTest : MenuPanelsTest {
    std::vector<std::string> unlocked;

    void SetUp() override {
        MenuPanelsTest::SetUp();
        EventManager::Instance->AddListener<std::string, engine::Sprite*>(
            ProjectConst::OnSCUnlocked,
            engine::Delegate<void(std::string, engine::Sprite*)>(
                [this](std::string name, engine::Sprite*) { unlocked.push_back(name); }));
    }
    ScUnlockStatus& Status(const std::string& id) { return *Record().GetOrCreateUnlockStatus(id); }
    // Returns the raw bytes of the save file, enough to tell whether it was rewritten. A file that
    // cannot be opened gives an empty string.
    std::string SavedRecord() {
        std::ifstream in(h.dataDir() / "saveData/0/PlayerData", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(BraceletFillTest, StepsOfTenSpendTwentyFiveAsTenTenFiveAndTheFourthRestoresStart) {
    // Bracelet 2 starts with 0 experience and 25 points to spend. At 10 a step, the presses pour
    // 10 at 1.0 s, 10 at 1.5 s and the remaining 5 at 2.0 s.
    StartFilling("2", 0, 25);
    Panel()->fillAmountPerPress = 10;
    h.RunFor(2.1f);  // the score has counted up
    ASSERT_TRUE(h.IsVisible(kFillBtn));
    h.input().Press(CentreOf(kFillBtn));
    h.RunFor(0.95f);
    EXPECT_EQ(Status("2").CurrentExp, 0) << "nothing before a full second";
    EXPECT_EQ(Panel()->scRenderAnimator->currentStateName(), "Idle");
    h.RunFor(1.2f);  // past the steps at 1.0, 1.5 and 2.0 s
    EXPECT_EQ(Status("2").CurrentExp, 25);
    EXPECT_EQ(Panel()->scRenderAnimator->currentStateName(), UI_MainPanel::kBumpState)
        << "each step bumps the ring";
    EXPECT_EQ(h.TextOf(kPercent), PercentOf(25, "2"));
    EXPECT_FLOAT_EQ(Panel()->fillImage->fillAmount(), ShareOf(25, "2"));
    // The ring's fill value runs from -5.5 when empty to 5.0 when full, a span of 10.5. Half full
    // would be -5.5 + 5.25 = -0.25.
    EXPECT_FLOAT_EQ(FillValue(), -5.5f + 10.5f * ShareOf(25, "2"));
    EXPECT_TRUE(h.IsVisible(kFillBtn)) << "the step at 2.5 s has not come yet";
    // Now 2.6 s into the press, past the step at 2.5 s. That step finds no score left and swaps
    // the fill group for the start button.
    h.RunFor(0.45f);
    EXPECT_EQ(h.TextOf(kScore), "0");
    EXPECT_FALSE(Active(kFillGroup));
    EXPECT_TRUE(h.IsVisible(kStart));
    EXPECT_EQ(Record().lastPlayScore, 0);
    h.input().Release();
    h.RunFrames(2);
    EXPECT_EQ(Status("2").CurrentExp, 25);
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(BraceletFillTest, AStepSpendsOnlyWhatTheBraceletNeedsAndTheNextStepUnlocks) {
    const int32_t need = Bracelet("3").RequireExp;
    StartFilling("3", need - 5, 30);
    Panel()->fillAmountPerPress = 20;
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));
    EXPECT_EQ(Status("3").CurrentExp, need) << "the step takes the 5 still needed, not 20";
    EXPECT_EQ(h.TextOf(kPercent), "100.00%");
    auto* percent = h.Find(kPercent)->GetComponent<engine::ui::Text>();
    EXPECT_LE(percent->PreferredSize().x, percent->rectTransform()->size().x) << "on one line";
    EXPECT_FLOAT_EQ(FillValue(), 5.0f);
    EXPECT_FALSE(Status("3").Unlocked);
    EXPECT_EQ(Record().lastPlayScore, 25) << "saved on release";

    h.RunFor(0.6f);  // the first press's check ends: it would step again on a new press
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));  // the unlock step spends nothing
    EXPECT_EQ(unlocked, std::vector<std::string>{Bracelet("3").Name});
    EXPECT_TRUE(Status("3").Unlocked);
    EXPECT_EQ(Status("3").CurrentExp, need);
    EXPECT_EQ(Record().currentScId, "4");
    EXPECT_FLOAT_EQ(Record().currentScUnlockProgress, 0.0f);
    EXPECT_EQ(Record().lastPlayScore, 25);
    EXPECT_EQ(h.TextOf(kName), Bracelet("4").Name);
    EXPECT_FLOAT_EQ(FillValue(), -5.5f) << "bracelet 4 starts empty";
    EXPECT_FALSE(Active(kBar));
    EXPECT_EQ(Status("4").CurrentExp, 0);

    ASSERT_TRUE(h.IsVisible(kCard));
    EXPECT_EQ(h.TextOf(kCardName), Bracelet("3").Name);
    const engine::ui::Image* picture = h.Find(kCardPicture)->GetComponent<engine::ui::Image>();
    EXPECT_EQ(picture->sprite.get(), Bracelet("3").SCSprite);
    ASSERT_TRUE(h.Tap(kCollectBtn));
    EXPECT_EQ(h.Find(kCard), nullptr) << "collected";
    EXPECT_TRUE(h.IsVisible(kFillBtn)) << "25 left to pour into bracelet 4";
}

TEST_F(BraceletFillTest, ThePointsAStepDoesNotNeedAtAnUnlockPourIntoTheNextBracelet) {
    const int32_t need = Bracelet("2").RequireExp;
    StartFilling("2", need - 244, 1000);
    ASSERT_EQ(Panel()->fillAmountPerPress, 500);
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));
    EXPECT_EQ(Status("2").CurrentExp, need);
    EXPECT_EQ(Record().lastPlayScore, 756) << "244 spent, none lost";
    h.RunFor(0.6f);
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));
    ASSERT_TRUE(Status("2").Unlocked);
    EXPECT_EQ(Record().lastPlayScore, 756);
    ASSERT_TRUE(h.Tap(kCollectBtn));
    h.RunFor(0.6f);
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));
    EXPECT_EQ(Status("3").CurrentExp, 500);
    EXPECT_EQ(Record().lastPlayScore, 256);
}

TEST_F(BraceletFillTest, AFullBraceletWithNoScoreLeftWaitsAtAHundredPercent) {
    const int32_t need = Bracelet("1").RequireExp;
    StartFilling("1", need - 10, 10);
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.7f));
    EXPECT_EQ(Status("1").CurrentExp, need);
    EXPECT_FALSE(Status("1").Unlocked);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(h.IsVisible(kStart));
    ReopenMain();
    EXPECT_EQ(h.TextOf(kPercent), "100.00%");
    EXPECT_FLOAT_EQ(FillValue(), 5.0f);
}

TEST_F(BraceletFillTest, AnUnlockEndsTheHoldAndEachUnlockShowsItsOwnCard) {
    StartFilling("1", Bracelet("1").RequireExp - 10, 100000);
    h.RunFor(2.1f);
    h.input().Press(CentreOf(kFillBtn));
    h.RunFor(4.0f);  // steps at 1.0 (full) and 1.5 (unlock); held on well past them
    EXPECT_EQ(unlocked, std::vector<std::string>{Bracelet("1").Name});
    ASSERT_TRUE(h.IsVisible(kCard));
    EXPECT_EQ(Status("2").CurrentExp, 0) << "nothing drains behind the card";
    const int32_t left = Record().lastPlayScore;
    h.input().Release();
    h.RunFrames(2);
    EXPECT_EQ(Record().lastPlayScore, left);
    ASSERT_TRUE(h.Tap(kCollectBtn));

    // The next bracelet needs presses of its own, and its unlock brings its own card.
    const int32_t steps =
        (Bracelet("2").RequireExp + Panel()->fillAmountPerPress - 1) / Panel()->fillAmountPerPress;
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.1f + 0.5f * static_cast<float>(steps)));
    EXPECT_EQ(unlocked, (std::vector<std::string>{Bracelet("1").Name, Bracelet("2").Name}));
    ASSERT_TRUE(h.IsVisible(kCard));
    EXPECT_EQ(h.TextOf(kCardName), Bracelet("2").Name);
    EXPECT_EQ(Record().currentScId, "3");
}

TEST_F(BraceletFillTest, PressingAgainAtOnceKeepsThePaceOfOneStepAHalfSecond) {
    StartFilling("2", 0, 100000);
    Panel()->fillAmountPerPress = 10;
    h.RunFor(2.1f);
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.2f));  // one step, at 1.0 s
    h.input().Press(CentreOf(kFillBtn));          // again at once: the last check must not go on
    // The first press would have stepped again at 1.5 s, which is about 0.3 s into this one. If
    // its check lived on, the result would be 30 or more instead of 20.
    h.RunFor(1.2f);                               // one more step, 1.0 s into this press
    h.input().Release();
    h.RunFrames(2);
    EXPECT_EQ(Status("2").CurrentExp, 20);
}

TEST_F(BraceletFillTest, TwoUnlocksWhileTheCardIsOpenKeepTheFirstCard) {
    EventManager::Instance->EventTrigger<std::string, engine::Sprite*>(
        ProjectConst::OnSCUnlocked, Bracelet("1").Name, Bracelet("1").SCSprite);
    EventManager::Instance->EventTrigger<std::string, engine::Sprite*>(
        ProjectConst::OnSCUnlocked, Bracelet("2").Name, Bracelet("2").SCSprite);
    h.RunFrames(2);
    EXPECT_EQ(h.TextOf(kCardName), Bracelet("1").Name);
    EXPECT_EQ(h.Find(kCardPicture)->GetComponent<engine::ui::Image>()->sprite.get(),
              Bracelet("1").SCSprite);
    EXPECT_EQ(h.Find(panels::Layer(3))->transform()->childCount(), 1);
}

TEST_F(BraceletFillTest, ATapShorterThanASecondChangesNothingButSaves) {
    StartFilling("2", 40, 30);
    const std::string before = SavedRecord();
    Record().HighestScore = 321;  // changed in memory only, to see the save
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 0.6f));
    // Waits beyond the one-second mark of the press, when a check that outlived the release would
    // have poured its first step.
    h.RunFor(1.0f);
    EXPECT_EQ(Status("2").CurrentExp, 40);
    EXPECT_EQ(Record().lastPlayScore, 30);
    EXPECT_TRUE(h.IsVisible(kFillBtn));
    // Nothing was poured, so the changed high score is what makes the bytes differ, and it reaches
    // the file only through a save.
    EXPECT_NE(SavedRecord(), before) << "the release saved the record";
}

}  // namespace
