#pragma once
// PhysicsWorld: the engine's physics slot on Bullet. One per Engine (installed by default);
// the Bullet world is made when the first collider enters, so an engine without bodies
// pays nothing for it.
//
// Each fixed step: transforms that game code moved or re-parented since the last step
// (and every moved kinematic body) are pushed to Bullet, the world steps once, simulated
// bodies' placements are written back to their transforms, then contacts are delivered.

#include "engine/core/Ray.h"
#include "engine/core/Systems.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;

class PhysicsWorld final : public PhysicsSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// Bullet's default. They hold a pile at rest while masses stay within a few times of
    /// each other (a pile whose heaviest bodies are forty times its lightest needs 30).
    static constexpr int kSolverIterations = 10;
    /// The share of the last step's impulses a resting contact starts from.
    static constexpr float kWarmStartFactor = 0.85f;

    /// The current engine's world; null (with a log line) when another physics is installed.
    static PhysicsWorld* Current();

    void Step(float dt) override;
    void OnInstalled(FrameServices& services) override { services.Put<PhysicsWorld>(this); }

    const glm::vec3& gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g);

    /// Whether objects on layers a and b collide (symmetric; all pairs do by default).
    bool GetLayerCollision(int a, int b) const;
    void SetLayerCollision(int a, int b, bool collide);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask);
    /// Colliders overlapping the axis-aligned box, sorted by Id.
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      uint32_t layerMask);

    size_t bodyCount() const { return colliders_.size(); }
    /// Wall time spent inside the simulation's own step (transform sync and contact
    /// delivery excluded) since the last call, then starts again from zero: lets a profile
    /// tell the physics apart from everything else a frame does.
    double TakeSimulationSeconds() { return std::exchange(simulationSeconds_, 0.0); }
    size_t contactPairCount() const { return contacts_.pairCount(); }

    // Called by colliders.
    void Add(Collider& collider);
    /// Leaves the world; partners get their Exit at the next delivery.
    void Remove(Collider& collider);
    /// Removes and re-adds with fresh settings, without contact events.
    void Rebuild(Collider& collider, bool keepVelocity = true);

  private:
    struct Bullet;

    void EnsureBullet();
    void Insert(Collider& collider);
    void Extract(Collider& collider, bool keepVelocity);
    /// Wakes the bodies touching `collider`'s: Bullet leaves a body asleep when what held it
    /// up leaves the world. Their islands wake with them in the next step.
    void WakeTouching(const Collider& collider);
    uint32_t MaskOf(int layer) const { return collisionMatrix_[layer]; }
    /// Brings Bullet up to date with transforms and layers changed by game code.
    void PushTransforms();
    void PullTransforms();
    void RefilterAll();

    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;  ///< those in the world
    ContactTracker contacts_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> collisionMatrix_;
    double simulationSeconds_ = 0.0;
};

}  // namespace engine
