// Bodies: beads stay in the container, kinematic parking, impulses, transform sync.

#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

// Runs beads and boxes through the harness frame by frame and compares positions, velocities,
// contact logs and query results with what the setup predicts. Each test builds its own Harness
// before it sets gravity or makes objects. With OneStepPerFrame a frame count is also a step
// count; 300 steps for six seconds makes a step 0.02 s. ContainerDrop and Impulse run one set of
// checks over a table of named cases, while the other tests each follow one scene.
struct DropCase {
    const char* name;
    glm::vec3 velocity;
    float radius;
};

class ContainerDrop : public ::testing::TestWithParam<DropCase> {};

// Fifty beads dropped in rows over the whole width; after six seconds every one must rest
// inside the container, none through the floor or a wall.
TEST_P(ContainerDrop, BeadsComeToRestInside) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeContainer();
    const DropCase& c = GetParam();
    std::vector<GameObject*> beads;
    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows: bead 23 is in column 3 of row 2, at x = -1.7 and y = 5.0. At
        // 1.1 apart, beads of radius 0.58 start overlapping their neighbours by 0.06.
        float x = -5.0f + static_cast<float>(i % 10) * 1.1f;
        float y = 2.0f + static_cast<float>(i / 10) * 1.5f;
        beads.push_back(MakeBead({x, y, 0}, {.radius = c.radius, .velocity = c.velocity}));
    }
    for (int step = 0; step < 300; ++step) {
        h.RunFrames(1);
        for (GameObject* b : beads) {
            glm::vec3 p = b->transform()->position();
            // Checked after each step and not just at the end, so the failure names the first step
            // at which a bead got out.
            ASSERT_GT(p.y, kFloorTop) << "through the floor at step " << step;
            ASSERT_LT(std::abs(p.x), kInnerWall) << "through a wall at step " << step;
        }
    }
    for (GameObject* b : beads) {
        glm::vec3 p = b->transform()->position();
        // Resting contact may sink a little: a bead of radius 0.35 must keep its centre more than
        // 0.28 above the floor.
        EXPECT_GT(p.y, kFloorTop + c.radius * 0.8f);
        EXPECT_LE(std::abs(p.x), kInnerWall - c.radius * 0.8f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        EXPECT_LT(glm::length(b->GetComponent<Rigidbody>()->velocity()), 0.5f);
    }
}

