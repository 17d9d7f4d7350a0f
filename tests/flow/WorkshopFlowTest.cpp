// The bracelet workshop as a player meets it: the stock rows, adding and buying beads,
// swapping and clearing them, making a bracelet over time that runs on while the game is
// closed, shortening it with a video, and the popup of a finished bracelet.

#include "WorkshopFixture.h"

#include "content/boot/SdkSettings.h"

#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/Managers/BallSwitchManager.h"
#include "content/panels/PanelPaths.h"
#include "engine/time/Clock.h"

#include <unistd.h>

#include <filesystem>
#include <set>

namespace panels = content::panels;

namespace {

using namespace workshop_flow;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;

TEST_F(WorkshopTest, TheWorkshopButtonOpensTheWorkshopOverTheMenuWithOneRowPerBead) {
    OpenWorkshop();
    EXPECT_TRUE(h.IsVisible(kGF));
    EXPECT_EQ(GF()->transform()->localPosition().z, 4000.0f);
    EXPECT_EQ(GF()->generatedUIBallLeftItems.size(), 16u);
    EXPECT_EQ(h.TextOf(workshop::kCoinText), "1000");
    EXPECT_EQ(Record().DiyScDatas.size(), 1u) << "an empty bracelet on the desk";
    EXPECT_TRUE(Desk().isUnderWork);
    EXPECT_EQ(Record().BallDatas.size(), 16u) << "every bead kind gets a stock entry";
    EXPECT_FALSE(h.IsVisible(kPopup));
    CloseWorkshop();
    EXPECT_TRUE(h.IsVisible(menu_flow::kStart));
}

TEST_F(WorkshopTest, AStockOfThreeCountsDownToTheBuyCaptionAndFillsSlotsInOrder) {
    SetStock(2, 3);
    OpenWorkshop();
    UI_BallLeftItem* row = Row(2);
    EXPECT_EQ(row->ballleftText->text(), "剩: 3");
    EXPECT_TRUE(row->addBtnTextObject->activeSelf());
    EXPECT_FALSE(row->buyPriceTextObject->activeSelf());

    TapAdd(2);
    EXPECT_EQ(row->ballleftText->text(), "剩: 2");
    EXPECT_EQ(Stock(2), 2);
    UI_BallForDiy* first = GF()->BallInSlot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 2);
    h.RunFor(0.3f);
    EXPECT_NEAR(first->transform()->localScale().x, 60.0f, 0.01f) << "grown in 0.25 s";

    TapAdd(2);
    TapAdd(2);
    EXPECT_EQ(row->ballleftText->text(), "剩: 0");
    h.RunFor(0.8f);  // the buy caption comes once the finger has been off for a moment
    EXPECT_FALSE(row->addBtnTextObject->activeSelf());
    EXPECT_TRUE(row->buyPriceTextObject->activeSelf());
    EXPECT_EQ(row->buyPriceTextObject->GetComponent<engine::ui::Text>()->text(), "5000 购买");
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{2, 2, 2}));
    ExpectIndexIsSlot(Desk());
    EXPECT_EQ(Record().ballCoins, 1000) << "nothing bought";
}

TEST_F(WorkshopTest, BuyingFromAnEmptyRowPlacesTheBeadAndTakesTheCoinsNotTheStock) {
    GameDataManager::Instance->AddBallCoinNum(11000);
    OpenWorkshop();
    TapAdd(1);
    EXPECT_EQ(Record().ballCoins, 7000);
    EXPECT_EQ(h.TextOf(workshop::kCoinText), "7000");
    EXPECT_EQ(Stock(1), 0);
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{1}));
    EXPECT_EQ(Row(1)->ballleftText->text(), "剩: 0");
}

TEST_F(WorkshopTest, RowsOutsideTheListsViewKeepTheirPartsOffUntilScrolledIn) {
    SetStock(15, 4);
    OpenWorkshop();
    EXPECT_TRUE(Row(0)->addBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Row(15)->addBtn->gameObject()->activeInHierarchy())
        << "the last row is below the view";
    for (int i = 0; i < 4 && !Row(15)->addBtn->gameObject()->activeInHierarchy(); ++i) {
        ASSERT_TRUE(h.Drag(workshop::kStockList, {0.0f, 900.0f}, 12));
        h.RunFor(1.0f);
    }
    EXPECT_TRUE(Row(15)->addBtn->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Row(0)->addBtn->gameObject()->activeInHierarchy()) << "the first row scrolled out";
    TapAdd(15);
    EXPECT_EQ(Row(15)->ballleftText->text(), "剩: 3");
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{15}));
}

