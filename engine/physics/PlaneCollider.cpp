#include "engine/physics/PlaneCollider.h"

#include "engine/physics/BulletMath.h"

#include <btBulletCollisionCommon.h>
#include <glm/geometric.hpp>

#include <limits>

namespace engine {

namespace {

/// Bullet's plane reports an infinite box to the broadphase, so it pairs with every body in
/// the world. A plane facing along an axis is bounded by its own surface on that side: only
/// bodies reaching it pair with it, as they would with a box.
class HalfSpaceShape final : public btStaticPlaneShape {
  public:
    using btStaticPlaneShape::btStaticPlaneShape;

    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        btStaticPlaneShape::getAabb(t, aabbMin, aabbMax);
        const btVector3 normal = t.getBasis() * getPlaneNormal();
        const btVector3 onPlane = t * (getPlaneNormal() * getPlaneConstant());
        for (int axis = 0; axis < 3; ++axis) {
            if (normal[axis] > kAxisAligned) aabbMax[axis] = onPlane[axis];
            if (normal[axis] < -kAxisAligned) aabbMin[axis] = onPlane[axis];
        }
    }

  private:
    static constexpr btScalar kAxisAligned = 0.99999f;
};

}  // namespace

void PlaneCollider::SetNormal(const glm::vec3& normal) {
    if (glm::length(normal) <= 0.0f) return;
    normal_ = glm::normalize(normal);
    ShapeChanged();
}

float PlaneCollider::MinimumHalfExtent() const {
    return std::numeric_limits<float>::max();
}

std::unique_ptr<btCollisionShape> PlaneCollider::CreateShape(const glm::vec3&) const {
    // The body sits at the object's origin plus the center, so the plane passes through it.
    auto plane = std::make_unique<HalfSpaceShape>(bullet::ToBt(normal_), 0.0f);
    plane->setMargin(0.0f);
    return plane;
}

}  // namespace engine
