#pragma once
// Collider: the shape of an object in the physics world. It is in the world exactly while
// it is enabled on an active object; with a Rigidbody on the same object it is simulated,
// without one it is static. Its object's layer picks the collision filter.

#include "engine/core/Object.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionShape;
class btRigidBody;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class Transform;

/// A parent's placement, computed once for the many bodies that share it.
struct ParentFrame {
    static ParentFrame Of(const Transform* parent);
    const Transform* parent = nullptr;
    glm::mat4 worldToLocal{1.0f};
    glm::quat inverseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Collider : public Behaviour {
  public:
    ~Collider() override;

    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);
    /// Offset of the shape from the object's origin, in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    Rigidbody* attachedRigidbody() const;
    bool isInWorld() const { return world_ != nullptr; }

    /// Half the smallest extent of the scaled shape; sizes the swept test of fast bodies.
    virtual float MinimumHalfExtent() const = 0;

  protected:
    Collider();

    /// The Bullet shape for the object's world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    /// Subclasses call this when a size changes.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    enum class Kind { Static, Kinematic, Dynamic };

    Rigidbody* FindRigidbody() const;
    /// Builds or updates the Bullet body from the shape and the Rigidbody's settings.
    void ConfigureBody();
    void ApplyDynamicSettings(const Rigidbody& rb);
    /// Where the body sits for the transform's current world placement.
    btTransform BodyPose() const;
    /// Moves the transform to where the simulated body went.
    void FollowBody(const ParentFrame& frame);
    /// Keeps velocities in the Rigidbody while the body is out of the world.
    void SaveVelocities();
    /// Behaviours other than physics components, which are the ones told about contacts.
    /// Looked at once per step: one added during a step hears from the next one.
    const std::vector<Ref<Behaviour>>& ContactListeners(uint64_t step) {
        return step == listenerCheckStep_ ? listeners_ : RefreshContactListeners(step);
    }
    const std::vector<Ref<Behaviour>>& RefreshContactListeners(uint64_t step);
    bool HasContactListeners(uint64_t step) { return !ContactListeners(step).empty(); }

    PhysicsMaterial material_;
    glm::vec3 center_{0.0f};

    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    glm::vec3 shapeScale_{1.0f};
    Kind kind_ = Kind::Static;
    PhysicsWorld* world_ = nullptr;  ///< set while in the world
    Ref<Rigidbody> rigidbody_;       ///< the body's settings, looked up when configured
    size_t worldIndex_ = 0;
    uint64_t transformStamp_ = 0;  ///< the transform chain's state last synchronised
    int layer_ = 0;                ///< the layer the body was filtered with
    // Cached against the object's component list, which only grows at its end.
    std::vector<Ref<Behaviour>> listeners_;
    uint64_t listenerCheckStep_ = ~0ull;
    size_t listenerCheckSize_ = 0;
    uint32_t listenerCheckLastId_ = 0;
    uint32_t listenerCheckLearnt_ = 0;  ///< ComponentType::QuietHooksLearnt() then
};

}  // namespace engine
