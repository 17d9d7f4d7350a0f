// The three boosters on the real board, pressed on the in-game panel as a player does:
// the blaster's timing, the picked bead and its cancel, the shake and its exemption from the line,
// and the counts that never go below 0.

#include "BoardFixture.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GameScene.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/AcceleratorManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/MergeManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/WallFixer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace panels = content::panels;

namespace gametest {
namespace {

using content::BoardLayout;
using engine::ui::Button;

const std::string kPanel = content::panels::kInGamePanel;
const std::string kStrip = panels::Path(kPanel, panels::in_game::kBottomArea);

class BoosterTest : public BoardTest {
  protected:
    std::shared_ptr<PlayerData> record;
    AcceleratorManager* boosters = nullptr;
    // Times and not just a count, so a test can check both that the finish came once and when it
    // came.
    std::vector<float> finishes;
    engine::Delegate<void()> onFinish = [this] { finishes.push_back(engine::Time::time()); };

    void SetUp() override {
        BoardTest::SetUp();
        record = GameDataManager::Instance->GetPlayerData();
        boosters = h.Find(content::board::kManagersPath)->GetComponent<AcceleratorManager>();
        ASSERT_NE(boosters, nullptr);
        EventManager::Instance->AddListener(ProjectConst::OnAccBlasterFinish, onFinish);
    }
    void TearDown() override {
        EventManager::Instance->RemoveListener(ProjectConst::OnAccBlasterFinish, onFinish);
        BoardTest::TearDown();
    }
    /// Sets the counts and lets the panel show them.
    void Stock(int32_t b1, int32_t b2, int32_t b3) {
        record->booster001 = b1;
        record->booster002 = b2;
        record->booster003 = b3;
        EventManager::Instance->EventTrigger<>(ProjectConst::UpdateBoosterNumber);
    }
    Button* ButtonOf(const char* name) {
        return h.Find(panels::Path(kStrip, name))->GetComponent<Button>();
    }
    /// Beads of different kinds resting apart on the floor, left to right.
    std::vector<Ball*> Row(std::vector<BallType> kinds) {
        std::vector<Ball*> out;
        float x = -4.5f;
        for (BallType k : kinds) {
            out.push_back(Place(k, {x, BoardLayout::kFloorTop + Radius(k) + 0.02f, 0.0f}));
            x += 1.8f;
        }
        h.RunFor(0.5f);
        return out;
    }
    static bool Parked(Ball* b) { return !b->gameObject()->activeInHierarchy(); }
    std::string TipText() { return h.TextOf(content::panels::kTipsText); }
};

TEST_F(BoosterTest, TheBlasterClearsSmallBeadsOneEvery035SecondsAndFinishes035SecondsAfterTheLast) {
    std::vector<Ball*> beads = Row(
        {BallType::ZISHIYING, BallType::KONGQUESHI, BallType::TIANQINGSHI, BallType::WEISHUIJING});
    Stock(2, 0, 0);
    float pressed = -1.0f;
    engine::Delegate<void()> onCount = [&] {
        if (pressed < 0) pressed = engine::Time::time();
    };
    EventManager::Instance->AddListener(ProjectConst::UpdateBoosterNumber, onCount);
    std::map<Ball*, float> gone;
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[0].buttonName)));
    EventManager::Instance->RemoveListener(ProjectConst::UpdateBoosterNumber, onCount);
    ASSERT_GE(pressed, 0.0f);
    EXPECT_EQ(record->booster001, 1) << "spent at the press";
    EXPECT_EQ(h.TextOf(panels::Path(kStrip, BoosterIds::Rows()[0].buttonName,
                                    panels::in_game::kNumberBadge)),
              "1");
    EXPECT_FALSE(ButtonOf(BoosterIds::Rows()[0].buttonName)->interactable)
        << "while the blaster runs";
    for (int frame = 0; frame < 120; ++frame) {
        for (Ball* b : beads)
            if (!gone.count(b) && Parked(b)) gone[b] = engine::Time::time();
        h.RunFrames(1);
    }
    // The first bead leaves in the frame of the press; a frame is 1/60 s.
    const float slack = h.frameTime() + 1e-3f;
    ASSERT_EQ(gone.size(), 3u) << "the kind-5 bead stays";
    EXPECT_FALSE(gone.count(beads[1]));
    EXPECT_NEAR(gone[beads[0]] - pressed, 0.0f, slack);
    EXPECT_NEAR(gone[beads[2]] - pressed, 0.35f, slack);
    EXPECT_NEAR(gone[beads[3]] - pressed, 0.70f, slack);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(finishes[0] - pressed, 1.05f, slack);
    EXPECT_TRUE(ButtonOf(BoosterIds::Rows()[0].buttonName)->interactable)
        << "usable again after the finish";
}

