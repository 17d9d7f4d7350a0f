#pragma once
// An oriented box of `size` (full extents, local space), scaled by the object's world scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    float MinimumHalfExtent() const override;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
