// The board as a player meets it: drops, merges, the game-over rule, rewards, walls.

#include "BoardFixture.h"

#include "content/game/GameScene.h"

#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/SceneNames.h"
#include "content/panels/PanelPaths.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SceneRenderer.h"

#include <glm/gtc/epsilon.hpp>

#include <cmath>

namespace panels = content::panels;

namespace gametest {
namespace {

using content::BoardLayout;

TEST_F(BoardTest, ATapDropsThePreviewsBeadStraightDownAtTheTapsX) {
    // Read before the tap, since the drop moves the preview on to another bead.
    BallType expected = balls->ballPrefabs[static_cast<size_t>(balls->nextBallIndex)].ballType;
    h.input().Tap(ScreenOf(2.0f, 3.0f));
    h.RunFrames(1);
    ASSERT_TRUE(balls->currentBall);
    // The plain pointer is kept because the manager lets go of the bead on release, while the test
    // still follows its fall.
    Ball* held = balls->currentBall.Get();
    EXPECT_EQ(held->ballType, expected);
    EXPECT_NEAR(held->transform()->position().y, BoardLayout::kSpawnY, 1e-4f);
    h.RunFrames(1);  // released
    EXPECT_FALSE(balls->currentBall);
    h.RunFor(1.5f);
    EXPECT_NEAR(held->transform()->position().x, 2.0f, 0.05f) << "a lone bead falls straight down";
    EXPECT_LT(held->transform()->position().y, BoardLayout::kFloorTop + 1.0f);
    EXPECT_TRUE(held->HasCollided());
}

// The first tap's release starts the delay. Two frames later the second tap comes too early, and
// the count must stay at 1 both right after it and once 0.4 s have passed and input is open again.
TEST_F(BoardTest, ATapWithinTheInputDelayIsIgnoredNotQueued) {
    h.input().Tap(ScreenOf(-2.0f));
    h.RunFrames(2);
    EXPECT_FALSE(balls->playerCanInput);
    h.input().Tap(ScreenOf(2.0f));  // 1/60 s after the release
    h.RunFrames(2);
    EXPECT_EQ(balls->GetBallNum(), 1);
    h.RunFor(0.4f);
    EXPECT_TRUE(balls->playerCanInput);
    EXPECT_EQ(balls->GetBallNum(), 1) << "the ignored tap was not queued";
}

TEST_F(BoardTest, ATouchBegunOnAButtonNeverTakesABeadWhereverItGoes) {
    const std::string back = panels::Path(panels::kInGamePanel, panels::in_game::kBackBtn);
    ASSERT_TRUE(h.IsVisible(back));
    int spawned = 0;
    engine::Delegate<void(Ball*)> onSpawn = [&](Ball*) { ++spawned; };
    EventManager::Instance->AddListener(ProjectConst::OnNewBallSpawn, onSpawn);
    // Off the button, down onto the board, sideways, and lifted there.
    ASSERT_TRUE(h.Drag(back, {400.0f, -900.0f}, 12));
    h.RunFor(0.5f);
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(balls->GetBallNum(), 0);
    EXPECT_FALSE(balls->currentBall);

    // The next touch that begins on the board plays as usual.
    h.input().Tap(ScreenOf(1.0f, 3.0f));
    h.RunFrames(2);
    EXPECT_EQ(spawned, 1);
    EventManager::Instance->RemoveListener(ProjectConst::OnNewBallSpawn, onSpawn);
}

TEST_F(BoardTest, TwoTouchingBeadsMergeOnceAtTheirMidpointWhicheverReportsFirst) {
    // Both orders of creation are tried, because the order in which the two beads report their
    // contact must not change the result.
    for (bool leftFirst : {true, false}) {
        merges.clear();
        float r = Radius(BallType::KONGQUESHI);
        float y = BoardLayout::kFloorTop + r;
        // The centres lie 1.96 radii apart, a little less than the two radii at which beads touch,
        // so the pair is in contact from the first step without having to fall or roll.
        glm::vec3 left{-r * 0.98f, y, 0.0f}, right{r * 0.98f, y, 0.0f};
        if (leftFirst) {
            Place(BallType::KONGQUESHI, left);
            Place(BallType::KONGQUESHI, right);
        } else {
            Place(BallType::KONGQUESHI, right);
            Place(BallType::KONGQUESHI, left);
        }
        h.RunFrames(3);
        // Both beads can report the same contact, yet a single merge may come of it.
        ASSERT_EQ(merges.size(), 1u) << (leftFirst ? "left created first" : "right created first");
        EXPECT_EQ(merges[0].kind, BallType::DANBAISHI);
        EXPECT_NEAR(merges[0].position.x, 0.0f, 0.05f);
        ASSERT_EQ(BallsInPlay().size(), 1u);
        EXPECT_EQ(BallsInPlay()[0]->ballType, BallType::DANBAISHI);
        // Parks the merged bead, so the second pass starts on an empty board and again finds
        // exactly one bead at its end.
        PoolManager::Instance->PushGameObject(BallsInPlay()[0]->gameObject());
    }
}

TEST_F(BoardTest, ThreeTouchingBeadsOfOneKindMergeOnceInThatStep) {
    float r = Radius(BallType::ZISHIYING);
    float y = BoardLayout::kFloorTop + r;
    // Neighbours are 1.9 radii apart and overlap, while the outer two are 3.8 apart and do not
    // touch. The middle bead thus has two partners in the same step and may be used up only once:
    // three beads less two, plus the merged one, leaves two.
    for (float x : {-1.9f * r, 0.0f, 1.9f * r}) Place(BallType::ZISHIYING, {x, y, 0.0f});
    h.RunFrames(1);
    EXPECT_EQ(merges.size(), 1u);
    EXPECT_EQ(BallsInPlay().size(), 2u) << "the third bead stays in play";
}

TEST_F(BoardTest, TwoBeadsOfOneKindThatComeToRestTouchingStillMergeLate) {
    // One on the other. The top bead may not merge yet when they meet; by the time it may,
    // every Stay falls inside the bottom bead's check interval, until the pair comes to rest.
    float r = Radius(BallType::KONGQUESHI);
    float y = BoardLayout::kFloorTop + r;
    Ball* bottom = Place(BallType::KONGQUESHI, {0.0f, y, 0.0f});
    Ball* top = Place(BallType::KONGQUESHI, {0.0f, y + 1.98f * r, 0.0f});
    top->canBeMerged = false;
    bottom->collisionCheckInterval = top->collisionCheckInterval = 1000.0f;
    h.RunFrames(3);
    ASSERT_TRUE(merges.empty());
    top->canBeMerged = true;
    EXPECT_TRUE(h.RunUntil([&] { return !merges.empty(); }, 5.0f))
        << "the resting pair never merged";
    EXPECT_EQ(merges.size(), 1u);
}

TEST_F(BoardTest, AHeldBeadNeverMerges) {
    // Press and not Tap: the finger stays down, so the bead remains in the hand while the other
    // one touches it.
    h.input().Press(ScreenOf(0.0f));
    h.RunFrames(1);
    ASSERT_TRUE(balls->currentBall);
    BallType kind = balls->currentBall->ballType;
    Ball* other = Place(kind, {0.0f, BoardLayout::kSpawnY, 0.0f});
    // Without gravity the second bead stays at the spawn height beside the held one; otherwise it
    // would drop out of contact.
    other->rb->SetUseGravity(false);
    h.RunFrames(10);
    // Checked before the release, since after it the two beads are free to merge.
    EXPECT_TRUE(merges.empty());
    h.input().Release();
    h.RunFrames(1);
}

TEST_F(BoardTest, TwoTopBeadsVanishAndNothingSpawns) {
    float r = Radius(BallType::ZUMULV);
    Place(BallType::ZUMULV, {-r * 0.98f, BoardLayout::kFloorTop + r, 0.0f});
    Place(BallType::ZUMULV, {r * 0.98f, BoardLayout::kFloorTop + r, 0.0f});
    h.RunFrames(3);
    ASSERT_EQ(merges.size(), 1u);
    // The merge is still announced, with the number one above the top kind, so listeners must cope
    // with a kind for which no bead is spawned.
    EXPECT_EQ(static_cast<int>(merges[0].kind), 13);
    EXPECT_EQ(balls->GetBallNum(), 0);
}

TEST_F(BoardTest, ABeadAboveTheLineForUnderThreeSecondsThatMergesAwayDoesNotEndTheGame) {
    Ball* high = Pin(BallType::ZISHIYING, {0.0f, BoardLayout::kGameOverLineY + 0.5f, 0.0f});
    // Just under the three seconds, so the count is running but has not ended the game.
    h.RunFor(2.9f);
    EXPECT_TRUE(gameOver->isCounting);
    // Returning the bead to the pool takes it off the board as a merge would.
    PoolManager::Instance->PushGameObject(high->gameObject());
    h.RunFor(1.0f);
    EXPECT_FALSE(gameOver->gameEnded);
    // The time is dropped and not merely paused: the next bead above the line starts again from 0.
    EXPECT_EQ(gameOver->elapsedTimeAboveLine, 0.0f);
}

TEST_F(BoardTest, TwoBeadsTakingTurnsAboveTheLineEndTheGameAfterThreeSecondsInAll) {
    float above = BoardLayout::kGameOverLineY + 0.5f, below = BoardLayout::kGameOverLineY - 3.0f;
    Ball* a = Pin(BallType::ZISHIYING, {-3.0f, above, 0.0f});
    Ball* b = Pin(BallType::ZISHIYING, {3.0f, below, 0.0f});
    // A round lasts 0.5 s, a frame, 0.5 s and a frame, about 1.033 s, and at each swap both beads
    // are above for one frame, so the line is never clear. Two rounds make about 2.067 s, and the
    // 0.96 s below bring it to 3.027 s, just past the limit.
    for (int second = 0; second < 2; ++second) {
        h.RunFor(0.5f);
        b->MoveTo({3.0f, above, 0.0f});  // both above for a moment, then swap
        h.RunFrames(1);
        a->MoveTo({-3.0f, below, 0.0f});
        h.RunFor(0.5f);
        a->MoveTo({-3.0f, above, 0.0f});
        h.RunFrames(1);
        b->MoveTo({3.0f, below, 0.0f});
    }
    EXPECT_FALSE(gameOver->gameEnded);
    // The end of the game leads to the menu scene, which would take the manager with it; the Ref
    // tells whether it still exists before it is read.
    engine::Ref<GameOverManager> rule(gameOver);
    h.RunFor(0.96f);  // 3 s above in all; the menu takes a few frames more to load
    ASSERT_TRUE(rule);
    EXPECT_TRUE(rule->gameEnded);
}

TEST_F(BoardTest, ABeadExactlyAtTheLineIsNotAboveIt) {
    Pin(BallType::ZISHIYING, {0.0f, BoardLayout::kGameOverLineY, 0.0f});
    // Longer than the three seconds, so a bead on the line that did count would have ended the
    // game by now.
    h.RunFor(4.0f);
    EXPECT_FALSE(gameOver->isCounting);
    EXPECT_FALSE(gameOver->gameEnded);
}

TEST_F(BoardTest, TheGameEndsInTheMenuWithTheScore) {
    std::vector<int32_t> overs;
    engine::Delegate<void(int32_t)> onOver = [&](int32_t s) { overs.push_back(s); };
    EventManager::Instance->AddListener(ProjectConst::OnGameOver, onOver);
    InGameRewardManager::Instance->InGameScore = 42;
    Pin(BallType::ZISHIYING, {0.0f, BoardLayout::kGameOverLineY + 1.0f, 0.0f});
    h.RunFor(4.5f);
    EXPECT_EQ(overs, (std::vector<int32_t>{42}));
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
    EventManager::Instance->RemoveListener(ProjectConst::OnGameOver, onOver);
}

// `items` lists the values of the flying items in order: tens first, then whatever is left. After
// ten tens the remainder goes into one item, so 150 ends with a single 50.
struct SplitCase {
    int32_t points;
    std::vector<int32_t> items;
};

TEST_F(BoardTest, RewardItemsSplitThePointsAndAddThemOnArrival) {
    const std::vector<SplitCase> cases{{10, {10}},
                                       {25, {10, 10, 5}},
                                       {20, {10, 10}},
                                       {150, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 50}},
                                       {5, {5}}};
    auto& table =
        VeskStudio::Frame::_02_Manager::ConfigManager::Instance->InGameRewardConfig->rewardsDic;
    auto saved = table;
    // Each merged bead lands apart from the others, so none merges again.
    const float step = 2.0f * Radius(BallType::KONGQUESHI) + 0.2f;
    float x = -3.0f * step;
    for (const SplitCase& c : cases) {
        table[BallType::KONGQUESHI] = c.points;
        x += step;
        int32_t before = InGameRewardManager::Instance->InGameScore;
        EventManager::Instance->EventTrigger<BallType, glm::vec3>(
            ProjectConst::OnNewBallSpawnAfterMerge, BallType::KONGQUESHI, glm::vec3(x, -3, 0));
        EXPECT_EQ(InGameRewardManager::Instance->InGameScore, before + 1) << "one point at once";
        std::vector<int32_t> flying;
        for (const auto& root : h.engine().scenes().active().rootObjects())
            if (auto* item = root->GetComponent<InGameRewardItem>(); item && root->activeSelf())
                flying.push_back(item->scoreToAdd);
        EXPECT_EQ(flying, c.items) << c.points << " points";
        h.RunFor(1.5f);
        EXPECT_EQ(InGameRewardManager::Instance->InGameScore, before + 1 + c.points);
    }
    table = saved;
}

TEST_F(BoardTest, AKindWithoutARewardScoresOnePointAndSendsNothing) {
    std::vector<int32_t> totals;
    engine::Delegate<void(int32_t)> onScore = [&](int32_t s) { totals.push_back(s); };
    EventManager::Instance->AddListener(ProjectConst::OnInGameScoreUpdate, onScore);
    EventManager::Instance->EventTrigger<BallType, glm::vec3>(
        ProjectConst::OnNewBallSpawnAfterMerge, BallType::TIANQINGSHI, glm::vec3(0));
    h.RunFor(1.5f);
    EXPECT_EQ(totals, (std::vector<int32_t>{1}));
    EventManager::Instance->RemoveListener(ProjectConst::OnInGameScoreUpdate, onScore);
}

TEST_F(BoardTest, WallsSitJustOutsideTheScreenEdges) {
    EXPECT_NEAR(h.Find(content::board::kWallsPath + "/" + content::board::kRightWall)
                    ->transform()
                    ->position()
                    .x,
                6.325f, 1e-3f);
    EXPECT_NEAR(h.Find(content::board::kWallsPath + "/" + content::board::kLeftWall)
                    ->transform()
                    ->position()
                    .x,
                -6.325f, 1e-3f);
}

TEST_F(BoardTest, TheWeightedDrawFollowsTheRunningSum) {
    BallManager probe;
    for (float w : {0.5f, 0.3f, 0.2f, 0.0f})
        probe.ballPrefabs.push_back({nullptr, BallType::None, nullptr, w});
    EXPECT_EQ(probe.BallIndexForDraw(0.0f), 0);
    EXPECT_EQ(probe.BallIndexForDraw(0.5f), 0);
    EXPECT_EQ(probe.BallIndexForDraw(0.8f), 1);
    EXPECT_EQ(probe.BallIndexForDraw(0.81f), 2);
    probe.ballPrefabs.pop_back();
    probe.ballPrefabs.back().InitialSpawnRate = 0.1f;
    EXPECT_EQ(probe.BallIndexForDraw(1.0f), -1) << "weights short of 1 leave the top uncovered";
}

TEST_F(BoardTest, AMergeVibratesOnlyWhileThePlayersVibrationSwitchIsOn) {
    for (bool on : {true, false}) {
        GameDataManager::Instance->GetPlayerSetting()->isVibrationOn = on;
        h.device().vibrations.clear();
        const float r = Radius(BallType::KONGQUESHI);
        const float y = BoardLayout::kFloorTop + r;
        Place(BallType::KONGQUESHI, {-r * 0.98f, y, 0.0f});
        Place(BallType::KONGQUESHI, {r * 0.98f, y, 0.0f});
        h.RunFrames(3);
        // Makes sure the merge took place in both passes; otherwise an empty list with the switch
        // off would prove nothing.
        ASSERT_EQ(BallsInPlay().size(), 1u);
        const std::vector<int> expected = on ? std::vector<int>{30} : std::vector<int>{};
        EXPECT_EQ(h.device().vibrations, expected) << (on ? "switched on" : "switched off");
        PoolManager::Instance->PushGameObject(BallsInPlay()[0]->gameObject());
    }
}

TEST_F(BoardTest, OnAPhoneScreenTheSmallestBeadDrawsAFewHundredTrianglesAndTheBiggestItsFullMesh) {
    h.engine().Install(
        std::make_unique<engine::SceneRenderer>(std::make_unique<engine::NullDevice>()));
    Ball* smallest = Place(BallType::ZISHIYING, {-3.0f, -6.5f, 0.0f});
    Ball* biggest = Place(static_cast<BallType>(content::kBeadKindCount), {2.0f, -4.0f, 0.0f});
    h.RunFrames(2);
    const engine::Mesh& bead = *content::GameArt().beadMesh;
    ASSERT_NE(bead.detail, nullptr);
    auto trianglesDrawn = [&](Ball* ball) {
        const int level =
            ball->gameObject()->GetComponentInChildren<engine::MeshRenderer>()->detailLevel();
        return bead.detail->MeshAt(level, bead).triangleCount();
    };
    EXPECT_LE(trianglesDrawn(smallest), 500);
    EXPECT_EQ(trianglesDrawn(biggest), bead.triangleCount());
    EXPECT_EQ(bead.triangleCount(), 2240);
}

}  // namespace
}  // namespace gametest