TEST_F(BoosterTest, TheBlasterWithNoSmallBeadsTipsAndSpendsNothing) {
    Row({BallType::KONGQUESHI, BallType::DANBAISHI});
    Stock(1, 0, 0);
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[0].buttonName)));
    h.RunFor(0.3f);
    EXPECT_EQ(TipText(), AcceleratorManager::kNoSmallBallsTip);
    EXPECT_EQ(record->booster001, 1);
    EXPECT_TRUE(ButtonOf(BoosterIds::Rows()[0].buttonName)->interactable);
    h.RunFor(1.5f);
    EXPECT_TRUE(finishes.empty());
}

TEST_F(BoosterTest, AListedBeadThatMergedAwayIsNotParkedTwice) {
    std::vector<Ball*> beads =
        Row({BallType::TIANQINGSHI, BallType::ZISHIYING, BallType::ZISHIYING});
    Stock(1, 0, 0);
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[0].buttonName)));
    ASSERT_TRUE(Parked(beads[0]));
    // The two kind-1 beads merge before their turn, as touching beads do.
    h.Find(content::board::kManagersPath)
        ->GetComponent<MergeManager>()
        ->ProcessMerge(beads[1], beads[2]);
    ASSERT_TRUE(Parked(beads[1]) && Parked(beads[2]));
    h.RunFor(1.5f);
    const auto& queue =
        PoolManager::Instance->gameObjectPoolDataDic.at(beads[1]->gameObject()->name).poolQueue;
    auto copies = [&](Ball* b) {
        return std::count_if(
            queue.begin(), queue.end(),
            [&](const engine::Ref<engine::GameObject>& e) { return e.Get() == b->gameObject(); });
    };
    EXPECT_EQ(copies(beads[1]), 1);
    EXPECT_EQ(copies(beads[2]), 1);
    EXPECT_EQ(finishes.size(), 1u);
    // The merged kind-2 bead was not on the list and stays on the board.
    EXPECT_THAT(BallsInPlay(),
                testing::Contains(testing::Property(&Ball::GetBallType, BallType::TIANQINGSHI)));
}

TEST_F(BoosterTest, TheBlasterSpendsNothingWhenTheOnlySmallBeadIsTheOneInTheHand) {
    Row({BallType::KONGQUESHI});
    Stock(1, 0, 0);
    balls->nextBallIndex = 0;
    ASSERT_EQ(balls->ballPrefabs[0].ballType, BallType::ZISHIYING);
    h.input().Press(ScreenOf(2.0f, 3.0f));
    h.RunFrames(2);
    ASSERT_TRUE(balls->currentBall) << "a small bead in the hand";
    // A second finger on the button while the first holds the bead.
    EventManager::Instance->EventTrigger<Button*, bool>(
        ProjectConst::OnAcc001BtnClicked, ButtonOf(BoosterIds::Rows()[0].buttonName), true);
    h.RunFor(0.3f);
    EXPECT_EQ(TipText(), AcceleratorManager::kNoSmallBallsTip);
    EXPECT_EQ(record->booster001, 1) << "nothing cleared, nothing spent";
    EXPECT_TRUE(ButtonOf(BoosterIds::Rows()[0].buttonName)->interactable);
    ASSERT_TRUE(balls->currentBall) << "the bead stays in the hand";
    h.input().Release();
    h.RunFor(1.0f);
    EXPECT_EQ(BallsInPlay().size(), 2u);
    EXPECT_TRUE(finishes.empty());
}