TEST_F(WorkshopTest, AReopenedWorkshopsRowsComeBackFromThePoolAndTakeTaps) {
    SetStock(2, 3);
    OpenWorkshop();
    const auto parked = GF()->generatedUIBallLeftItems;
    CloseWorkshop();
    OpenWorkshop();
    std::set<const UI_BallLeftItem*> reopened;
    for (const auto& row : GF()->generatedUIBallLeftItems) reopened.insert(row.Get());
    for (const auto& row : parked)
        EXPECT_TRUE(row && reopened.count(row.Get())) << "parked on closing, not built again";
    TapAdd(2);
    EXPECT_EQ(Row(2)->ballleftText->text(), "剩: 2");
    EXPECT_EQ(Stock(2), 2);
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{2}));
}

// One refused action: `prepare` brings the open workshop into the refusing state, `act` tries the
// action, and `tip` is the exact text the player must then see.
struct Refusal {
    const char* name;
    std::function<void(WorkshopTest&)> prepare;
    std::function<void(WorkshopTest&)> act;
    const char* tip;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class WorkshopRefusalTest : public WorkshopTest, public testing::WithParamInterface<Refusal> {};

TEST_P(WorkshopRefusalTest, ShowsItsTipAndChangesNothing) {
    const Refusal& r = GetParam();
    OpenWorkshop();
    r.prepare(*this);
    // Taken after `prepare`, which may itself add beads and spend coins; only `act` has to leave
    // both unchanged.
    const auto ids = DeskIds();
    const int32_t coins = Record().ballCoins;
    r.act(*this);
    EXPECT_EQ(h.TextOf(kTips), r.tip);
    EXPECT_EQ(DeskIds(), ids);
    EXPECT_EQ(Record().ballCoins, coins);
    EXPECT_FALSE(Desk().isMaking);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, WorkshopRefusalTest,
    testing::Values(
        Refusal{"makeWithFewerThanTwelve",
                [](WorkshopTest&) {
                    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, 0);
                },
                [](WorkshopTest& t) { ASSERT_TRUE(t.h.Tap(workshop::kMakeBtn)); },
                "请填满12颗珠子再开始制作"},
        Refusal{"addToAFullDesk", [](WorkshopTest& t) { t.FillDesk(); },
                [](WorkshopTest& t) { t.TapAdd(0); }, "已经放满了，可以尝试开始制作！"},
        Refusal{"buyWithoutTheCoins", [](WorkshopTest&) {}, [](WorkshopTest& t) { t.TapAdd(3); },
                "请先获取足够的资源，再来购买噢！"},
        Refusal{"addWhileTheRecordSaysMaking",
                [](WorkshopTest& t) { t.Record().IsMakingDiySC = true; },
                [](WorkshopTest& t) { t.TapAdd(3); }, "正在制作手串，请等待手串制作完毕！"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(WorkshopTest, TappingABeadTwiceThenAnotherSwapsThemAndTheOrderSurvivesReopening) {
    GameDataManager::Instance->AddBallCoinNum(100000);
    OpenWorkshop();
    for (int32_t id : {0, 1, 2, 3, 0, 1, 2, 3})
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, id);
    h.RunFor(0.3f);
    ASSERT_EQ(DeskIds(), (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3}));

    TapBall(2);
    EXPECT_TRUE(BallSwitchManager::Instance->currentBallIndicator) << "the marker shows";
    h.RunFor(0.6f);
    EXPECT_NEAR(BallSwitchManager::Instance->currentBallIndicator->transform()->localScale().x,
                1.45f, 0.01f);
    TapBall(2);  // the same bead again: nothing
    EXPECT_EQ(DeskIds()[2], 2);
    TapBall(7);
    EXPECT_FALSE(BallSwitchManager::Instance->currentBallIndicator);
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{0, 1, 3, 3, 0, 1, 2, 2}));
    ExpectIndexIsSlot(Desk());
    EXPECT_EQ(GF()->BallInSlot(2)->id, 3);
    EXPECT_EQ(GF()->BallInSlot(7)->id, 2);

    CloseWorkshop();
    OpenWorkshop();
    h.RunFor(1.5f);  // the saved beads come back one by one
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{0, 1, 3, 3, 0, 1, 2, 2}));
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(GF()->BallInSlot(slot)->id, Desk().DiyBallObjects[slot]->id);
}

