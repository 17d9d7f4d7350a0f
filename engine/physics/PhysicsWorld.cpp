#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FloatTrig.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {
// Layers decide which pairs may touch; and two bodies that never move by force (static or
// kinematic) never need a contact.
struct BodyPairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject());
    }
};
}  // namespace

struct PhysicsWorld::Bullet {
    BodyPairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// A transform's stamp is its own part mixed over its parent's, so a stamp changes whenever
// the transform or an ancestor moves, or the chain of parents changes; and siblings' stamps
// come from one look at their parent's.
uint64_t StampOver(uint64_t parentStamp, const Transform* t) {
    const uint64_t h = (parentStamp ^ t->Id()) * 1099511628211ull;
    return (h ^ t->changeCount()) * 1099511628211ull;
}

uint64_t TransformStamp(const Transform* t) {
    return t ? StampOver(TransformStamp(t->parent()), t) : 1469598103934665603ull;
}

/// The stamp of the last parent asked about: beads share one. Forgotten when a transform
/// that may be an ancestor moves.
class ParentStamps {
  public:
    uint64_t Of(const Transform* parent) {
        if (!known_ || parent != parent_) {
            parent_ = parent;
            stamp_ = TransformStamp(parent);
            known_ = true;
        }
        return stamp_;
    }
    void Forget() { known_ = false; }

  private:
    const Transform* parent_ = nullptr;
    uint64_t stamp_ = 0;
    bool known_ = false;
};

constexpr float kLongestRay = 1.0e6f;  // Bullet's ray test needs finite ends

// Bullet's ray filter is two-way (the ray's mask against the body's group and back);
// a query only asks whether the body's layer is in the mask.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, uint32_t mask)
        : ClosestRayResultCallback(from, to), layerMask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
    }
    uint32_t layerMask;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* probe, uint32_t mask)
        : probe(probe), layerMask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        auto* collider = static_cast<Collider*>(other->getUserPointer());
        if (collider && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }
    const btCollisionObject* probe;
    uint32_t layerMask;
    std::vector<Collider*> found;
};

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    collisionMatrix_.fill(0xFFFFFFFFu);
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : std::vector<Collider*>(colliders_)) {
        bullet_->world.removeRigidBody(c->body_.get());
        c->world_ = nullptr;
    }
    colliders_.clear();
    contacts_.Clear();
}

PhysicsWorld* PhysicsWorld::Current() {
    PhysicsWorld* world = FrameServices::Installed<PhysicsWorld>();
    if (!world) Log::Error("physics: the installed physics system is not a PhysicsWorld");
    return world;
}

void PhysicsWorld::EnsureBullet() {
    if (bullet_) return;
    bullet_ = std::make_unique<Bullet>();
    bullet_->world.setGravity(ToBt(gravity_));
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    // Sleeping and static bodies keep their bounds; the ones game code moves are updated
    // when pushed.
    bullet_->world.setForceUpdateAllAabbs(false);
    bullet_->world.getSolverInfo().m_numIterations = kSolverIterations;
    bullet_->world.getSolverInfo().m_warmstartingFactor = kWarmStartFactor;
}

// ---- membership ---------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    if (!collider.transform()) return;
    EnsureBullet();
    Insert(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    WakeTouching(collider);
    Extract(collider, true);
    contacts_.OnColliderRemoved(collider);
}

void PhysicsWorld::Rebuild(Collider& collider, bool keepVelocity) {
    if (collider.world_ != this) return;
    Extract(collider, keepVelocity);
    Insert(collider);
}

void PhysicsWorld::WakeTouching(const Collider& collider) {
    const btCollisionObject* body = collider.body_.get();
    btDispatcher& dispatcher = *bullet_->world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == body   ? m->getBody1()
                                         : m->getBody1() == body ? m->getBody0()
                                                                 : nullptr;
        if (other && m->getNumContacts() > 0 && !other->isStaticOrKinematicObject())
            const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void PhysicsWorld::Insert(Collider& collider) {
    collider.world_ = this;
    collider.ConfigureBody();
    collider.layer_ = collider.gameObject()->layer();
    collider.transformStamp_ = TransformStamp(collider.transform());
    bullet_->world.addRigidBody(collider.body_.get(), static_cast<int>(1u << collider.layer_),
                                static_cast<int>(MaskOf(collider.layer_)));
    collider.worldIndex_ = colliders_.size();
    colliders_.push_back(&collider);
}

void PhysicsWorld::Extract(Collider& collider, bool keepVelocity) {
    if (keepVelocity) collider.SaveVelocities();
    bullet_->world.removeRigidBody(collider.body_.get());
    // Keep the order of the rest: it is the order Bullet sees, which keeps runs repeatable.
    colliders_.erase(colliders_.begin() + static_cast<std::ptrdiff_t>(collider.worldIndex_));
    for (size_t i = collider.worldIndex_; i < colliders_.size(); ++i)
        colliders_[i]->worldIndex_ = i;
    collider.world_ = nullptr;
}

// ---- settings -----------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    gravity_ = g;
    if (bullet_) bullet_->world.setGravity(ToBt(g));
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (collisionMatrix_[a] >> b) & 1u;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("physics: layers must be 0..31, got {} and {}", a, b);
        return;
    }
    auto set = [&](int row, int column) {
        if (collide)
            collisionMatrix_[row] |= 1u << column;
        else
            collisionMatrix_[row] &= ~(1u << column);
    };
    set(a, b);
    set(b, a);
    RefilterAll();
}