TEST_F(BoosterTest, Acc002ArmedThenCancelledSpendsNothingAndGivesDragAndDropBack) {
    Stock(0, 1, 0);
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
    EXPECT_TRUE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)));
    EXPECT_TRUE(balls->isUseAcc002);
    EXPECT_FALSE(ButtonOf(BoosterIds::Rows()[1].buttonName)->interactable);
    int spawned = 0;
    engine::Delegate<void(Ball*)> onSpawn = [&](Ball*) { ++spawned; };
    EventManager::Instance->AddListener(ProjectConst::OnNewBallSpawn, onSpawn);
    h.input().Tap(ScreenOf(0.0f, 0.0f));
    h.RunFor(0.5f);
    EXPECT_EQ(spawned, 0) << "no drop while a bead is being picked";

    ASSERT_TRUE(h.Tap(panels::Path(kPanel, panels::in_game::kAcc002Cover,
                                   panels::in_game::kCancelBar, panels::in_game::kAcc002BackBtn)));
    EXPECT_FALSE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)));
    EXPECT_FALSE(balls->isUseAcc002);
    EXPECT_TRUE(ButtonOf(BoosterIds::Rows()[1].buttonName)->interactable);
    EXPECT_EQ(record->booster002, 1);
    h.input().Tap(ScreenOf(0.0f, 0.0f));
    h.RunFor(0.5f);
    EXPECT_EQ(spawned, 1) << "drag-and-drop is back";
    EventManager::Instance->RemoveListener(ProjectConst::OnNewBallSpawn, onSpawn);
}

TEST_F(BoosterTest, Acc002RemovesTheTappedBeadAndDragAndDropReturnsHalfASecondLater) {
    Ball* target = Row({BallType::KONGQUESHI, BallType::DANBAISHI})[1];
    const glm::vec3 at = target->transform()->position();
    Stock(0, 2, 0);
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
    // A hit on something that is no bead changes nothing.
    EventManager::Instance->EventTrigger<Ball*>(ProjectConst::OnAcc002DoEffect, nullptr);
    EXPECT_EQ(record->booster002, 2);
    EXPECT_TRUE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)));

    h.input().Tap(ScreenOf(at.x, at.y));
    h.RunFrames(2);
    EXPECT_TRUE(Parked(target));
    EXPECT_FALSE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)))
        << "hidden at once";
    EXPECT_EQ(record->booster002, 1);
    EXPECT_EQ(h.TextOf(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName,
                                    panels::in_game::kNumberBadge)),
              "1");
    EXPECT_TRUE(ButtonOf(BoosterIds::Rows()[1].buttonName)->interactable);
    EXPECT_TRUE(balls->isUseAcc002) << "picking lasts 0.5 s more";
    h.RunFor(0.45f);
    EXPECT_TRUE(balls->isUseAcc002);
    h.RunFor(0.1f);
    EXPECT_FALSE(balls->isUseAcc002);
    EXPECT_EQ(BallsInPlay().size(), 1u);
}