TEST_F(WorkshopTest, ABeadPickedForASwapAndThenClearedAwayIsNoLongerPicked) {
    GameDataManager::Instance->AddBallCoinNum(100000);
    OpenWorkshop();
    for (int32_t id : {0, 1, 2})
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, id);
    h.RunFor(0.3f);
    TapBall(0);
    ASSERT_TRUE(h.Tap(workshop::kClearBtn));
    h.RunFor(0.3f);
    EXPECT_FALSE(BallSwitchManager::Instance->currentBallIndicator) << "its marker went with it";
    for (int32_t id : {3, 4})
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, id);
    h.RunFor(0.3f);
    TapBall(1);
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{3, 4})) << "a new pick, not a swap";
    EXPECT_NE(GF()->BallInSlot(0), nullptr);
    EXPECT_NE(GF()->BallInSlot(1), nullptr);
    EXPECT_TRUE(BallSwitchManager::Instance->currentBallIndicator);
}

TEST_F(WorkshopTest, ClearingFiveBeadsTwoOfThemBoughtPutsFiveIntoTheStock) {
    SetStock(0, 3);
    GameDataManager::Instance->AddBallCoinNum(10000);
    OpenWorkshop();
    for (int i = 0; i < 3; ++i) TapAdd(0);
    TapAdd(1);
    TapAdd(1);
    ASSERT_EQ(DeskIds(), (std::vector<int32_t>{0, 0, 0, 1, 1}));
    ASSERT_EQ(Record().ballCoins, 1000);
    ASSERT_TRUE(h.Tap(workshop::kClearBtn));
    EXPECT_EQ(Stock(0), 3);
    EXPECT_EQ(Stock(1), 2);
    EXPECT_EQ(Row(0)->ballleftText->text(), "剩: 3");
    EXPECT_EQ(Row(1)->ballleftText->text(), "剩: 2");
    EXPECT_TRUE(Row(1)->addBtnTextObject->activeSelf()) << "back to adding from the stock";
    EXPECT_TRUE(Desk().DiyBallObjects.empty());
    EXPECT_TRUE(Desk().isUnderWork);
    h.RunFor(0.3f);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(GF()->BallInSlot(slot), nullptr);
    TapAdd(1);
    EXPECT_EQ(Desk().DiyBallObjects[0]->slotPosition, 0) << "the next bead starts again at slot 0";
}

TEST_F(WorkshopTest, MakingCoversTheDeskAndCountsDownFromAnHour) {
    OpenWorkshop();
    StartMaking();
    EXPECT_TRUE(h.TextOf(kCountdown) == "剩余 01:00:00" || h.TextOf(kCountdown) == "剩余 00:59:59");
    auto* cover = dynamic_cast<engine::ui::RectTransform*>(h.Find(workshop::kCover)->transform());
    EXPECT_EQ(cover->anchoredPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_FALSE(GF()->ballSlots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(Row(0)->addBtn->interactable);
    h.RunFor(2.0f);
    EXPECT_EQ(h.TextOf(kCountdown), "剩余 00:59:57");
    EXPECT_FALSE(Desk().isUnderWork);

    CloseWorkshop();
    OpenWorkshop();
    auto* again = dynamic_cast<engine::ui::RectTransform*>(h.Find(workshop::kCover)->transform());
    EXPECT_EQ(again->anchoredPosition(), glm::vec2(0.0f, 0.0f)) << "covered at once when reopened";
    EXPECT_FALSE(Row(0)->addBtn->interactable);
}

TEST_F(WorkshopTest, ABeadAddedWhileTheSavedOnesAreStillComingBackTakesTheFirstFreeSlot) {
    GameDataManager::Instance->AddBallCoinNum(100000);
    OpenWorkshop();
    for (int32_t id : {0, 1, 2, 3, 4})
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, id);
    CloseWorkshop();
    ASSERT_TRUE(h.Tap(panels::Path(menu_flow::kMain, panels::main::kGfBtn)));
    h.RunFrames(1);  // the rebuild has placed the first bead or two
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, 9);
    h.RunFor(1.5f);
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{0, 1, 2, 3, 4, 9}));
    ExpectIndexIsSlot(Desk());
    for (int slot = 0; slot < 6; ++slot) {
        ASSERT_NE(GF()->BallInSlot(slot), nullptr) << slot;
        EXPECT_EQ(GF()->BallInSlot(slot)->id, DeskIds()[static_cast<size_t>(slot)]);
        EXPECT_EQ(GF()->ballSlots[static_cast<size_t>(slot)]->childCount(), 1)
            << "one bead per slot";
    }
}

