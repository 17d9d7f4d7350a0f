#pragma once
// AcceleratorManager: performs the three boosters when the in-game panel asks.
//  - Acc001, the blaster: clears every bead of a small kind, one every 0.35 s.
//  - Acc002: arms the spawner's bead-picking mode; the bead the player taps is removed.
//  - Acc003: throws every bead upward; each is exempt from the game-over rule for 5 s.
// A request from stock is dropped while the record holds none of that booster; a request a
// rewarded video paid for is always performed. Each use spent lowers the count (never
// below 0), saves the record and raises "UpdateBoosterNumber".

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/BallType.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Transform;
struct Prefab;
namespace ui {
class Button;
}
}  // namespace engine

class Ball;
class BallManager;
class PlayerData;

class AcceleratorManager : public engine::Behaviour {
  public:
    /// Seconds between two beads of the blaster, and after the last one before it finishes.
    static constexpr float kBlasterStep = 0.35f;
    /// Seconds from an Acc002 removal until drag-and-drop input returns.
    static constexpr float kAcc002UnuseDelay = 0.5f;
    static constexpr const char* kNoSmallBallsTip = "没有小珠子需要消除，不要浪费噢";

    engine::Ref<BallManager> ballManager;
    engine::Ref<engine::Transform> ballParent;
    const engine::Prefab* mergeVFXPrefab = nullptr;
    std::vector<BallType> smallBallTypes;
    std::shared_ptr<PlayerData> _playerData;
    /// The Acc002 button while Acc002 is armed.
    engine::Ref<engine::ui::Button> currentSender;

    void OnAccblasterBtnClicked(engine::ui::Button* sender, bool checkBoosterData);
    void OnAcc002BtnClicked(engine::ui::Button* sender, bool checkBoosterData);
    void OnAcc003BtnClicked(engine::ui::Button* sender, bool checkBoosterData);
    /// Removes the tapped bead; a null bead (a hit on something else) changes nothing.
    void OnAcc002DoEffect(Ball* ball);

    void DealWithBlaster(engine::ui::Button* sender);
    void DealWithAcc002(engine::ui::Button* sender);
    void DealWithAcc003(engine::ui::Button* sender);

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    void Init();
    void UnInit();
    engine::Routine DoClearSmallBalls(std::vector<engine::Ref<engine::GameObject>> smallBalls);
    void OnAcc002UnUseDelay();
    /// The record's count of booster 1, 2 or 3 (0 without a record).
    int32_t BoosterCount(int booster) const;
    /// One use of booster 1, 2 or 3: the count drops unless it is already 0.
    void SpendBooster(int booster);
    bool IsSmall(BallType kind) const;
    /// Still a bead in play on the board (not merged away, parked or held by the player).
    bool IsOnBoard(const engine::GameObject* go) const;
    /// The merge burst and a pop where `ball` is; the bead itself stays.
    void PlayRemovalEffect(Ball& ball);
    /// The delayed "OnAcc002Unuse" calls of picks not yet followed by it.
    std::vector<engine::RoutineHandle> pendingUnuse_;
    /// This use has picked its bead: taps until picking ends remove nothing more.
    bool acc002Picked_ = false;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
