#pragma once
// WallFixer: puts the side walls at the edges of what the main camera shows, so that on
// any screen shape the jar's sides are on screen and no bead rests behind them. On a screen
// wider than the jar as authored the jar keeps its width and stands in the middle.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class WallFixer : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> leftWall;
    engine::Ref<engine::Transform> rightWall;
    engine::Ref<engine::Camera> mainCamera;
    /// Thickness of each wall; its centre sits half of it beyond the inner face.
    float wallThickness = 1.4f;
    /// The widest the jar may be, half of it, in world units; 0 leaves it unbounded.
    float maxInnerHalfWidth = 0.0f;

    /// World x of the walls' inner faces, once placed (both 0 before).
    float InnerLeft() const { return innerLeft_; }
    float InnerRight() const { return innerRight_; }
    bool Placed() const { return innerRight_ > innerLeft_; }
    /// Places the walls for the camera's view as it is now.
    void Fit();

  protected:
    void OnStart() override;

  private:
    float innerLeft_ = 0.0f;
    float innerRight_ = 0.0f;
};
