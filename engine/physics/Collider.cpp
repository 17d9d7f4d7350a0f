#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

// Defined here because the header only forward-declares the Bullet types, and the unique_ptr
// members need them complete.
Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    // Without a body the material just waits in material_ until ConfigureBody applies it.
    if (!body_) return;
    body_->setFriction(material_.friction);
    body_->setRestitution(material_.restitution);
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    transformStamp_ = 0;  // the body's placement follows at the next push
}

Rigidbody* Collider::attachedRigidbody() const {
    // In the world this is the Rigidbody the body was configured with; outside it, the component
    // list is searched afresh.
    return world_ ? rigidbody_.Get() : FindRigidbody();
}

Rigidbody* Collider::FindRigidbody() const {
    if (!gameObject()) return nullptr;
    Rigidbody* rb = gameObject()->GetComponent<Rigidbody>();
    // A Rigidbody on its way out counts as absent, so a reconfiguration during its removal makes
    // the body static.
    return rb && !rb->detaching_ ? rb : nullptr;
}

void Collider::ShapeChanged() {
    // With no shape, ConfigureBody must create one even though the scale is unchanged.
    shape_.reset();
    if (world_) world_->Rebuild(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::ConfigureBody() {
    glm::vec3 scale = transform()->lossyScale();
    if (!shape_ || scale != shapeScale_) {
        shape_ = CreateShape(scale);
        shapeScale_ = scale;
    }
    Rigidbody* rb = FindRigidbody();
    rigidbody_ = rb;
    kind_ = !rb ? Kind::Static : rb->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
    // Zero mass makes a body immovable to Bullet, so forces and contacts never push static and
    // kinematic ones.
    const float mass = kind_ == Kind::Dynamic ? rb->mass() : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape_->calculateLocalInertia(mass, inertia);
    if (!body_) {
        body_ = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape_.get(), inertia));
        // ContactTracker::Collect finds its way from a manifold back to the collider through this
        // pointer.
        body_->setUserPointer(this);
    } else {
        body_->setCollisionShape(shape_.get());
        body_->setMassProps(mass, inertia);
    }
    body_->updateInertiaTensor();
    body_->setFriction(material_.friction);
    body_->setRestitution(material_.restitution);

    // This has to follow setMassProps, which sets Bullet's static flag itself when the mass is
    // zero; a kinematic body would otherwise stay marked static.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kind_ == Kind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (kind_ == Kind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);

    btTransform pose = BodyPose();
    body_->setWorldTransform(pose);
    // Bullet works out a kinematic body's velocity from the gap between this pose and the current
    // one, so a stale value would read as a sudden move.
    body_->setInterpolationWorldTransform(pose);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body_->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    if (kind_ == Kind::Dynamic) {
        ApplyDynamicSettings(*rb);
        body_->setLinearVelocity(ToBt(rb->storedVelocity_));
        body_->setAngularVelocity(ToBt(rb->storedAngularVelocity_));
        // The plain setter ignores a body in DISABLE_DEACTIVATION, which is the state a formerly
        // kinematic body is in.
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0);
    } else {
        body_->setCcdMotionThreshold(0);
        body_->forceActivationState(kind_ == Kind::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
}

void Collider::ApplyDynamicSettings(const Rigidbody& rb) {
    body_->setLinearFactor(ToBt(rb.linearFactor_));
    body_->setAngularFactor(ToBt(rb.angularFactor_));
    body_->setDamping(rb.linearDamping_, rb.angularDamping_);
    int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!rb.useGravity_) flags |= BT_DISABLE_WORLD_GRAVITY;
    body_->setFlags(flags);
    body_->setGravity(rb.useGravity_ && world_ ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
    const float extent = MinimumHalfExtent();
    // Swept only in a step that moves the body further than its own half size: slower, it
    // cannot pass anything as thick as itself, and the sweep costs nothing.
    body_->setCcdMotionThreshold(rb.continuous_ ? extent : 0.0f);
    // The sweep stops the body where this sphere touches: a smaller one lets a fast body
    // end its step sunk by the difference (half a bead at 0.5) into what it hit.
    body_->setCcdSweptSphereRadius(rb.continuous_ ? extent : 0.0f);
}

btTransform Collider::BodyPose() const {
    const Transform* t = transform();
    glm::quat rotation = t->rotation();
    // The center is scaled, then rotated: center (0, 1, 0) at scale 2 on an unrotated object at
    // height 3 puts the body at height 5.
    glm::vec3 position = t->position() + rotation * (center_ * t->lossyScale());
    return btTransform(ToBt(rotation), ToBt(position));
}

// Undoes BodyPose with the scale the shape was built for. The frame must belong to this object's
// own parent; without a parent, world and local placement are the same.
void Collider::FollowBody(const ParentFrame& frame) {
    const btTransform& pose = body_->getWorldTransform();
    glm::quat rotation = ToGlm(pose.getRotation());
    glm::vec3 origin = ToGlm(pose.getOrigin()) - rotation * (center_ * shapeScale_);
    Transform* t = transform();
    if (!frame.parent) {
        t->SetLocalPositionAndRotation(origin, rotation);
        return;
    }
    t->SetLocalPositionAndRotation(glm::vec3(frame.worldToLocal * glm::vec4(origin, 1.0f)),
                                   frame.inverseRotation * rotation);
}

ParentFrame ParentFrame::Of(const Transform* parent) {
    ParentFrame frame;
    frame.parent = parent;
    if (!parent) return frame;
    frame.worldToLocal = parent->worldToLocalMatrix();
    frame.inverseRotation = glm::inverse(parent->rotation());
    return frame;
}

void Collider::SaveVelocities() {
    // Other kinds leave the stored velocities alone, so a body that turns dynamic again resumes
    // with them.
    if (kind_ != Kind::Dynamic || !body_) return;
    if (Rigidbody* rb = attachedRigidbody()) {
        rb->storedVelocity_ = ToGlm(body_->getLinearVelocity());
        rb->storedAngularVelocity_ = ToGlm(body_->getAngularVelocity());
    }
}

const std::vector<Ref<Behaviour>>& Collider::RefreshContactListeners(uint64_t step) {
    listenerCheckStep_ = step;
    const auto& components = gameObject()->components();
    const uint32_t lastId = components.empty() ? 0 : components.back()->Id();
    const uint32_t learnt = ComponentType::QuietHooksLearnt();
    if (components.size() == listenerCheckSize_ && lastId == listenerCheckLastId_ &&
        learnt == listenerCheckLearnt_)
        return listeners_;
    listenerCheckSize_ = components.size();
    listenerCheckLastId_ = lastId;
    listenerCheckLearnt_ = learnt;
    listeners_.clear();
    // A class known to leave every contact hook empty is left out: a bead's renderers and
    // effects would otherwise be called for each of its contacts in every step.
    for (const auto& c : components) {
        auto* b = c->As<Behaviour>();
        if (b && !c->As<Collider>() && !c->As<Rigidbody>() && Lifecycle::HearsContacts(*b))
            listeners_.emplace_back(b);
    }
    return listeners_;
}

}  // namespace engine