TEST_F(WorkshopTest, ClearingWhileTheSavedBeadsAreComingBackLeavesTheDeskEmpty) {
    SetStock(0, 3);
    SetStock(1, 3);
    OpenWorkshop();
    for (int32_t id : {0, 1, 0, 1, 0}) TapAdd(id);
    ASSERT_EQ(DeskIds(), (std::vector<int32_t>{0, 1, 0, 1, 0}));
    CloseWorkshop();
    ASSERT_TRUE(h.Tap(panels::Path(menu_flow::kMain, panels::main::kGfBtn)));
    h.RunFor(0.2f);  // the rebuild has placed the first bead or two
    ASSERT_TRUE(h.Tap(workshop::kClearBtn));
    h.RunFor(1.5f);  // past the end of the rebuild
    EXPECT_TRUE(Desk().DiyBallObjects.empty());
    for (int slot = 0; slot < UI_GFPanel::kSlotCount; ++slot) {
        EXPECT_EQ(GF()->BallInSlot(slot), nullptr) << "no ghost bead in slot " << slot;
        EXPECT_EQ(GF()->ballSlots[static_cast<size_t>(slot)]->childCount(), 0) << slot;
    }
    EXPECT_EQ(Stock(0), 3);
    EXPECT_EQ(Stock(1), 3);
    // A bead added now (as the row's button does) starts again at slot 0.
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, 1);
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{1}));
    EXPECT_EQ(GF()->BallInSlot(0)->id, 1);
}

