/*
 * Keeps a body's settings and velocities in its own fields and mirrors them to Bullet while the
 * collider is in the world as a dynamic body. LiveDynamicBody() makes that choice for the setters
 * and getters: with a live body they use Bullet's velocity, without one the stored velocity.
 * Changes that alter the kind of body go through PhysicsWorld::Rebuild, which takes the collider
 * out and inserts it again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {
// Bullet's linear factor scales impulses and forces but not a velocity set directly.
glm::vec3 Locked(const glm::vec3& v, const glm::vec3& factor) {
    // Only a factor of exactly 0 changes a component: (4, 5, 6) with factor (1, 0.5, 0) gives (4,
    // 5, 0).
    return {factor.x == 0.0f ? 0.0f : v.x, factor.y == 0.0f ? 0.0f : v.y,
            factor.z == 0.0f ? 0.0f : v.z};
}
}  // namespace

Collider* Rigidbody::collider() const {
    return gameObject() ? gameObject()->GetComponent<Collider>() : nullptr;
}

btRigidBody* Rigidbody::LiveDynamicBody() const {
    Collider* c = collider();
    if (!c || !c->isInWorld() || c->kind_ != Collider::Kind::Dynamic) return nullptr;
    return c->body_.get();
}

void Rigidbody::Reconfigure() {
    Collider* c = collider();
    if (c && c->world_) c->world_->Rebuild(*c);
}

void Rigidbody::OnCreate() {
    Reconfigure();
}

void Rigidbody::OnDestroy() {
    // Must be set before the rebuild, which configures the body again and has to find the flag.
    detaching_ = true;
    Reconfigure();
}

void Rigidbody::SetMass(float mass) {
    if (mass <= 0.0f) {
        Log::Error("Rigidbody '{}': mass must be above 0, got {}", gameObject()->name, mass);
        return;
    }
    mass_ = mass;
    if (btRigidBody* body = LiveDynamicBody()) {
        // Inertia depends on both shape and mass, so it is recomputed with every new mass.
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        body->updateInertiaTensor();
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    storedVelocity_ = glm::vec3(0.0f);
    storedAngularVelocity_ = glm::vec3(0.0f);
    Collider* c = collider();
    // Passing false skips saving the old body's velocities, which would undo the zeros stored
    // above.
    if (c && c->world_) c->world_->Rebuild(*c, false);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    Collider* c = collider();
    // A live body implies a collider, so c is not null here.
    if (LiveDynamicBody()) c->ApplyDynamicSettings(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* body = LiveDynamicBody()) return ToGlm(body->getLinearVelocity());
    return kinematic_ ? glm::vec3(0.0f) : storedVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (kinematic_) return;
    glm::vec3 locked = Locked(v, linearFactor_);
    if (btRigidBody* body = LiveDynamicBody())
        body->setLinearVelocity(ToBt(locked));
    else
        storedVelocity_ = locked;
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* body = LiveDynamicBody()) return ToGlm(body->getAngularVelocity());
    return kinematic_ ? glm::vec3(0.0f) : storedAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (kinematic_) return;
    glm::vec3 locked = Locked(w, angularFactor_);
    if (btRigidBody* body = LiveDynamicBody())
        body->setAngularVelocity(ToBt(locked));
    else
        storedAngularVelocity_ = locked;
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (kinematic_) return;
    if (btRigidBody* body = LiveDynamicBody()) {
        body->activate(true);  // a sleeping body ignores impulses
        body->applyCentralImpulse(ToBt(impulse));
        return;
    }
    // Same result as Bullet's impulse, kept until the body is simulated: impulse 6 at mass 2 and
    // factor 1 adds 3. SetMass keeps the divisor above 0.
    storedVelocity_ += impulse * linearFactor_ / mass_;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = LiveDynamicBody()) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = LiveDynamicBody();
    // Without a live dynamic body the answer is false, not asleep.
    return body && !body->isActive();
}

void Rigidbody::SetLinearFactor(const glm::vec3& f) {
    linearFactor_ = f;
    storedVelocity_ = Locked(storedVelocity_, f);
    if (btRigidBody* body = LiveDynamicBody()) {
        body->setLinearFactor(ToBt(f));
        // The new factor scales only later impulses and forces, so speed already present on a
        // locked axis is removed here.
        body->setLinearVelocity(ToBt(Locked(ToGlm(body->getLinearVelocity()), f)));
    }
}

void Rigidbody::SetAngularFactor(const glm::vec3& f) {
    angularFactor_ = f;
    storedAngularVelocity_ = Locked(storedAngularVelocity_, f);
    if (btRigidBody* body = LiveDynamicBody()) {
        body->setAngularFactor(ToBt(f));
        body->setAngularVelocity(ToBt(Locked(ToGlm(body->getAngularVelocity()), f)));
    }
}

void Rigidbody::SetDamping(float linear, float angular) {
    linearDamping_ = linear;
    angularDamping_ = angular;
    if (btRigidBody* body = LiveDynamicBody()) body->setDamping(linear, angular);
}

void Rigidbody::SetContinuousCollision(bool on) {
    continuous_ = on;
    Collider* c = collider();
    if (LiveDynamicBody()) c->ApplyDynamicSettings(*this);
}

}  // namespace engine