// At 25 units a second a bead covers 0.5 in one step, more than the radius of 0.35, so these
// speeds test whether fast beads are stopped at surfaces.
INSTANTIATE_TEST_SUITE_P(Drops, ContainerDrop,
                         ::testing::Values(DropCase{"FromRest", {0, 0, 0}, 0.35f},
                                           DropCase{"AtDropSpeed", {0, -25, 0}, 0.35f},
                                           DropCase{"SidewaysIntoWalls", {25, -25, 0}, 0.35f},
                                           DropCase{"LargeBeadsAtDropSpeed", {0, -25, 0}, 0.58f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBody, SingleBeadAtDropSpeedStopsOnTheFloor) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeContainer();
    GameObject* bead = MakeBead({0, 7, 0}, {.velocity = {0, -25, 0}});
    float lowest = 100.0f;
    for (int i = 0; i < 100; ++i) {
        h.RunFrames(1);
        // Keeps the deepest point, since a bead that sinks in and is pushed out again would pass
        // the final check.
        lowest = std::min(lowest, bead->transform()->position().y);
    }
    EXPECT_GT(lowest, kFloorTop + 0.35f * 0.5f) << "sank into the floor";
    EXPECT_NEAR(bead->transform()->position().y, kFloorTop + 0.35f, 0.05f);
}

TEST(PhysicsBody, KinematicWithColliderOffIsInertUntilReleased) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    GameObject* held = MakeBead({0, 3, 0}, {.kinematic = true, .colliderEnabled = false});
    // Only 0.2 from the first bead, so the two overlap; with both colliders off neither may push
    // the other.
    GameObject* touching = MakeBead({0.2f, 3, 0}, {.kinematic = true, .colliderEnabled = false});
    auto* log = held->AddComponent<ContactLog>();
    h.RunFrames(20);
    EXPECT_EQ(held->transform()->position(), glm::vec3(0, 3, 0));
    EXPECT_EQ(touching->transform()->position(), glm::vec3(0.2f, 3, 0));
    EXPECT_TRUE(log->entries.empty());
    // The ray passes through the held bead at y = 3 and must still report the floor.
    auto hit = Physics::Raycast({{0, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name, "floor");
    EXPECT_TRUE(Physics::OverlapBox({0, 3, 0}, {1, 1, 1}).empty());

    // The game's release: dynamic, collider on, woken, a downward speed.
    auto* rb = held->GetComponent<Rigidbody>();
    rb->SetKinematic(false);
    held->GetComponent<Collider>()->SetEnabled(true);
    rb->WakeUp();
    rb->SetVelocity({0, -25, 0});
    h.RunFrames(1);
    // One step at 25 a second is a drop of about 0.5; 0.4 leaves some margin.
    EXPECT_LT(held->transform()->position().y, 3.0f - 0.4f);
    h.RunFrames(50);
    EXPECT_NEAR(held->transform()->position().y, 0.35f, 0.05f);
    EXPECT_EQ(touching->transform()->position(), glm::vec3(0.2f, 3, 0));
    EXPECT_EQ(log->Count(ContactPhase::Enter), 1);
}

TEST(PhysicsBody, ParkingAgainStopsTheBody) {
    Harness h(OneStepPerFrame());
    GameObject* bead = MakeBead({0, 0, 0}, {.velocity = {0, -5, 0}});
    h.RunFrames(5);
    auto* rb = bead->GetComponent<Rigidbody>();
    rb->SetKinematic(true);
    bead->GetComponent<Collider>()->SetEnabled(false);
    glm::vec3 parked = bead->transform()->position();
    h.RunFrames(10);
    // Compared exactly: neither gravity nor the speed it had may move a parked body.
    EXPECT_EQ(bead->transform()->position(), parked);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
}

// The states a body may be in when it gets an impulse; asleep waits for rest first, and
// colliderEnabled = false applies the impulse with the collider off.
struct ImpulseCase {
    const char* name;
    bool asleep;
    bool colliderEnabled;
};

class Impulse : public ::testing::TestWithParam<ImpulseCase> {};

TEST_P(Impulse, ChangesMomentumByItsSize) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    GameObject* bead = MakeBead({0, 0.35f, 0}, {.radius = 0.5f});
    auto* rb = bead->GetComponent<Rigidbody>();
    // Frees the z axis, which a bead has locked by default, or the z part of the impulse would be
    // lost.
    rb->SetLinearFactor({1, 1, 1});
    if (GetParam().asleep) {
        ASSERT_TRUE(h.RunUntil([&] { return rb->IsSleeping(); }, 20.0f));
    }
    bead->GetComponent<Collider>()->SetEnabled(GetParam().colliderEnabled);
    const glm::vec3 impulse{3.0f, 40.0f, -2.0f};
    // Momentum, not velocity, makes the check independent of the bead's mass. No frame runs before
    // the second reading, so gravity adds nothing.
    const glm::vec3 before = rb->velocity() * rb->mass();
    rb->AddImpulse(impulse);
    const glm::vec3 change = rb->velocity() * rb->mass() - before;
    EXPECT_NEAR(change.x, impulse.x, 1e-4f);
    EXPECT_NEAR(change.y, impulse.y, 1e-4f);
    EXPECT_NEAR(change.z, impulse.z, 1e-4f);
    bead->GetComponent<Collider>()->SetEnabled(true);
    h.RunFrames(3);
    EXPECT_GT(bead->transform()->position().y, 1.0f) << "the impulse did not move the body";
}

INSTANTIATE_TEST_SUITE_P(States, Impulse,
                         ::testing::Values(ImpulseCase{"Awake", false, true},
                                           ImpulseCase{"Asleep", true, true},
                                           ImpulseCase{"OutOfTheWorld", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBody, LockedAxesStayZeroEvenWhenSetDirectly) {
    Harness h(OneStepPerFrame());
    GameObject* bead = MakeBead({0, 0, 0});
    auto* rb = bead->GetComponent<Rigidbody>();
    rb->SetVelocity({1, 2, 3});
    // The z part is dropped without any step having run.
    EXPECT_EQ(rb->velocity(), glm::vec3(1, 2, 0));
    h.RunFrames(10);
    EXPECT_FLOAT_EQ(bead->transform()->position().z, 0.0f);
}

TEST(PhysicsBody, GameCodeMovesReachTheWorld) {
    Harness h(OneStepPerFrame());
    GameObject* parent = GameObject::Create("board");
    GameObject* wall = MakeBox("wall", {0, 0, 0}, {1, 1, 1});
    wall->transform()->SetParent(parent->transform());
    h.RunFrames(1);

    // Moving the parent moves the static child; the query sees it at once.
    parent->transform()->SetPosition({10, 0, 0});
    auto hit = Physics::Raycast({{10, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject(), wall);
    // The ray starts at y = 5 and the cube's top is at 0.5, hence a distance of 4.5.
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-4f);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);

    // A simulated body under a moved parent is written back in the parent's space.
    GameObject* bead = MakeBead({10, 3, 0}, {}, parent->transform());
    h.RunFrames(10);
    // World x is 10 and so is the parent's, which leaves a local x of 0; a world position written
    // straight into the local one would give 10.
    EXPECT_NEAR(bead->transform()->localPosition().x, 0.0f, 1e-4f);
    EXPECT_LT(bead->transform()->position().y, 3.0f);

    // Moving the shared parent again carries every bead under it, the second as the first.
    GameObject* second = MakeBead({12, 3, 0}, {}, parent->transform());
    h.RunFrames(2);
    parent->transform()->SetPosition({20, 0, 0});
    h.RunFrames(1);
    EXPECT_NEAR(bead->transform()->position().x, 20.0f, 1e-3f);
    EXPECT_NEAR(second->transform()->position().x, 22.0f, 1e-3f);
}

TEST(PhysicsBody, DeactivationTakesTheBodyOutAndReactivationPutsItBack) {
    Harness h(OneStepPerFrame());
    auto* world = PhysicsWorld::Current();
    GameObject* bead = MakeBead({0, 0, 0});
    EXPECT_EQ(world->bodyCount(), 1u);
    bead->SetActive(false);
    EXPECT_EQ(world->bodyCount(), 0u);
    h.RunFrames(5);
    // Five frames out of the world leave it in place; gravity pulls it again only after
    // reactivation.
    EXPECT_EQ(bead->transform()->position(), glm::vec3(0.0f));
    bead->SetActive(true);
    EXPECT_EQ(world->bodyCount(), 1u);
    h.RunFrames(5);
    EXPECT_LT(bead->transform()->position().y, 0.0f);
    Destroy(bead);
    h.RunFrames(1);
    EXPECT_EQ(world->bodyCount(), 0u);
}

TEST(PhysicsBody, AWorldWithoutBodiesIsNeverBuilt) {
    Harness h;
    GameObject::Create("nothing physical");
    h.RunFrames(10);
    EXPECT_EQ(PhysicsWorld::Current()->bodyCount(), 0u);
    // Queries on a world without bodies must give an empty answer, not fail.
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}));
    EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {10, 10, 10}).empty());
}

}  // namespace
}  // namespace physics_test
