#include "Scripts/Managers/BallSwitchManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_BallForDiy.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/tween/Tween.h"

using VeskStudio::Frame::_02_Manager::EventManager;

namespace {

/// The bead under a pointer pressed this frame, or null.
UI_BallForDiy* TappedBall(const engine::Camera& camera) {
    const auto hit =
        engine::Physics::Raycast(camera.ScreenPointToRay(engine::Input::mousePosition()));
    if (!hit || !hit->collider) return nullptr;
    return hit->collider->gameObject()->GetComponent<UI_BallForDiy>();
}

}  // namespace

void BallSwitchManager::OnUpdate() {
    // Switching off freezes the selection as it stands: it is neither dropped nor followed until
    // switching is allowed again.
    if (!canSwitch) return;
    // Must run before the tap is handled, or a second tap could still pair with a bead that has
    // left the desk.
    DropStaleSelection();
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Camera* camera = rayCamera ? rayCamera.Get() : engine::Camera::Main();
        if (UI_BallForDiy* ball = camera ? TappedBall(*camera) : nullptr) Select(ball);
    }
    FollowFirstBall();
}

void BallSwitchManager::DropStaleSelection() {
    // A bead cleared off the desk (back in the pool) or hidden under the cover can no longer
    // take part in a swap: swapping with it would pull a live bead into the pool.
    if (!firstSelectedBall) return;
    if (firstSelectedBall->gameObject()->activeInHierarchy() && !firstSelectedBall->IsHiding())
        return;
    firstSelectedBall = nullptr;
    HideIndicator();
}

void BallSwitchManager::Select(UI_BallForDiy* ball) {
    if (!firstSelectedBall) {
        firstSelectedBall = ball;
        ShowIndicatorAt(*ball);
        return;
    }
    // Tapping the first bead again changes nothing. Select fills secondSelectedBall only while
    // SwapPositions runs, so this also turns away a call that arrives from a listener of the swap
    // event.
    if (secondSelectedBall || ball == firstSelectedBall.Get()) return;
    secondSelectedBall = ball;
    SwapPositions(firstSelectedBall.Get(), ball);
    HideIndicator();
    firstSelectedBall = nullptr;
    secondSelectedBall = nullptr;
}

void BallSwitchManager::ShowIndicatorAt(UI_BallForDiy& ball) {
    if (!firstBallIndicatorPrefab) return;
    // Removes an earlier marker first, since only one is tracked and a replaced one could no
    // longer be destroyed.
    HideIndicator();
    engine::GameObject* marker = engine::Instantiate(
        *firstBallIndicatorPrefab, ball.transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Seen by the camera that sees the bead.
    marker->SetLayer(ball.gameObject()->layer());
    for (int i = 0; i < marker->transform()->childCount(); ++i)
        marker->transform()->GetChild(i)->gameObject()->SetLayer(ball.gameObject()->layer());
    engine::Tween::Scale(marker->transform(), kIndicatorScale, kIndicatorGrowSeconds)
        .SetEase(engine::Ease::Linear);
    currentBallIndicator = marker;
    FollowFirstBall();
}

void BallSwitchManager::FollowFirstBall() {
    if (!currentBallIndicator || !firstSelectedBall) return;
    const glm::vec3 p = firstSelectedBall->transform()->position();
    currentBallIndicator->transform()->SetPosition({p.x, p.y, 0.0f});
}

void BallSwitchManager::HideIndicator() {
    if (currentBallIndicator) engine::Destroy(currentBallIndicator.Get());
    currentBallIndicator = nullptr;
}

void BallSwitchManager::SwapPositions(UI_BallForDiy* ball1, UI_BallForDiy* ball2) {
    if (!ball1 || !ball2) return;
    engine::Transform* slot1 = ball1->transform()->parent();
    engine::Transform* slot2 = ball2->transform()->parent();
    ball1->transform()->SetParent(slot2, false);
    ball2->transform()->SetParent(slot1, false);
    std::swap(ball1->slotPosition, ball2->slotPosition);
    ball1->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    ball2->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger<UI_BallForDiy*, UI_BallForDiy*>(
            ProjectConst::OnGFBallSwap, ball1, ball2);
}
