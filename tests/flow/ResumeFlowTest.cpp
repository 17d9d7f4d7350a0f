// A game in progress survives the app being stopped without warning: the board comes back
// from its snapshot on the next start, and a finished or abandoned game is never offered.

#include "content/panels/PanelPaths.h"
#include "tests/flow/ResumeFixture.h"

#include "apps/autoplay/Autoplay.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_InGamePanel.h"
#include "engine/io/Files.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace panels = content::panels;

namespace resume_flow {
namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PoolManager;

// Plays a few drops, gets the board into its snapshot file, ends the harness and starts another on
// the same directory, then compares the board that comes back with the one saved. Snapshots are
// written at once by WriteNow, queued for a writer thread by WriteSoon, or made by the game itself
// at landings, at pauses and on a period. Other tests finish or abandon the game and check that
// the file is gone and the resume button hidden, even with a slowed disk. Files prepared by hand
// are put in place while the game's own harness is down, and the next Start finds them.
std::string TextOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

float Radius(const Ball& b) {
    return b.col ? b.col->radius() * b.transform()->lossyScale().x : 0.5f;
}

TEST_F(ResumeTest, ARestartOffersTheGameAndResumesTheBoardTheScoreAndTheNextBead) {
    EXPECT_FALSE(h->IsVisible(kResumeBtn)) << "nothing to resume on a first start";
    NewGame();
    PlayDrops(10);
    h->RunFor(2.5f);
    ASSERT_TRUE(Snapshotter()->WriteNow());
    const BoardSnapshot saved = OnDisk();
    ASSERT_GE(saved.beads.size(), 4u);
    ASSERT_TRUE(saved.previewShown);

    Restart();
    ASSERT_TRUE(h->IsVisible(kResumeBtn));
    EXPECT_EQ(h->TextOf(kResumeBtn), "继续上局");
    Resume();
    EXPECT_TRUE(Snapshotter()->resumed());
    ExpectSameBeads(saved.beads, Snapshotter()->Capture().beads, 0.02f, "just resumed");
    EXPECT_EQ(InGameRewardManager::Instance->InGameScore, saved.score);
    EXPECT_EQ(
        h->TextOf(panels::Path(kInGame, panels::in_game::kScorePanel, panels::in_game::kJiFenText)),
        std::to_string(saved.score));
    EXPECT_EQ(Balls().nextBallIndex, saved.nextBallIndex);
    const auto* panel = h->Find(kInGame)->GetComponent<UI_InGamePanel>();
    ASSERT_TRUE(panel->nextBallSprite);
    EXPECT_EQ(panel->nextBallSprite->sprite.get(),
              Balls().ballPrefabs[static_cast<size_t>(saved.nextBallIndex)].ballSprite)
        << "the preview shows the bead the next touch takes";
    EXPECT_EQ(panel->currentFillCounter, saved.mergeBarCount);
}

TEST_F(ResumeTest, ABoardRestoredAtRestStaysInPlaceForFiveSeconds) {
    NewGame();
    // Piles against the walls, where nothing can roll away.
    for (float x : {-4.6f, 4.6f, -4.6f, 4.6f, -4.2f, 4.2f, -4.6f, 4.6f}) DropAt(x);
    ASSERT_TRUE(RunUntilAtRest());
    ASSERT_TRUE(Snapshotter()->WriteNow());
    const BoardSnapshot saved = OnDisk();

    Restart();
    Resume();
    for (int second = 1; second <= 5; ++second) {
        h->RunFor(1.0f);
        ExpectSameBeads(saved.beads, Snapshotter()->Capture().beads, 0.05f,
                        std::to_string(second) + " s after the resume");
    }
    // Nothing overlaps and nothing has left the container.
    std::vector<Ball*> beads;
    for (const auto& child : Balls().ballParent->gameObject()->children())
        if (Ball* b = child->GetComponent<Ball>()) beads.push_back(b);
    for (size_t i = 0; i < beads.size(); ++i) {
        const glm::vec3 p = beads[i]->transform()->position();
        EXPECT_LT(std::abs(p.x), 6.0f);
        EXPECT_GT(p.y, content::BoardLayout::kFloorTop - 0.1f);
        for (size_t j = i + 1; j < beads.size(); ++j) {
            const float gap = glm::length(p - beads[j]->transform()->position()) -
                              Radius(*beads[i]) - Radius(*beads[j]);
            EXPECT_GT(gap, -0.06f) << "beads " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(ResumeTest, ABoardRestoredMidFallGoesOnFallingAsItWas) {
    // The same drops, snapshotted some frames after the last release; the original run and
    // the resumed one are compared the same number of frames later, the bead still in the air.
    constexpr int kFramesLater = 6;
    for (int framesAfterRelease : {3, 9, 15}) {
        SCOPED_TRACE(framesAfterRelease);
        Restart();
        NewGame();
        PlayDrops(6);
        DropAt(1.3f, 0.0f);
        h->RunFrames(framesAfterRelease);
        ASSERT_TRUE(Snapshotter()->WriteNow());
        const std::string saved = TextOf(dir / BoardSnapshotStore::kFileName);
        const BoardSnapshot atSnapshot = OnDisk();
        ASSERT_TRUE(
            std::any_of(atSnapshot.beads.begin(), atSnapshot.beads.end(),
                        [](const BeadSnapshot& b) { return glm::length(b.velocity) > 20.0f; }))
            << "a bead is falling when the snapshot is taken";
        h->RunFrames(kFramesLater);
        const std::vector<BeadSnapshot> original = Snapshotter()->Capture().beads;

        // Killed right after the snapshot: the file holds it, whatever the run wrote later.
        h.reset();
        ASSERT_TRUE(engine::WriteFileAtomically(dir / BoardSnapshotStore::kFileName, saved));
        Start();
        ASSERT_TRUE(h->Tap(kResumeBtn));
        ASSERT_TRUE(h->RunUntil([&] { return Snapshotter() && Snapshotter()->resumed(); }, 3.0f));
        h->RunFrames(kFramesLater);
        ExpectSameBeads(original, Snapshotter()->Capture().beads, 0.02f, "6 frames on",
                        engine::Time::fixedDeltaTime());
        fs::remove(dir / BoardSnapshotStore::kFileName);
    }
}

TEST_F(ResumeTest, QuittingThroughThePopupLeavesNoSnapshotAndNothingIsOffered) {
    NewGame();
    PlayDrops(4);
    ASSERT_TRUE(Snapshotter()->WriteNow());
    ASSERT_TRUE(SnapshotExists());
    ASSERT_TRUE(h->Tap(panels::Path(kInGame, panels::in_game::kBackBtn)));
    ASSERT_TRUE(h->Tap(panels::Path(kInGame, panels::in_game::kBackPopup, panels::in_game::kCard,
                                    panels::in_game::kYesBtn)));
    h->RunFor(3.0f);
    EXPECT_FALSE(SnapshotExists());
    EXPECT_FALSE(h->IsVisible(kResumeBtn));
    Restart();
    EXPECT_FALSE(h->IsVisible(kResumeBtn));
}

/// Every write of the board snapshot takes `ms` on the writer's thread, as a slow disk would.
engine::FileFaults SlowSnapshotDisk(int ms) {
    return {.write = [ms](const fs::path& p) {
        if (p.filename() == BoardSnapshotStore::kFileName)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return 0;
    }};
}

/// A settled bead held above the line: the game ends three seconds later.
void HoldABeadAboveTheLine(BallManager& balls, const GameOverManager& gameOver) {
    Ball* ball = PoolManager::Instance->GetGameObject<Ball>(*balls.ballPrefabs[0].prefab);
    ball->transform()->SetParent(balls.ballParent.Get());
    ball->MoveTo({0.0f, gameOver.gameoverYPosition + 1.0f, 0.0f});
    ball->EnablePhysics();
    // Gravity does not move a kinematic body, so the bead stays one unit above the line instead of
    // falling below it before the time is up.
    ball->rb->SetKinematic(true);
    // Set by hand, since a bead hanging in the air touches nothing that would mark it as landed.
    ball->hasCollided = true;
}

TEST_F(ResumeTest, ASnapshotStillBeingWrittenNeverBringsBackAGameThatEnded) {
    const struct {
        const char* how;
        void (*end)(ResumeTest&);
    } endings[] = {
        {"quit through the popup",
         [](ResumeTest& t) {
             ASSERT_TRUE(t.h->Tap(panels::Path(kInGame, panels::in_game::kBackBtn)));
             ASSERT_TRUE(
                 t.Snapshotter()->WriteSoon());  // on its way to the disk as the player quits
             ASSERT_TRUE(t.h->Tap(panels::Path(kInGame, panels::in_game::kBackPopup,
                                               panels::in_game::kCard, panels::in_game::kYesBtn)));
             t.h->RunFor(3.0f);
         }},
        {"game over",
         [](ResumeTest& t) {
             HoldABeadAboveTheLine(t.Balls(), t.GameOver());
             // A snapshot every frame up to the end: one is being written as the game ends.
             ASSERT_TRUE(t.h->RunUntil(
                 [&] {
                     if (t.Snapshotter()) t.Snapshotter()->WriteSoon();
                     return t.h->engine().scenes().active().name() == SceneNames::kMenu;
                 },
                 6.0f));
             t.h->RunFor(0.5f);
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        NewGame();
        PlayDrops(3);
        {
            engine::ScopedFileFaults slowDisk(SlowSnapshotDisk(150));
            ending.end(*this);
            EXPECT_FALSE(SnapshotExists()) << "just after the end";
            EXPECT_FALSE(h->IsVisible(kResumeBtn));
            h.reset();  // the writer ends: whatever it still held would be written now
        }
        EXPECT_FALSE(SnapshotExists()) << "after the writer has ended";
        Start();
        EXPECT_FALSE(h->IsVisible(kResumeBtn));
    }
}

TEST_F(ResumeTest, APauseLeavesTheBoardOnTheDiskWholeEvenWhileAnEarlierWriteIsUnderWay) {
    NewGame();
    PlayDrops(4);
    engine::ScopedFileFaults slowDisk(SlowSnapshotDisk(100));
    ASSERT_TRUE(Snapshotter()->WriteSoon());  // still being written as the pause comes
    DropAt(1.0f, 0.1f);                       // and the board has moved on since
    engine::Application::NotifyPause(true);
    h->RunFrames(1);
    // The file as it stands, as a process ended now would leave it: not read through the
    // store, which would wait for the writer first.
    std::string why;
    const std::optional<BoardSnapshot> onDisk = DecodeBoardSnapshot(
        TextOf(dir / BoardSnapshotStore::kFileName), engine::Application::version(), &why);
    ASSERT_TRUE(onDisk.has_value()) << why;
    // The pause frame may still take a fixed step after its snapshot; then time stands still.
    const BoardSnapshot now = Snapshotter()->Capture();
    ExpectSameBeads(now.beads, onDisk->beads, 0.01f, "at the pause",
                    engine::Time::fixedDeltaTime() * 1.2f);
    EXPECT_EQ(onDisk->drops, now.drops);
    EXPECT_EQ(onDisk->score, now.score);
    EXPECT_EQ(onDisk->nextBallIndex, now.nextBallIndex);
    engine::Application::NotifyPause(false);
    h->RunFrames(1);
}

TEST_F(ResumeTest, AGameOverLeavesNoSnapshotAndAResumedGameCountsAsAnyGame) {
    NewGame();
    PlayDrops(5);
    InGameRewardManager::Instance->InGameScore = 37;
    ASSERT_TRUE(Snapshotter()->WriteNow());
    Restart();
    Resume();
    const int32_t score = InGameRewardManager::Instance->InGameScore;
    ASSERT_EQ(score, 37);
    HoldABeadAboveTheLine(Balls(), GameOver());
    ASSERT_TRUE(h->RunUntil(
        [&] { return h->engine().scenes().active().name() == SceneNames::kMenu; }, 6.0f));
    h->RunFor(0.5f);
    EXPECT_FALSE(SnapshotExists());
    const auto record = GameDataManager::Instance->PlayerData();
    EXPECT_EQ(record->lastPlayScore, score) << "the resumed game's score is recorded";
    EXPECT_EQ(record->HighestScore, score);
    EXPECT_FALSE(h->IsVisible(kResumeBtn));
}

TEST_F(ResumeTest, ADamagedSnapshotIsMovedAsideAndNotOffered) {
    NewGame();
    PlayDrops(3);
    ASSERT_TRUE(Snapshotter()->WriteNow());
    const std::string good = TextOf(dir / BoardSnapshotStore::kFileName);
    std::string otherBuild = good;
    const std::string stamp = "\"app\":\"" + engine::Application::version() + "\"";
    ASSERT_NE(otherBuild.find(stamp), std::string::npos);
    otherBuild.replace(otherBuild.find(stamp), stamp.size(), "\"app\":\"0.0.1\"");
    std::string badKind = good;
    badKind.insert(badKind.find("\"beads\":[[") + 10, 1, '9');  // kind 9x: no such bead
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"truncated", good.substr(0, good.size() / 2)},
                 {"empty", ""},
                 {"foreign", R"({"Items":[]})"},
                 {"another format version", R"({"format":"beadmerge-board","version":99})"},
                 {"another build", otherBuild},
                 {"an impossible bead", badKind},
                 {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h.reset();
        ASSERT_TRUE(engine::WriteFileAtomically(dir / BoardSnapshotStore::kFileName, c.bytes));
        fs::remove(dir / (std::string(BoardSnapshotStore::kFileName) +
                          BoardSnapshotStore::kDamagedSuffix));
        Start();
        EXPECT_FALSE(h->IsVisible(kResumeBtn));
        EXPECT_FALSE(SnapshotExists());
        EXPECT_EQ(TextOf(dir / (std::string(BoardSnapshotStore::kFileName) +
                                BoardSnapshotStore::kDamagedSuffix)),
                  c.bytes)
            << "kept aside as it was";
        EXPECT_TRUE(h->log().Contains("moved aside as boardSnapshot.json.damaged"));
        // And the start button still starts a game, with no question asked.
        NewGame();
        EXPECT_FALSE(Snapshotter()->resumed());
    }
}

TEST_F(ResumeTest, ANewGameWhileOneIsOfferedAsksFirstAndDiscardsItOnlyWhenConfirmed) {
    NewGame();
    PlayDrops(4);
    ASSERT_TRUE(Snapshotter()->WriteNow());
    Restart();
    ASSERT_TRUE(h->Tap(kStartBtn));
    EXPECT_TRUE(h->IsVisible(kConfirm));
    EXPECT_EQ(h->engine().scenes().active().name(), SceneNames::kMenu);
    ASSERT_TRUE(h->Tap(kConfirmNo));
    h->RunFor(0.5f);
    EXPECT_FALSE(h->IsVisible(kConfirm));
    EXPECT_TRUE(SnapshotExists());
    EXPECT_TRUE(h->IsVisible(kResumeBtn));

    ASSERT_TRUE(h->Tap(kStartBtn));
    EnterBoard(kConfirmYes);
    EXPECT_FALSE(Snapshotter()->resumed());
    EXPECT_EQ(InGameRewardManager::Instance->InGameScore, 0);
    EXPECT_FALSE(SnapshotExists()) << "the old game is gone";
}

TEST_F(ResumeTest, SnapshotsComeAtAPauseAfterALandingAndEveryFewSeconds) {
    NewGame();
    const int32_t before = Snapshotter()->writes();
    h->RunFor(0.5f);
    EXPECT_EQ(Snapshotter()->writes(), before) << "nothing new yet";
    DropAt(0.0f, 0.0f);
    ASSERT_TRUE(h->RunUntil([&] { return Snapshotter()->writes() > before; }, 1.0f))
        << "after the landing";
    const BoardSnapshot landed = OnDisk();
    ASSERT_EQ(landed.beads.size(), 1u);
    EXPECT_TRUE(landed.beads[0].hasCollided);
    EXPECT_EQ(landed.drops, 1);

    const int32_t afterLanding = Snapshotter()->writes();
    h->RunFor(Snapshotter()->periodSeconds + 0.1f);
    EXPECT_EQ(Snapshotter()->writes(), afterLanding + 1) << "one periodic snapshot";

    const int32_t beforePause = Snapshotter()->writes();
    engine::Application::NotifyPause(true);
    h->RunFrames(1);
    EXPECT_EQ(Snapshotter()->writes(), beforePause + 1) << "at the pause";
    engine::Application::NotifyPause(false);
    h->RunFrames(1);
}

TEST_F(ResumeTest, RunningBoosterEffectsComeBack) {
    auto record = GameDataManager::Instance->PlayerData();
    record->booster002 = 1;
    record->booster003 = 1;
    NewGame();
    PlayDrops(5);
    ASSERT_TRUE(h->Tap(
        panels::Path(kInGame, panels::in_game::kBottomArea, BoosterIds::Rows()[2].buttonName)));
    h->RunFor(2.0f);
    ASSERT_TRUE(h->Tap(
        panels::Path(kInGame, panels::in_game::kBottomArea, BoosterIds::Rows()[1].buttonName)));
    ASSERT_TRUE(Balls().isUseAcc002);
    ASSERT_TRUE(Snapshotter()->WriteNow());
    const BoardSnapshot saved = OnDisk();
    ASSERT_TRUE(saved.acc002Armed);
    // A bead that a merge made after the shake carries no mark; every other bead has 3 s left.
    int savedMarked = 0;
    for (const BeadSnapshot& b : saved.beads)
        if (b.acc003SecondsLeft > 0.0f) {
            EXPECT_NEAR(b.acc003SecondsLeft, 3.0f, 0.1f);
            ++savedMarked;
        }
    ASSERT_GT(savedMarked, 0);

    Restart();
    Resume();
    EXPECT_TRUE(Balls().isUseAcc002) << "the pick is still armed";
    EXPECT_TRUE(h->IsVisible(panels::Path(kInGame, panels::in_game::kAcc002Cover)));
    auto marked = [&] {
        int n = 0;
        for (const auto& child : Balls().ballParent->gameObject()->children())
            if (Ball* b = child->GetComponent<Ball>(); b && b->IsUnderAcc003Effect()) ++n;
        return n;
    };
    EXPECT_EQ(marked(), savedMarked);
    h->RunFor(2.5f);
    // A bead a merge makes meanwhile starts unmarked; the restored ones keep theirs.
    EXPECT_GT(marked(), 0) << "2.5 of the 3 s left";
    h->RunFor(0.7f);
    EXPECT_EQ(marked(), 0) << "the marks end when they would have";
}

TEST_F(ResumeTest, TheBotTakesTheResumeAndSaysSoInItsLine) {
    NewGame();
    PlayDrops(3);
    BoardSnapshot nearlyOver = Snapshotter()->Capture();
    // A settled bead over the line whose three seconds are all but run out.
    BeadSnapshot& high = nearlyOver.beads.emplace_back(nearlyOver.beads.front());
    // The bead is a copy of the first one, so its kind and the other fields not set here stay
    // valid. `high` refers into the vector: adding another bead while it is in use could leave it
    // dangling.
    high.position = {0.0f, GameOver().gameoverYPosition + 2.0f, 0.0f};
    high.velocity = glm::vec3(0.0f);
    high.hasCollided = true;
    // Only 0.01 s of the three seconds is left, so the game ends almost at once and the score of
    // 11 has hardly a chance to change.
    nearlyOver.gameOverSeconds = 2.99f;
    nearlyOver.gameOverCounting = true;
    nearlyOver.score = 11;
    h.reset();
    SaveManager::Reset();
    {
        // Write takes no path, so a harness on this directory has to be up for the file to land
        // there. The block ends it before Start makes the next one.
        engine::testing::Harness writer(engine::testing::HarnessOptions{.dataDir = dir});
        ASSERT_TRUE(BoardSnapshotStore::Write(nearlyOver));
    }
    Start();
    autoplay::AutoplayOptions options;
    options.aim = false;
    autoplay::AutoplayRun run = autoplay::RunAutoplay(h->engine(), h->input(), options);
    ASSERT_EQ(run.stopped, "");
    ASSERT_EQ(run.games.size(), 1u);
    EXPECT_TRUE(run.games[0].resumed);
    // The score set in the snapshot, which a game started from nothing would not have.
    EXPECT_EQ(run.games[0].score, 11);
    EXPECT_TRUE(autoplay::FormatGameLine(1, run.games[0]).ends_with(" resumed 1"))
        << autoplay::FormatGameLine(1, run.games[0]);
    EXPECT_FALSE(SnapshotExists());
}

}  // namespace
}  // namespace resume_flow
