#pragma once
// RectMeshCamera: draws the 3D parts that sit inside one rectangle of a screen panel (the
// workshop's desk). Like UiMeshCamera its world units are the overlay canvas's screen
// pixels, but it draws only over its rectangle and clears the colour there first, so
// neither the scene nor the panels below show through; the UI above it still lies over
// it. It sees only its own layer, so the main panel's ring camera does not draw its beads.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec4.hpp>

namespace engine::ui {
class RectTransform;
}

namespace content {

/// The layer of the workshop desk's meshes.
inline constexpr int kDeskMeshLayer = 10;

class RectMeshCamera : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RectTransform> area;
    glm::vec4 background{1.0f};

    /// After the main panel's ring camera, so a panel above it hides that ring here.
    static constexpr int kDepth = 11;

  protected:
    void OnCreate() override;
    void OnLateUpdate() override { FollowArea(); }

  private:
    void FollowArea();
};

}  // namespace content
