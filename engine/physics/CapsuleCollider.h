#pragma once
// A capsule: a cylinder of `height` minus the two caps, capped by half-spheres of `radius`.
// `height` is the total length tip to tip, so height 2r makes a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
  public:
    enum class Axis { X, Y, Z };

    float radius() const { return radius_; }
    float height() const { return height_; }
    Axis axis() const { return axis_; }
    void SetRadius(float radius);
    /// Total height; values below 2 * radius act as 2 * radius.
    void SetHeight(float height);
    void SetAxis(Axis axis);

    float MinimumHalfExtent() const override;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    float ScaledRadius(const glm::vec3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis axis_ = Axis::Y;
};

}  // namespace engine