void PhysicsWorld::RefilterAll() {
    for (Collider* c : std::vector<Collider*>(colliders_)) Rebuild(*c);
}

// ---- the step -----------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    if (colliders_.empty() && contacts_.idle()) return;
    contacts_.BeginStep();
    PushTransforms();
    const auto start = std::chrono::steady_clock::now();
    bullet_->world.stepSimulation(dt, 0);
    simulationSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PullTransforms();
    contacts_.DeliverPendingExits();
    contacts_.Collect(bullet_->dispatcher);
    contacts_.Dispatch();
}

void PhysicsWorld::PushTransforms() {
    ParentStamps parents;  // nothing here moves a transform
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        if (c.gameObject()->layer() != c.layer_) {
            Rebuild(c);  // re-added at the end of the list
            --i;
            continue;
        }
        const Transform* t = c.transform();
        const uint64_t stamp = StampOver(parents.Of(t->parent()), t);
        if (stamp == c.transformStamp_) continue;
        c.transformStamp_ = stamp;
        if (c.transform()->lossyScale() != c.shapeScale_) {
            Rebuild(c);
            --i;
            continue;
        }
        btTransform pose = c.BodyPose();
        c.body_->setWorldTransform(pose);
        // A kinematic body keeps its previous placement there, so Bullet derives its velocity.
        if (c.kind_ != Collider::Kind::Kinematic) c.body_->setInterpolationWorldTransform(pose);
        if (c.kind_ == Collider::Kind::Dynamic) c.body_->activate(true);
        bullet_->world.updateSingleAabb(c.body_.get());
    }
}

void PhysicsWorld::PullTransforms() {
    // Beads share a parent: its inverse is computed once, again only if it moved (a body
    // can be another's parent).
    ParentFrame frame;
    uint64_t frameStamp = 0;
    bool framed = false;
    ParentStamps parents;
    for (Collider* c : colliders_) {
        if (c->kind_ != Collider::Kind::Dynamic || !c->body_->isActive()) continue;
        Transform* t = c->transform();
        const Transform* parent = t->parent();
        const uint64_t parentStamp = parents.Of(parent);
        if (!framed || parent != frame.parent || parentStamp != frameStamp) {
            frame = ParentFrame::Of(parent);
            frameStamp = parentStamp;
            framed = true;
        }
        c->FollowBody(frame);
        c->transformStamp_ = StampOver(parentStamp, t);
        if (!c->gameObject()->children().empty()) parents.Forget();  // it moved what hangs below it
    }
}

// ---- queries ------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                uint32_t layerMask) {
    if (colliders_.empty() || !(maxDistance > 0.0f)) return std::nullopt;
    PushTransforms();
    const float length = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBt(ray.origin);
    btVector3 to = ToBt(ray.origin + glm::normalize(ray.direction) * length);
    LayerRayCallback callback(from, to, layerMask);
    bullet_->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(callback.m_collisionObject->getUserPointer());
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = ToGlm(callback.m_hitNormalWorld.normalized());
    hit.distance = callback.m_closestHitFraction * length;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents, uint32_t layerMask) {
    if (colliders_.empty()) return {};
    PushTransforms();
    btBoxShape box(ToBt(glm::abs(halfExtents)));
    box.setMargin(0.0f);
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback(&probe, layerMask);
    bullet_->world.contactTest(&probe, callback);
    std::sort(callback.found.begin(), callback.found.end(),
              [](const Collider* a, const Collider* b) { return a->Id() < b->Id(); });
    return std::move(callback.found);
}

}  // namespace engine

// Bullet turns each rotating body through sinf and cosf (its integration step), and the C
// libraries round those differently in rare cases: the desktop and the browser played the
// same drops to different boards. Defined here, in the program (which every build that steps
// the world links), they replace the library's for Bullet's calls, a shared Bullet's too.
extern "C" float sinf(float x) {
    return engine::trig::Sin(x);
}
extern "C" float cosf(float x) {
    return engine::trig::Cos(x);
}
extern "C" void sincosf(float x, float* sine, float* cosine) {
    engine::trig::SinCos(x, *sine, *cosine);
}
