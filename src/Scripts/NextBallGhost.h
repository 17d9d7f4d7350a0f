#pragma once
// NextBallGhost: while no bead is held, the next one waits at the drop height where the
// last was let go, as a pale picture that takes no part in the physics. A first-time
// player sees what to touch; everyone sees what comes next.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}
class BallManager;

class NextBallGhost : public engine::Behaviour {
  public:
    engine::Ref<BallManager> ballManager;
    /// A sprite one unit across, scaled to the next bead's size.
    engine::Ref<engine::SpriteRenderer> ghost;
    float alpha = 0.5f;

    float lastDropX() const { return lastX_; }

  protected:
    void OnLateUpdate() override;

  private:
    void Show(bool shown);

    float lastX_ = 0.0f;
};
