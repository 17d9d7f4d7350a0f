#pragma once
// Surface response of a collider. Bullet combines the two colliders of a contact by
// multiplying their values.

namespace engine {

struct PhysicsMaterial {
    float friction = 0.5f;
    float restitution = 0.0f;  ///< 0 no bounce, 1 full bounce
};

}  // namespace engine
