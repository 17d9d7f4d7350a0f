#pragma once
// BeadPop: a merged bead pops in. Its look (a child holding the mesh) squashes and
// overshoots for a quarter of a second; the bead's own transform, and so its collider,
// never changes, so the pop cannot push a neighbour.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

class BeadPop final : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> look;
    float duration = 0.25f;

    void Play();
    bool playing() const { return playing_; }
    /// The look's scale `t` seconds into a pop of `duration` seconds: small and flattened at
    /// first, past full size, back to exactly 1 at the end.
    static glm::vec3 ScaleAt(float t, float duration);

  protected:
    void OnUpdate() override;
    void OnDisable() override;

  private:
    float age_ = 0.0f;
    bool playing_ = false;
};
