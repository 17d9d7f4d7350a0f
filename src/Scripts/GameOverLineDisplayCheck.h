#pragma once
// GameOverLineDisplayCheck: the warning. Each time the player takes a bead it looks for a
// settled bead in a box around the game-over line and shows the line pulsing while so.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/TweenHandle.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

class Ball;

class GameOverLineDisplayCheck : public engine::Behaviour {
  public:
    glm::vec3 checkDistance{12.0f, 2.4f, 4.0f};
    engine::Ref<engine::SpriteRenderer> gameOverLineRender;
    uint32_t whatIsBall = 0xFFFFFFFFu;
    glm::vec4 flashColor{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 griginalColor{1.0f};
    float flashDuration = 0.5f;
    std::vector<engine::Ref<engine::Collider>> ballColliders;
    engine::TweenHandle flashTween;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    void Init();
    void OnNewBallSpawn(Ball* ball);
    engine::Routine CheckGameOverLine();
    bool LineShown() const;
    void StartFlash();
    void StopFlash();
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
