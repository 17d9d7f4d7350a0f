#include "Scripts/Cat.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/Ball.h"
#include "Scripts/ProjectConst.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

using VeskStudio::Frame::_02_Manager::EventManager;

void Cat::OnStart() {
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNewBallSpawn,
                       engine::Bind(this, &Cat::OnNewBallSpawn));
}

void Cat::OnDestroy() {
    subscriptions_.RemoveAll();
}

void Cat::OnNewBallSpawn(Ball* ball) {
    currentBall = ball;
}

void Cat::OnUpdate() {
    if (!leftEye || !rightEye || !currentBall) return;
    MoveEye(*rightEye);
    MoveEye(*leftEye);
}

void Cat::MoveEye(engine::Transform& eye) {
    glm::vec3 to = currentBall->transform()->position() - eye.position();
    float len = glm::length(to);
    // A bead right on the eye gives no direction, so zero avoids dividing by zero.
    glm::vec3 d = len > 0.00001f ? to / len : glm::vec3(0.0f);
    // At speed 8, a 0.02 s frame covers 0.16 of the way; the clamp prevents overshoot.
    float t = std::clamp(lerpSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    eye.SetLocalPosition(glm::mix(eye.localPosition(), d * eyeMoveDistance, t));
}
