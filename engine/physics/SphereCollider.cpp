/*
 * Keeps a sphere's radius and builds the matching Bullet shape from the radius times the largest
 * scale component, so uneven scaling still gives a true sphere.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

namespace {
float Largest(const glm::vec3& v) {
    // Mirroring counts by size: (-3, 1, 2) gives 3.
    const glm::vec3 a = glm::abs(v);
    return std::max({a.x, a.y, a.z});
}
}  // namespace

void SphereCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

float SphereCollider::MinimumHalfExtent() const {
    return radius_ * Largest(transform() ? transform()->lossyScale() : glm::vec3(1.0f));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    return std::make_unique<btSphereShape>(radius_ * Largest(scale));
}

}  // namespace engine
