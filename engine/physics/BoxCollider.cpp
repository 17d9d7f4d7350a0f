/*
 * Passes Bullet half the full size times the absolute world scale, and drops the old shape through
 * ShapeChanged when the size changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/Transform.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = glm::abs(size);
    ShapeChanged();
}

float BoxCollider::MinimumHalfExtent() const {
    // Size (1, 2, 4) at scale (2, 1, 1) gives halves (1, 1, 2), so the result is 1.
    const glm::vec3 half =
        size_ * glm::abs(transform() ? transform()->lossyScale() : glm::vec3(1.0f)) * 0.5f;
    return std::min({half.x, half.y, half.z});
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    return std::make_unique<btBoxShape>(bullet::ToBt(size_ * glm::abs(scale) * 0.5f));
}

}  // namespace engine
