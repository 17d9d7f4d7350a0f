#include "Scripts/VFX/CameraShake.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <cmath>

using VeskStudio::Frame::_02_Manager::EventManager;

void CameraShake::OnStart() {
    if (!target) target = gameObject()->GetComponent<engine::Camera>();
    if (EventManager* bus = EventManager::Instance.Get())
        subscriptions_.Add(*bus, ProjectConst::OnNewBallSpawnAfterMerge,
                           engine::Bind(this, &CameraShake::OnMerge));
}

void CameraShake::OnDestroy() {
    subscriptions_.RemoveAll();
    if (target) target->renderOffset = glm::vec3(0.0f);
}

void CameraShake::OnMerge(BallType kind, glm::vec3) {
    const int k = static_cast<int>(kind), from = static_cast<int>(fromKind);
    if (k < from || k > static_cast<int>(BallType::ZUMULV)) return;
    // With the default fromKind that kind gives 1.0, and two kinds further up give 1.4.
    Shake(1.0f + 0.2f * static_cast<float>(k - from));
}

void CameraShake::Shake(float strength) {
    // A new shake replaces one still running, even a stronger one.
    left_ = duration;
    strength_ = strength;
}

void CameraShake::OnUpdate() {
    if (!target) return;
    if (left_ <= 0.0f) {
        target->renderOffset = glm::vec3(0.0f);
        return;
    }
    // Unscaled time lets the shake finish even while game time is slowed or stopped.
    left_ -= engine::Time::unscaledDeltaTime();
    // No random numbers: the game's draws stay as they are.
    const float t = duration - left_;
    // The last step can take left_ below zero, and the floor keeps the fade from going negative.
    const float fade = std::max(left_, 0.0f) / duration;
    // Squaring makes the shake die away quickly: at half time a quarter of the amplitude is left.
    const float a = amplitude * strength_ * fade * fade;
    target->renderOffset = {a * std::sin(t * 71.0f), a * 0.7f * std::cos(t * 53.0f), 0.0f};
}