TEST_F(BoosterTest, Acc002ArmedAgainWithinHalfASecondOfAPickStaysArmedUntilTheNextPick) {
    std::vector<Ball*> row = Row({BallType::KONGQUESHI, BallType::DANBAISHI});
    Stock(0, 2, 0);
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
    const glm::vec3 first = row[0]->transform()->position();
    h.input().Tap(ScreenOf(first.x, first.y));
    h.RunFrames(2);
    ASSERT_TRUE(Parked(row[0]));
    ASSERT_TRUE(h.Tap(
        panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));  // again, well within the 0.5 s
    h.RunFor(0.8f);
    EXPECT_TRUE(balls->isUseAcc002) << "the earlier pick's delayed end is called off";
    EXPECT_TRUE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)));
    EXPECT_FALSE(ButtonOf(BoosterIds::Rows()[1].buttonName)->interactable);

    int spawned = 0;
    engine::Delegate<void(Ball*)> onSpawn = [&](Ball*) { ++spawned; };
    EventManager::Instance->AddListener(ProjectConst::OnNewBallSpawn, onSpawn);
    h.input().Tap(ScreenOf(0.0f, 3.0f));  // under the overlay, on no bead
    h.RunFor(0.5f);
    EventManager::Instance->RemoveListener(ProjectConst::OnNewBallSpawn, onSpawn);
    EXPECT_EQ(spawned, 0) << "no bead is dropped while picking";
    const glm::vec3 second = row[1]->transform()->position();
    h.input().Tap(ScreenOf(second.x, second.y));
    h.RunFrames(2);
    EXPECT_TRUE(Parked(row[1]));
    EXPECT_EQ(record->booster002, 0);
    EXPECT_FALSE(h.IsVisible(panels::Path(kPanel, panels::in_game::kAcc002Cover)));
    h.RunFor(0.6f);
    EXPECT_FALSE(balls->isUseAcc002);
    EXPECT_TRUE(BallsInPlay().empty());
}

TEST_F(BoosterTest, Acc002PicksOneBeadPerUseEvenWhenTheSecondTapComesWithinHalfASecond) {
    for (int32_t stock : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << "stock " << stock);
        std::vector<Ball*> row = Row({BallType::KONGQUESHI, BallType::DANBAISHI});
        Stock(0, stock, 0);
        ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
        for (Ball* bead : row) {  // a quick double tap: the second lands 0.1 s after the first
            const glm::vec3 at = bead->transform()->position();
            h.input().Tap(ScreenOf(at.x, at.y));
            h.RunFor(0.1f);
        }
        h.RunFor(0.6f);
        EXPECT_TRUE(Parked(row[0]));
        EXPECT_FALSE(Parked(row[1])) << "one use picks one bead";
        EXPECT_EQ(record->booster002, stock - 1);
        EXPECT_FALSE(balls->isUseAcc002);
        PoolManager::Instance->PushGameObject(row[1]->gameObject());
        h.RunFrames(2);
    }
}

TEST_F(BoosterTest, ABeadRestingOnARemovedOneFallsAtOnce) {
    enum class Removal { Blaster, Pick };
    for (Removal removal : {Removal::Blaster, Removal::Pick}) {
        SCOPED_TRACE(removal == Removal::Blaster ? "blaster" : "pick");
        // A floor of small beads from wall to wall, kinds alternating, and a big one on top.
        const float floor = BoardLayout::kFloorTop;
        const float r = std::max(Radius(BallType::ZISHIYING), Radius(BallType::TIANQINGSHI));
        std::vector<Ball*> floorBeads;
        int i = 0;
        for (float x = balls->wallFixer->InnerLeft() + r; x + r <= balls->wallFixer->InnerRight();
             x += 2 * r, ++i)
            floorBeads.push_back(Place(i % 2 ? BallType::TIANQINGSHI : BallType::ZISHIYING,
                                       {x, floor + r + 0.01f, 0.0f}));
        ASSERT_GE(floorBeads.size(), 4u);
        Ball* under = floorBeads[floorBeads.size() / 2];
        const glm::vec3 below = under->transform()->position();
        const float rt = Radius(BallType::KONGQUESHI);
        Ball* top = Place(BallType::KONGQUESHI, {below.x - r, floor + 2 * r + rt + 0.1f, 0.0f});
        h.RunFor(5.0f);
        ASSERT_TRUE(top->rb->IsSleeping()) << "the pile has come to rest";
        const float restY = top->transform()->position().y;
        ASSERT_GT(restY, floor + rt + r) << "held up by the floor beads";

        if (removal == Removal::Blaster) {
            Stock(1, 0, 0);
            ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[0].buttonName)));
        } else {
            Stock(0, 1, 0);
            ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[1].buttonName)));
            const glm::vec3 at = under->transform()->position();
            h.input().Tap(ScreenOf(at.x, at.y));
            h.RunFrames(2);
            ASSERT_TRUE(Parked(under));
        }
        h.RunFor(removal == Removal::Blaster ? 0.35f * static_cast<float>(floorBeads.size())
                                             : 0.6f);
        EXPECT_LT(top->transform()->position().y, restY - 0.2f) << "no bead hangs in the air";
        for (Ball* b : BallsInPlay()) PoolManager::Instance->PushGameObject(b->gameObject());
        h.RunFor(0.6f);
    }
}

