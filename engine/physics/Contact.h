#pragma once
// What a contact callback receives (OnContactEnter / OnContactStay / OnContactExit).
// Always seen from the receiving object: `collider` is the other one.

#include "engine/core/Object.h"

#include <glm/vec3.hpp>

#include <array>
#include <span>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};    ///< world position, halfway between the two surfaces
    glm::vec3 normal{0.0f};   ///< unit, from the other collider towards the receiver
    float separation = 0.0f;  ///< negative while the shapes overlap
};

struct Contact {
    /// The other collider and its object. Both read null in an Exit whose cause was the
    /// other collider being destroyed.
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;  ///< the other's body; null for a static collider
    /// Receiver's velocity minus the other's, after the step (zero in an Exit).
    glm::vec3 relativeVelocity{0.0f};
    /// A Stay in the step the pair came to rest (both bodies asleep, or one asleep on a
    /// static collider). A resting pair hears nothing more until a body wakes, so this is
    /// the last look: a handler that skips some Stays should not skip this one.
    bool settling = false;

    /// Points of this step's manifold (none in an Exit).
    std::span<const ContactPoint> points() const { return {pointStorage.data(), pointCount}; }

    std::array<ContactPoint, 4> pointStorage{};  ///< a manifold holds at most four
    size_t pointCount = 0;
};

}  // namespace engine
