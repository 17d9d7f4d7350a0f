/*
 * Ties a pooled bead to the workshop: set-up gives it an id and slot, enabling subscribes it, and
 * a return event with its id shrinks it and parks it in the pool.
 */
#include "Scripts/UI/UI_BallForDiy.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PoolManager;

void UI_BallForDiy::SetupBall(int32_t _id, int32_t _slotPosition) {
    id = _id;
    slotPosition = _slotPosition;
    hiding_ = false;  // a bead taken from the pool again is a new bead
}

void UI_BallForDiy::HideBall() {
    if (hiding_) return;
    hiding_ = true;
    // Stops tweens already running on this transform, so none works against the shrink.
    engine::Tween::KillTweensOf(transform());
    // The bead may be destroyed during the 0.2 seconds, so the callback holds a Ref and tests it
    // before pushing.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tween::Scale(transform(), 0.0f, kShrinkSeconds).OnComplete([self] {
        if (self && PoolManager::Instance) PoolManager::Instance->PushGameObject(self.Get());
    });
}

void UI_BallForDiy::OnEnable() {
    if (EventManager* bus = EventManager::Instance.Get(); bus && subscriptions_.Empty())
        subscriptions_.Add<int32_t>(*bus, ProjectConst::OnGFBallReturn,
                                    engine::Bind(this, &UI_BallForDiy::OnGFBallReturn));
}

void UI_BallForDiy::OnDisable() {
    subscriptions_.RemoveAll();
}

void UI_BallForDiy::OnGFBallReturn(int32_t ballId) {
    if (ballId == id) HideBall();
}
