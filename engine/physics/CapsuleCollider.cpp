/*
 * Builds a Bullet capsule from a radius, a tip-to-tip height and an axis; size changes go through
 * ShapeChanged, and one scaled radius serves both the shape and the extent used for fast bodies.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Transform.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int AxisIndex(CapsuleCollider::Axis axis) {
    return static_cast<int>(axis);
}
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetAxis(Axis axis) {
    axis_ = axis;
    ShapeChanged();
}

float CapsuleCollider::ScaledRadius(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int along = AxisIndex(axis_);
    // Both directions across the axis share one radius, so the larger scale wins: along Y these
    // are Z and X, and scale (2, 1, 3) turns 0.5 into 1.5.
    return radius_ * std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
}

float CapsuleCollider::MinimumHalfExtent() const {
    return ScaledRadius(transform() ? transform()->lossyScale() : glm::vec3(1.0f));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const float r = ScaledRadius(scale);
    // Bullet's capsule height is the straight part only.
    const float total = height_ * std::abs(scale[AxisIndex(axis_)]);
    // Radius 0.5 and total 2 leave a straight part of 1; a total of 0.6 leaves 0, a sphere.
    const float straight = std::max(total - 2.0f * r, 0.0f);
    switch (axis_) {
        case Axis::X:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case Axis::Y:
            return std::make_unique<btCapsuleShape>(r, straight);
        case Axis::Z:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
    }
    return nullptr;
}

}  // namespace engine
