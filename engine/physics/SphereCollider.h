#pragma once
// A sphere; scaled by the largest component of the object's world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    float MinimumHalfExtent() const override;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