TEST_F(BoosterTest, TheShakeLiftsEveryBeadAlikeAt45DegreesAndExemptsItFor5Seconds) {
    std::vector<Ball*> beads = Row({BallType::ZISHIYING, BallType::SHANHUSHI, BallType::HONGMANAO,
                                    BallType::TIANQINGSHI, BallType::KONGQUESHI});
    Ball* high = Pin(BallType::BIXI, {3.5f, BoardLayout::kGameOverLineY + 1.5f, 0.0f});
    Stock(0, 0, 1);
    Button* button = ButtonOf(BoosterIds::Rows()[2].buttonName);
    std::vector<glm::vec3> before;
    for (Ball* b : beads) before.push_back(b->rb->velocity());
    EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc003BtnClicked, button,
                                                        true);
    EXPECT_EQ(record->booster003, 0);
    EXPECT_TRUE(button->interactable) << "handed back in the same frame";
    for (size_t i = 0; i < beads.size(); ++i) {
        // The push leaves the board's plane by its z part; what stays is the rise and the x
        // part. The impulse scales with the bead's mass: light or heavy, each rises alike.
        const float k = BallManager::kShakeSpeedPerMagnitude;
        glm::vec3 rise = beads[i]->rb->velocity() - before[i];
        EXPECT_GE(rise.y, k * 25.0f / std::sqrt(2.0f) - 1e-3f) << i;
        EXPECT_LE(rise.y, k * 50.0f + 1e-3f) << i;
        EXPECT_LE(std::abs(rise.x), rise.y + 1e-3f) << "45 degrees of elevation";
        EXPECT_TRUE(beads[i]->IsUnderAcc003Effect());
    }
    EXPECT_TRUE(high->IsUnderAcc003Effect());
    h.RunFor(4.9f);
    EXPECT_FALSE(gameOver->isCounting) << "a shaken bead above the line does not count";
    EXPECT_TRUE(high->IsUnderAcc003Effect());
    h.RunFor(0.2f);
    EXPECT_FALSE(high->IsUnderAcc003Effect());
    EXPECT_TRUE(gameOver->isCounting) << "after 5 s it counts again";
}

// `checkBoosterData` says whether the stock is looked at before the shake; `after` is the stock
// that must remain.
struct GateCase {
    int32_t count;
    bool checkBoosterData;
    bool performed;
    int32_t after;
};

TEST_F(BoosterTest, TheGateDropsAnEmptyStockAndAVideoPaidUseNeverGoesBelowZero) {
    const std::vector<GateCase> cases{
        {0, true, false, 0}, {0, false, true, 0}, {2, true, true, 1}, {2, false, true, 1}};
    Row({BallType::KONGQUESHI});
    for (const GateCase& c : cases) {
        h.RunFor(5.5f);  // the last shake's marks are gone
        Stock(0, 0, c.count);
        EventManager::Instance->EventTrigger<Button*, bool>(
            ProjectConst::OnAcc003BtnClicked, ButtonOf(BoosterIds::Rows()[2].buttonName),
            c.checkBoosterData);
        EXPECT_EQ(BallsInPlay()[0]->IsUnderAcc003Effect(), c.performed)
            << "count " << c.count << " check " << c.checkBoosterData;
        EXPECT_EQ(record->booster003, c.after)
            << "count " << c.count << " check " << c.checkBoosterData;
    }
}

}  // namespace
}  // namespace gametest
