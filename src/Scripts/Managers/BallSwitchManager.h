#pragma once
// BallSwitchManager: tap-to-swap on the workshop's bracelet. The first tapped bead gets a
// marker that grows around it; tapping a second, different bead swaps the two beads'
// slots and raises "OnGFBallSwap" so the workshop rewrites its stored order. Lives in
// the menu scene; the collection switches it off while it shows beads of its own.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "engine/core/Object.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class UI_BallForDiy;

class BallSwitchManager : public VeskStudio::Frame::_01_Base::SingletonMono<BallSwitchManager> {
  public:
    engine::Ref<UI_BallForDiy> firstSelectedBall;
    engine::Ref<UI_BallForDiy> secondSelectedBall;
    const engine::Prefab* firstBallIndicatorPrefab = nullptr;
    engine::Ref<engine::GameObject> currentBallIndicator;
    bool canSwitch = true;
    /// The camera the beads are seen through (they sit on a screen panel); the main
    /// camera when none is set.
    engine::Ref<engine::Camera> rayCamera;

    static constexpr float kIndicatorScale = 1.45f;
    static constexpr float kIndicatorGrowSeconds = 0.5f;

    void SetCanSwitch(bool flag) { canSwitch = flag; }
    /// Destroys the marker, if there is one.
    void HideIndicator();
    /// Exchanges the beads' slot objects and slot numbers, then raises "OnGFBallSwap".
    void SwapPositions(UI_BallForDiy* ball1, UI_BallForDiy* ball2);

  protected:
    void OnUpdate() override;

  private:
    void Select(UI_BallForDiy* ball);
    void ShowIndicatorAt(UI_BallForDiy& ball);
    void FollowFirstBall();
    void DropStaleSelection();
};
