#pragma once
// Cat: a decoration beside the container whose eyes follow the newest bead.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

class Ball;

class Cat : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> leftEye;
    engine::Ref<engine::Transform> rightEye;
    // How far an eye's target lies from its local origin, however distant the bead is.
    float eyeMoveDistance = 0.08f;
    float lerpSpeed = 8.0f;
    engine::Ref<Ball> currentBall;

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void OnNewBallSpawn(Ball* ball);
    void MoveEye(engine::Transform& eye);
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
