/*
 * Forwards each static call to the PhysicsWorld of the current engine, which is looked up again
 * every time, so no world is cached here. When there is none, queries come back empty, gravity
 * reads as zero and the setters do nothing.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->Raycast(ray, maxDistance, layerMask) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapBox(center, halfExtents, layerMask) : std::vector<Collider*>{};
}

glm::vec3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : glm::vec3(0.0f);
}

void Physics::SetGravity(const glm::vec3& g) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(g);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores which layers collide, hence the inversion. A valid change re-adds every
    // collider in the world.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetLayerCollision(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // A layer outside 0..31 reads as ignored.
    return world && !world->GetLayerCollision(a, b);
}

}  // namespace engine
