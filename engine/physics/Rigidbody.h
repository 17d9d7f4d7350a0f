#pragma once
// Rigidbody: makes the collider on the same object a simulated body. Without one a
// collider is static. Settings may be changed at any time; they reach the Bullet body
// at once when the collider is in the world, else when it next enters it.
//
// One collider per Rigidbody (the first collider on the object is used).

#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

class btRigidBody;

namespace engine {

class Collider;

class Rigidbody final : public Behaviour {
  public:
    float mass() const { return mass_; }
    /// Kilograms; values <= 0 are refused.
    void SetMass(float mass);

    /// A kinematic body is moved only by its transform and pushes dynamic ones aside.
    bool isKinematic() const { return kinematic_; }
    /// Switching either way clears the velocities.
    void SetKinematic(bool kinematic);

    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);

    /// World units per second. Components locked by the linear factor read and write 0.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    /// Radians per second about the world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);

    /// An instant change of momentum, at the centre of mass (ignored while kinematic).
    void AddImpulse(const glm::vec3& impulse);
    void WakeUp();
    bool IsSleeping() const;

    /// Per-axis scale of linear motion; 0 locks the axis: (1, 1, 0) keeps a body in z = 0.
    const glm::vec3& linearFactor() const { return linearFactor_; }
    void SetLinearFactor(const glm::vec3& f);
    /// Per world axis scale of rotation: (0, 0, 1) allows rotation about z only.
    const glm::vec3& angularFactor() const { return angularFactor_; }
    void SetAngularFactor(const glm::vec3& f);

    float linearDamping() const { return linearDamping_; }
    float angularDamping() const { return angularDamping_; }
    void SetDamping(float linear, float angular);

    /// Swept collision against everything: a fast body cannot pass through a thin wall.
    /// On by default because it costs nothing while a body moves less than its half size
    /// (a sphere's radius) in a step; only a step that moves it further is swept.
    bool continuousCollision() const { return continuous_; }
    void SetContinuousCollision(bool on);

    /// The collider that carries this body in the world (null when there is none).
    Collider* collider() const;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    friend class Collider;
    void Reconfigure();
    /// The Bullet body while the collider is in the world as a dynamic body.
    btRigidBody* LiveDynamicBody() const;

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool continuous_ = true;
    bool detaching_ = false;  ///< being destroyed: the collider turns static
    glm::vec3 linearFactor_{1.0f};
    glm::vec3 angularFactor_{1.0f};
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    /// Velocities while the body is not simulated (collider off, object inactive).
    glm::vec3 storedVelocity_{0.0f};
    glm::vec3 storedAngularVelocity_{0.0f};
};

}  // namespace engine
