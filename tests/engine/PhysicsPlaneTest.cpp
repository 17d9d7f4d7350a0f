// Planes: the container's floor and walls as half-spaces, met in closed form.

#include "PhysicsFixture.h"

#include "engine/physics/PlaneCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

/// The floor and the walls' inner faces as planes, as the game builds its container.
void MakePlaneContainer() {
    struct Face {
        const char* name;
        glm::vec3 at, normal;
    };
    for (const Face& f : {Face{"floor", {0, kFloorTop, 0}, {0, 1, 0}},
                          Face{"leftWall", {-kInnerWall, 0, 0}, {1, 0, 0}},
                          Face{"rightWall", {kInnerWall, 0, 0}, {-1, 0, 0}}}) {
        GameObject* go = GameObject::Create(f.name);
        go->transform()->SetPosition(f.at);
        go->AddComponent<PlaneCollider>()->SetNormal(f.normal);
    }
}

struct ThrowCase {
    const char* name;
    glm::vec3 velocity;
    float radius;
};

class PlaneThrow : public ::testing::TestWithParam<ThrowCase> {};

// However fast a bead is thrown at the floor or a wall, it never passes it, and once it
// has come to rest it lies on the surface.
TEST_P(PlaneThrow, ABeadNeverPassesAPlaneAndRestsOnItsSurface) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakePlaneContainer();
    const ThrowCase& c = GetParam();
    GameObject* bead = MakeBead({0, 0, 0}, {.radius = c.radius, .velocity = c.velocity});
    for (int step = 0; step < 300; ++step) {
        h.RunFrames(1);
        const glm::vec3 p = bead->transform()->position();
        ASSERT_GT(p.y, kFloorTop) << "through the floor at step " << step;
        ASSERT_LT(std::abs(p.x), kInnerWall) << "through a wall at step " << step;
    }
    const glm::vec3 p = bead->transform()->position();
    EXPECT_NEAR(p.y, kFloorTop + c.radius, 0.005f);
    EXPECT_LE(std::abs(p.x), kInnerWall - c.radius + 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Throws, PlaneThrow,
                         ::testing::Values(ThrowCase{"Dropped", {0, 0, 0}, 0.47f},
                                           ThrowCase{"DownAtDropSpeed", {0, -30, 0}, 0.47f},
                                           ThrowCase{
                                               "DownFasterThanItsSizeAStep", {0, -200, 0}, 0.47f},
                                           ThrowCase{"IntoTheLeftWall", {-200, 0, 0}, 0.47f},
                                           ThrowCase{"IntoTheRightCorner", {150, -150, 0}, 0.47f},
                                           ThrowCase{"ABigBeadDown", {0, -60, 0}, 2.97f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsPlane, ARayStopsAtThePlaneWithItsNormal) {
    Harness h(OneStepPerFrame());
    MakePlaneContainer();
    h.RunFrames(1);
    auto hit = Physics::Raycast({{1.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name, "floor");
    EXPECT_NEAR(hit->point.y, kFloorTop, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 5.0f - kFloorTop, 1e-3f);
}

// A wall placed at run time (the game fits its walls to the screen) takes its plane along,
// and the collider's center offsets the plane from the object as it would any shape.
TEST(PhysicsPlane, APlaneFollowsItsObjectAndCenter) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    GameObject* wall = GameObject::Create("wall");
    auto* plane = wall->AddComponent<PlaneCollider>();
    plane->SetNormal({-1, 0, 0});
    plane->SetCenter({-0.7f, 0, 0});  // the inner face of a wall 1.4 thick
    wall->transform()->SetPosition({3.7f, 0, 0});
    GameObject* bead = MakeBead({0, 0, 0}, {.radius = 0.5f, .velocity = {10, 0, 0}});
    h.RunFrames(60);
    EXPECT_LE(bead->transform()->position().x, 3.0f - 0.5f + 0.005f);
    EXPECT_GT(bead->transform()->position().x, 1.0f) << "stopped by the plane, not before it";

    wall->transform()->SetPosition({1.7f, 0, 0});  // moved in: the bead is pushed out
    h.RunFrames(60);
    EXPECT_LE(bead->transform()->position().x, 1.0f - 0.5f + 0.01f);
}

TEST(PhysicsPlane, AZeroNormalKeepsTheOneBefore) {
    Harness h(OneStepPerFrame());
    GameObject* go = GameObject::Create("plane");
    auto* plane = go->AddComponent<PlaneCollider>();
    plane->SetNormal({0, 0, 2});
    plane->SetNormal({0, 0, 0});
    EXPECT_EQ(plane->normal(), glm::vec3(0, 0, 1));
}

}  // namespace
}  // namespace physics_test
