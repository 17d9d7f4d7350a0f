#pragma once
// A static half-space: everything behind the plane through the object's origin (plus the
// collider's center) whose normal is `normal` in the object's rotation. Scale does not
// apply. Bullet meets a convex body against it in closed form, with no GJK and no margin
// rounding, so a floor or a wall as a plane is the cheapest contact a body can have, and
// nothing fast can pass through it: there is no far side to reach.
//
// Meant for static objects only: a Rigidbody on the same object is ignored by Bullet's
// plane, which has no mass.

#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider final : public Collider {
  public:
    const glm::vec3& normal() const { return normal_; }
    /// Normalised; a zero vector keeps the current normal.
    void SetNormal(const glm::vec3& normal);

    /// A plane has no thickness to tunnel through: the largest value there is.
    float MinimumHalfExtent() const override;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

  private:
    glm::vec3 normal_{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
