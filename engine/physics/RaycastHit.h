#pragma once
// The nearest collider a ray met. Pointers are valid for the current call only.

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< null for a static collider
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  ///< unit, the surface's outward normal at the point
    float distance = 0.0f;   ///< from the ray's origin, world units
};

}  // namespace engine