TEST_F(WorkshopTest, TheTapThatEmptiesARowNeverLetsTheNextTapBuyUnasked) {
    SetStock(2, 2);
    GameDataManager::Instance->AddBallCoinNum(5800);
    OpenWorkshop();
    UI_BallLeftItem* row = Row(2);
    for (int tap = 0; tap < 3; ++tap) TapAdd(2);  // three quick taps on one spot
    EXPECT_EQ(Record().ballCoins, 6800) << "the third tap bought nothing";
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{2, 2}));
    EXPECT_FALSE(row->buyPriceTextObject->activeSelf()) << "not yet a buy button";
    h.RunFor(0.8f);  // the finger is off and a moment has passed
    EXPECT_TRUE(row->buyPriceTextObject->activeSelf());
    EXPECT_FALSE(row->addBtnTextObject->activeSelf());
    TapAdd(2);
    EXPECT_EQ(Record().ballCoins, 1800) << "a tap on the buy button buys";
    EXPECT_EQ(DeskIds(), (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(WorkshopTest, AMakingThatEndedWhileClosedIsFinishedOnOpeningWithItsPopupOnce) {
    OpenWorkshop();
    StartMaking();
    const int32_t madeId = Desk().id;
    CloseWorkshop();
    TimerManager::Instance->SetTimer("GF_MakingTimer", 0.0f);  // ran out meanwhile
    h.RunFrames(1);
    OpenWorkshop();
    const auto& made = *Record().DiyScDatas[0];
    EXPECT_EQ(made.id, madeId);
    EXPECT_TRUE(made.isFinished);
    EXPECT_FALSE(made.isMaking);
    EXPECT_TRUE(made.hasNotified);
    EXPECT_TRUE(h.IsVisible(kPopup));
    EXPECT_NE(GF()->popUpImages[11]->sprite, nullptr) << "the twelve beads' pictures";
    EXPECT_EQ(Desk().id, madeId + 1) << "a new empty bracelet";
    EXPECT_TRUE(Desk().DiyBallObjects.empty());
    EXPECT_TRUE(Row(0)->addBtn->interactable);
    ASSERT_TRUE(h.Tap(workshop::kFinishPopupCloseBtn));
    EXPECT_FALSE(h.IsVisible(kPopup));
    CloseWorkshop();
    OpenWorkshop();
    EXPECT_FALSE(h.IsVisible(kPopup)) << "shown once";
    EXPECT_EQ(Record().DiyScDatas.size(), 2u);
}

struct WorkshopVideoTest : WorkshopTest {
    void SetUp() override {
        // Has to be written before the base SetUp boots the game, because the ad SDK starts during
        // that boot.
        content::WriteInstantAdSettings(h.dataDir());  // the ad network pays at once
        WorkshopTest::SetUp();  // a returning player: the ad SDK started at boot
        h.RunFrames(2);
    }
};

TEST_F(WorkshopVideoTest, APaidVideoFinishesTheMakingFiveSecondsLaterWithThePopup) {
    OpenWorkshop();
    StartMaking();
    bool paid = false;
    engine::Delegate<void(std::string)> onPaid([&paid](std::string) { paid = true; });
    EventManager::Instance->AddListener<std::string>(SDKConst::OnRewardVedioReward, onPaid);
    ASSERT_TRUE(h.Tap(workshop::kSpeedUpBtn));
    ASSERT_TRUE(h.RunUntil([&] { return paid; }, 3.0f));
    EventManager::Instance->RemoveListener<std::string>(SDKConst::OnRewardVedioReward, onPaid);
    h.RunFor(1.1f);
    EXPECT_NEAR(TimerManager::Instance->GetRemainingTime("GF_MakingTimer"), 5.0f, 0.15f);
    EXPECT_EQ(h.TextOf(kCountdown), "剩余 00:00:04");
    h.RunFor(4.0f);
    EXPECT_FALSE(h.IsVisible(kPopup));
    h.RunFor(1.1f);
    EXPECT_TRUE(h.IsVisible(kPopup));
    EXPECT_EQ(h.TextOf(kCountdown), "剩余 00:00:00");
    EXPECT_TRUE(Record().DiyScDatas[0]->isFinished);
    EXPECT_TRUE(Desk().isUnderWork);
    EXPECT_TRUE(Row(0)->addBtn->interactable);
    h.RunFor(0.5f);
    EXPECT_EQ(GF()->BallInSlot(0), nullptr) << "the made beads left the desk";
}

TEST(WorkshopRestartTest, HalfAnHourAwayLeavesHalfAnHourOfMaking) {
    engine::ManualClockSource clock(
        engine::DateTime(engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Utc));
    engine::ScopedClockSource useClock(clock);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("beadmerge-workshop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    {
        SaveManager::Reset();
        engine::testing::Harness h(options);
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        GameDataManager::Instance->AddBallCoinNum(60000);
        ASSERT_TRUE(h.Tap(panels::Path(menu_flow::kMain, panels::main::kGfBtn)));
        h.RunFor(0.5f);
        for (int i = 0; i < 12; ++i)
            EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, i);
        ASSERT_TRUE(h.Tap(workshop::kMakeBtn));
        h.RunFor(0.5f);
        h.engine().RequestQuit();
    }
    clock.Advance(engine::TimeSpan::FromMinutes(30));
    {
        SaveManager::Reset();
        engine::testing::Harness h(options);
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        ASSERT_TRUE(h.Tap(panels::Path(menu_flow::kMain, panels::main::kGfBtn)));
        h.RunFor(0.5f);
        const std::string left = h.TextOf(kCountdown);
        EXPECT_TRUE(left == "剩余 00:29:59" || left == "剩余 00:29:58") << left;
        EXPECT_TRUE(GameDataManager::Instance->PlayerData()->DiyScDatas[0]->isMaking);
    }
    SaveManager::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
