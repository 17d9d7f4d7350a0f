#pragma once
// BoardSnapshotter: keeps the running game on disk so that it survives the app being
// killed, and puts a resumed game back on the board.
//
// It writes a snapshot (BoardSnapshotStore) when the app is paused or quits, waiting for the
// disk, and hands one to the background writer after each released bead has landed and
// every `periodSeconds` otherwise, never twice within `minGapSeconds` for a landing. A frame
// pays only for taking the values (their text is made on the file writer's thread). On its first
// frame, which comes before the board's first physics step, it either restores the snapshot the
// player chose to resume or, for a new game, removes the old one. It stops writing when the game
// ends; the quit popup discards the snapshot (DiscardGame), and a game over removes it once its
// score is recorded.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/BoardSnapshot.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class AcceleratorManager;
class Ball;
class BallManager;
class GameOverManager;
class UI_InGamePanel;

class BoardSnapshotter : public VeskStudio::Frame::_01_Base::SingletonMono<BoardSnapshotter> {
  public:
    engine::Ref<BallManager> ballManager;
    engine::Ref<GameOverManager> gameOverManager;
    engine::Ref<AcceleratorManager> acceleratorManager;
    /// Game seconds between two snapshots while nothing else asks for one.
    float periodSeconds = 2.0f;
    /// Game seconds a landing waits after the last snapshot.
    float minGapSeconds = 0.25f;

    /// The board as it is now.
    BoardSnapshot Capture() const;
    /// Hands Capture() to the background writer: all a frame pays for. False when the game
    /// is over.
    bool WriteSoon();
    /// WriteSoon, then waits until the snapshot is on the disk; false when the game is over
    /// or the write failed.
    bool WriteNow();
    /// Puts `snapshot` on the board: call before the board's first physics step.
    void Restore(const BoardSnapshot& snapshot);
    /// The player gave the game up: the snapshot goes and none is written again.
    void DiscardGame();
    /// This board was resumed from a snapshot.
    bool resumed() const { return resumed_; }
    /// Snapshots taken so far.
    int32_t writes() const { return writes_; }

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    struct Mark {
        uint32_t beadId;
        float since;  ///< game time the mark began
    };

    bool Writing() const;
    void OnBallReleased(engine::Sprite* next);
    void OnShake(engine::ui::Button* sender, bool checkBoosterData);
    float MarkSecondsLeft(const Ball& ball, float now) const;
    int32_t PointsInFlight() const;
    void RestoreBead(const BeadSnapshot& bead, float now);
    engine::Routine ClearMark(engine::Ref<Ball> ball, float delay);
    engine::Routine ShowOnPanel(BoardSnapshot snapshot);
    void ApplyToPanel(UI_InGamePanel& panel, const BoardSnapshot& snapshot);

    std::vector<engine::Ref<Ball>> landing_;  ///< released beads until they first touch something
    std::vector<Mark> marks_;
    float lastWrite_ = 0.0f;
    int32_t drops_ = 0;
    int32_t writes_ = 0;
    bool previewShown_ = false;
    bool discarded_ = false;
    bool resumed_ = false;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
