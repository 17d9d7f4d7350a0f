#include "Scripts/BoardSnapshotter.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoardResumeRequest.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/InGameRewardItem.h"
#include "Scripts/Managers/AcceleratorManager.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/Managers/InGameRewardManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_InGamePanel.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PoolManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

// Gives null while any link in the chain is missing. Capture then leaves mergeBarCount at its
// default, and ShowOnPanel keeps waiting.
UI_InGamePanel* ShownInGamePanel() {
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    UIManager* ui = UIManager::Instance.Get();
    if (!registry || !ui || !registry->GetInGamePanel()) return nullptr;
    engine::GameObject* go = ui->GetPanelShowed(registry->GetInGamePanel());
    return go ? go->GetComponent<UI_InGamePanel>() : nullptr;
}

// The first prefab of the kind wins. A kind with no prefab gives -1, which callers must rule out
// before indexing ballPrefabs.
int32_t IndexOfKind(const BallManager& balls, BallType kind) {
    for (size_t i = 0; i < balls.ballPrefabs.size(); ++i)
        if (balls.ballPrefabs[i].ballType == kind) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

// ---- life ---------------------------------------------------------------------------

void BoardSnapshotter::OnStart() {
    if (EventManager* bus = EventManager::Instance.Get()) {
        subscriptions_.Add(*bus, ProjectConst::OnNextBallPreview,
                           engine::Bind(this, &BoardSnapshotter::OnBallReleased));
        // After the booster manager's own subscription, so the shake has happened.
        subscriptions_.Add(*bus, ProjectConst::OnAcc003BtnClicked,
                           engine::Bind(this, &BoardSnapshotter::OnShake));
        subscriptions_.Add(*bus, ProjectConst::OnGameGivenUp,
                           engine::Bind(this, &BoardSnapshotter::DiscardGame));
    }
    lastWrite_ = engine::Time::time();
    if (std::optional<BoardSnapshot> snapshot = BoardResumeRequest::Take()) {
        Restore(*snapshot);
    } else {
        // A new game: whatever was left of an earlier one has been given up.
        BoardSnapshotStore::Remove();
    }
}

void BoardSnapshotter::OnDestroy() {
    subscriptions_.RemoveAll();
}

// The gate for all writing. Without a ballManager, Capture would return an empty board, and
// posting that could replace a good snapshot. A missing gameOverManager counts as a game still
// running.
bool BoardSnapshotter::Writing() const {
    return !discarded_ && ballManager && !(gameOverManager && gameOverManager->gameEnded);
}

void BoardSnapshotter::OnUpdate() {
    if (!Writing()) return;
    const float now = engine::Time::time();
    // A bead that merged on its first touch is parked: it has landed too.
    const bool landed = std::any_of(
        landing_.begin(), landing_.end(),
        [](const engine::Ref<Ball>& b) { return !b || b->HasCollided() || !b->CanBeMerged(); });
    if (landed && now - lastWrite_ >= minGapSeconds) {
        std::erase_if(landing_, [](const engine::Ref<Ball>& b) {
            return !b || b->HasCollided() || !b->CanBeMerged();
        });
        WriteSoon();
    } else if (now - lastWrite_ >= periodSeconds) {
        WriteSoon();
    }
}

// A paused app may be ended at any moment without another line of ours running, so the
// pause waits until its snapshot is on the disk; the player no longer sees that frame.
void BoardSnapshotter::OnApplicationPause(bool paused) {
    if (paused) WriteNow();
}

void BoardSnapshotter::OnApplicationQuit() {
    WriteNow();
}

bool BoardSnapshotter::WriteSoon() {
    if (!Writing()) return false;
    // Set for every kind of write, so a pause or a periodic write also pushes back the next
    // landing and periodic ones.
    lastWrite_ = engine::Time::time();
    BoardSnapshotStore::Post(Capture());
    // Counts snapshots posted, whether or not they have reached the disk.
    ++writes_;
    return true;
}

bool BoardSnapshotter::WriteNow() {
    return WriteSoon() && BoardSnapshotStore::Flush();
}

void BoardSnapshotter::DiscardGame() {
    // Nothing here clears this flag again, so a pause or quit after the discard cannot bring the
    // snapshot back.
    discarded_ = true;
    BoardSnapshotStore::Remove();
}

void BoardSnapshotter::OnBallReleased(engine::Sprite*) {
    ++drops_;
    previewShown_ = true;
    // The release raises the preview while the bead is still the spawner's current one. Quick
    // drops release the next bead before the last has landed: each is waited for.
    if (ballManager && ballManager->currentBall) landing_.push_back(ballManager->currentBall);
}

void BoardSnapshotter::OnShake(engine::ui::Button*, bool) {
    if (!ballManager || !ballManager->ballParent) return;
    const float now = engine::Time::time();
    std::erase_if(
        marks_, [&](const Mark& m) { return now - m.since >= BallManager::kAcc003EffectSeconds; });
    for (const auto& child : ballManager->ballParent->gameObject()->children()) {
        const Ball* ball = child->GetComponent<Ball>();
        if (!ball || !ball->IsUnderAcc003Effect()) continue;
        // A bead already marked keeps its first mark: the first reset to run clears it.
        const bool known = std::any_of(marks_.begin(), marks_.end(),
                                       [&](const Mark& m) { return m.beadId == ball->Id(); });
        if (!known) marks_.push_back({ball->Id(), now});
    }
}

float BoardSnapshotter::MarkSecondsLeft(const Ball& ball, float now) const {
    if (!ball.IsUnderAcc003Effect()) return 0.0f;
    for (const Mark& m : marks_)
        if (m.beadId == ball.Id())
            return std::max(BallManager::kAcc003EffectSeconds - (now - m.since), 0.0f);
    return BallManager::kAcc003EffectSeconds;  // marked before anything noted it: a full mark
}

// ---- capture ------------------------------------------------------------------------

int32_t BoardSnapshotter::PointsInFlight() const {
    // Items fly for well under a second and almost always arrive: their points go with the
    // score rather than being lost with the process.
    int32_t points = 0;
    for (const auto& root : engine::Engine::Current().scenes().active().rootObjects()) {
        if (!root->activeInHierarchy()) continue;
        if (const InGameRewardItem* item = root->GetComponent<InGameRewardItem>())
            points += item->scoreToAdd;
    }
    return points;
}

BoardSnapshot BoardSnapshotter::Capture() const {
    BoardSnapshot s;
    if (!ballManager) return s;
    const BallManager& balls = *ballManager;
    const float now = engine::Time::time();
    if (balls.ballParent) {
        const auto& children = balls.ballParent->gameObject()->children();
        s.beads.reserve(children.size());
        for (const auto& child : children) {
            const Ball* ball = child->activeInHierarchy() ? child->GetComponent<Ball>() : nullptr;
            if (!ball || !ball->CanBeMerged()) continue;  // the held bead is not on the board yet
            BeadSnapshot& b = s.beads.emplace_back();
            b.kind = ball->ballType;
            b.position = child->transform()->position();
            b.rotation = child->transform()->rotation();
            if (ball->rb) {
                b.velocity = ball->rb->velocity();
                b.spin = ball->rb->angularVelocity();
            }
            b.hasCollided = ball->HasCollided();
            b.sinceCollisionCheck = now - ball->lastCollisionCheckTime;
            b.acc003SecondsLeft = MarkSecondsLeft(*ball, now);
        }
    }
    if (const Ball* held = balls.currentBall.Get()) {
        s.heldKind = held->ballType;
        s.heldX = held->transform()->position().x;
    }
    s.nextBallIndex = balls.nextBallIndex;
    s.previewShown = previewShown_;
    if (InGameRewardManager::Instance)
        s.score = InGameRewardManager::Instance->InGameScore + PointsInFlight();
    if (GameDataManager::Instance && GameDataManager::Instance->PlayerData())
        s.bestScoreShown = GameDataManager::Instance->PlayerData()->HighestScore;
    if (const UI_InGamePanel* panel = ShownInGamePanel())
        s.mergeBarCount = panel->currentFillCounter;
    s.acc002Armed = balls.isUseAcc002 && acceleratorManager && acceleratorManager->currentSender;
    if (gameOverManager) {
        s.gameOverSeconds = gameOverManager->elapsedTimeAboveLine;
        s.gameOverCounting = gameOverManager->isCounting;
    }
    s.drops = drops_;
    s.randomState = engine::Engine::Current().random().SaveState();
    return s;
}

// ---- restore ------------------------------------------------------------------------

void BoardSnapshotter::Restore(const BoardSnapshot& snapshot) {
    if (!ballManager) return;
    BallManager& balls = *ballManager;
    resumed_ = true;
    const float now = engine::Time::time();
    for (const BeadSnapshot& bead : snapshot.beads) RestoreBead(bead, now);

    // The bead in the hand goes back to the hand: the next touch takes it under the finger.
    int32_t next = snapshot.nextBallIndex;
    if (snapshot.heldKind != BallType::None) next = IndexOfKind(balls, snapshot.heldKind);
    if (next >= 0 && next < static_cast<int32_t>(balls.ballPrefabs.size()))
        balls.nextBallIndex = next;
    balls.isUseAcc002 = snapshot.acc002Armed;
    if (InGameRewardManager::Instance) InGameRewardManager::Instance->InGameScore = snapshot.score;
    if (gameOverManager) {
        gameOverManager->elapsedTimeAboveLine = snapshot.gameOverSeconds;
        gameOverManager->isCounting = snapshot.gameOverCounting;
    }
    drops_ = snapshot.drops;
    previewShown_ = snapshot.previewShown;
    engine::Engine::Current().random().LoadState(snapshot.randomState);
    StartRoutine(ShowOnPanel(snapshot));
    engine::Log::Info("board resumed: beads {} score {} next {} drops {}", snapshot.beads.size(),
                      snapshot.score, balls.nextBallIndex, snapshot.drops);
}

void BoardSnapshotter::RestoreBead(const BeadSnapshot& bead, float now) {
    BallManager& balls = *ballManager;
    const int32_t index = IndexOfKind(balls, bead.kind);
    if (index < 0 || !PoolManager::Instance) return;
    Ball* ball = PoolManager::Instance->GetGameObject<Ball>(
        *balls.ballPrefabs[static_cast<size_t>(index)].prefab);
    if (!ball) return;
    // As a merged bead is made: placed, switched on, then hung under the bead parent.
    ball->transform()->SetPosition(bead.position);
    ball->transform()->SetRotation(bead.rotation);
    ball->EnablePhysics();
    if (balls.ballParent) ball->transform()->SetParent(balls.ballParent.Get(), true);
    if (ball->rb) {
        ball->rb->SetVelocity(bead.velocity);
        ball->rb->SetAngularVelocity(bead.spin);
    }
    ball->hasCollided = bead.hasCollided;
    ball->lastCollisionCheckTime = now - bead.sinceCollisionCheck;
    if (bead.acc003SecondsLeft > 0.0f) {
        ball->SetIsUnderAcc003Effect(true);
        marks_.push_back(
            {ball->Id(), now - (BallManager::kAcc003EffectSeconds - bead.acc003SecondsLeft)});
        StartRoutine(ClearMark(ball, bead.acc003SecondsLeft));
    }
}

// Holds a Ref, so a bead destroyed during the wait is simply skipped.
engine::Routine BoardSnapshotter::ClearMark(engine::Ref<Ball> ball, float delay) {
    co_await engine::Seconds{delay};
    if (ball) ball->SetIsUnderAcc003Effect(false);
}

// Takes the snapshot by value because the routine can outlive the caller's object while it waits.
engine::Routine BoardSnapshotter::ShowOnPanel(BoardSnapshot snapshot) {
    // The in-game panel comes with the board's arrival and fills itself on its first frame;
    // the restored values go on top of that.
    co_await engine::Until{[] {
        const UI_InGamePanel* panel = ShownInGamePanel();
        return panel && panel->_playerData;
    }};
    // Looked up again after the wait, since the pointer seen in the condition is not kept.
    if (UI_InGamePanel* panel = ShownInGamePanel()) ApplyToPanel(*panel, snapshot);
}

void BoardSnapshotter::ApplyToPanel(UI_InGamePanel& panel, const BoardSnapshot& snapshot) {
    panel.ShowRestoredScore(snapshot.score, snapshot.bestScoreShown, snapshot.mergeBarCount);
    if (ballManager) {
        const BallManager& balls = *ballManager;
        panel.OnNextBallPreview(
            balls.ballPrefabs[static_cast<size_t>(balls.nextBallIndex)].ballSprite);
    }
    if (snapshot.acc002Armed && acceleratorManager)
        if (engine::ui::Button* pick = panel.ShowRestoredPick())
            acceleratorManager->currentSender = pick;
}
