#pragma once
// CameraShake: a short shake of the picture when a big bead is made. It moves what the
// camera draws, never the camera itself, so touches and the board are not shaken.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/BallType.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Camera;
}

class CameraShake : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> target;
    /// Merges making this kind or a bigger one shake.
    BallType fromKind = BallType::HAILANBAO;
    float duration = 0.3f;
    /// World units at the start, for the smallest shaking kind; one more kind adds a fifth.
    float amplitude = 0.12f;

    void Shake(float strength);
    bool shaking() const { return left_ > 0.0f; }

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void OnMerge(BallType kind, glm::vec3 position);

    float left_ = 0.0f;
    float strength_ = 0.0f;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
