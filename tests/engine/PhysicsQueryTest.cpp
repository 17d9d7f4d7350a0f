// Ray casts, overlap boxes and the layer collision matrix.

#include "PhysicsFixture.h"

#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

// A mask with one layer's bit set, so Bit(3) is 8. The layer must be from 0 to 31, since shifting
// a 32-bit value further is undefined.
constexpr uint32_t Bit(int layer) {
    return 1u << layer;
}

// Three unit boxes stand in a row along z with their front faces at -0.5, 4.5 and 9.5. The first
// is on layer 0 and the other two on layer 3, so a mask can tell them apart. The last has its
// collider switched off and must not turn up in a query until a test enables it.
class PhysicsQuery : public ::testing::Test {
  protected:
    PhysicsQuery() : h(OneStepPerFrame()) {
        near = MakeBox("near", {0, 0, 0}, {1, 1, 1}, 0);
        far = MakeBox("far", {0, 0, 5}, {1, 1, 1}, 3);
        off = MakeBox("off", {0, 0, 10}, {1, 1, 1}, 3);
        off->GetComponent<Collider>()->SetEnabled(false);
    }
    Harness h;
    GameObject* near;
    GameObject* far;
    GameObject* off;
};

// One ray down the row, described by what it may hit and how far it reaches.
struct RayCase {
    const char* name;
    uint32_t mask;
    float maxDistance;
    const char* expected;  ///< null: no hit
};

class Raycast : public PhysicsQuery, public ::testing::WithParamInterface<RayCase> {};

// The ray starts at z = -10, so the near face is 9.5 away and the far one 14.5. That is why a
// reach of 9.0 finds nothing and 9.6 finds the near box.
TEST_P(Raycast, HitsTheNearestColliderOnTheMask) {
    const RayCase& c = GetParam();
    auto hit = Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, c.maxDistance, c.mask);
    if (!c.expected) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject()->name, c.expected);
    // The front face is half a unit before the centre. Taking it from the box that was hit lets
    // one check serve both the near and the far case.
    const float face = hit->collider->gameObject()->transform()->position().z - 0.5f;
    EXPECT_NEAR(hit->distance, face + 10.0f, 1e-4f);
    EXPECT_NEAR(hit->point.z, face, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, Raycast,
    ::testing::Values(RayCase{"AllLayers", Physics::kAllLayers, Physics::kInfinity, "near"},
                      RayCase{"OnlyLayer3", Bit(3), Physics::kInfinity, "far"},
                      RayCase{"LayerWithNothing", Bit(7), Physics::kInfinity, nullptr},
                      RayCase{"TooShort", Physics::kAllLayers, 9.0f, nullptr},
                      RayCase{"JustLongEnough", Physics::kAllLayers, 9.6f, "near"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQuery, DisabledCollidersAreInvisibleUntilEnabled) {
    // The ray runs back from z = 20 and ends at z = 8, short of the far box's rear face at 5.5, so
    // the box at 10 is the only one in reach. Each call casts anew and sees the collider's current
    // state.
    auto onlyOff = [] { return Physics::Raycast({{0, 0, 20}, {0, 0, -1}}, 12.0f); };
    EXPECT_FALSE(onlyOff());
    off->GetComponent<Collider>()->SetEnabled(true);
    ASSERT_TRUE(onlyOff());
    EXPECT_EQ(onlyOff()->collider->gameObject(), off);
}

struct BoxCase {
    const char* name;
    glm::vec3 center;
    glm::vec3 halfExtents;
    uint32_t mask;
    std::vector<std::string> expected;
};

class OverlapBox : public PhysicsQuery, public ::testing::WithParamInterface<BoxCase> {};

// The lists are compared element by element, so the order of the results counts too: near comes
// before far.
TEST_P(OverlapBox, FindsExactlyTheOverlappingCollidersOnTheMask) {
    const BoxCase& c = GetParam();
    std::vector<std::string> names;
    for (Collider* col : Physics::OverlapBox(c.center, c.halfExtents, c.mask))
        names.push_back(col->gameObject()->name);
    EXPECT_EQ(names, c.expected);
}

// The first two boxes span z from -1 to 11 and so also cover the disabled collider, which must
// stay out of the list. The gap case spans 0.6 to 4.4, between faces at 0.5 and 4.5. The touching
// case starts at 0.49 and overlaps by 0.01.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OverlapBox,
    ::testing::Values(
        BoxCase{"Everything", {0, 0, 5}, {2, 2, 6}, Physics::kAllLayers, {"near", "far"}},
        BoxCase{"MaskedToLayer3", {0, 0, 5}, {2, 2, 6}, Bit(3), {"far"}},
        BoxCase{"GapBetweenBoxes", {0, 0, 2.5f}, {2, 2, 1.9f}, Physics::kAllLayers, {}},
        BoxCase{"JustTouchingAFace", {0, 0, 1.0f}, {2, 2, 0.51f}, Physics::kAllLayers, {"near"}},
        BoxCase{"OnlyTheDisabledOne", {0, 0, 10}, {1, 1, 1}, Physics::kAllLayers, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsQueryShapes, SphereAgainstBoxIsExactNotByBounds) {
    Harness h;
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
    // The box's corner region is inside the sphere's bounds but outside the sphere.
    EXPECT_TRUE(Physics::OverlapBox({0.9f, 0.9f, 0.9f}, {0.1f, 0.1f, 0.1f}).empty());
    // The nearest corner here is (0.4, 0.4, 0), about 0.57 from the centre and so within the
    // radius of 1. Above, it is (0.8, 0.8, 0.8), about 1.39 away.
    EXPECT_EQ(Physics::OverlapBox({0.5f, 0.5f, 0}, {0.1f, 0.1f, 0.1f}).size(), 1u);
}

TEST(PhysicsLayers, IgnoredLayerPairsPassThroughEachOther) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    Physics::IgnoreLayerCollision(1, 2);
    // Set as (1, 2) and asked as (2, 1): the order of the pair does not matter.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(2, 1));
    MakeBox("ghostFloor", {0, -1, 0}, {10, 2, 4}, 2);
    MakeBox("realFloor", {0, -11, 0}, {10, 2, 4}, 0);
    GameObject* onLayer1 = MakeBead({-2, 1, 0}, {.layer = 1});
    GameObject* onLayer0 = MakeBead({2, 1, 0}, {.layer = 0});
    // Two seconds of falling. The ghost floor's top is at y = 0 and the real one's at -10, and a
    // resting bead's centre lies one radius, 0.35, above its floor.
    h.RunFrames(100);
    EXPECT_NEAR(onLayer1->transform()->position().y, -10 + 0.35f, 0.05f);
    EXPECT_NEAR(onLayer0->transform()->position().y, 0.35f, 0.05f);

    // A layer change takes effect at the next step.
    onLayer1->SetLayer(2);
    // Only the pair 1 and 2 is ignored. Now on layer 2 like the ghost floor, the bead must land on
    // it.
    onLayer1->transform()->SetPosition({-2, 1, 0});
    h.RunFrames(100);
    EXPECT_NEAR(onLayer1->transform()->position().y, 0.35f, 0.05f);
}

}  // namespace
}  // namespace physics_test
