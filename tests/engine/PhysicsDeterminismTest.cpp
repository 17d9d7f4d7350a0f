// A seeded pile of 200 beads must end in the same place on every run.

#include "PhysicsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

uint64_t Fnv(uint64_t h, int64_t value) {
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<uint64_t>(value >> (i * 8)) & 0xFFu;
        h *= 1099511628211ull;
    }
    return h;
}

// Positions rounded to a thousandth of a unit, in creation order.
uint64_t StateHash(const std::vector<GameObject*>& beads) {
    uint64_t h = 1469598103934665603ull;
    for (GameObject* b : beads) {
        glm::vec3 p = b->transform()->position();
        h = Fnv(h, std::llround(p.x * 1000.0f));
        h = Fnv(h, std::llround(p.y * 1000.0f));
    }
    return h;
}

uint64_t RunSeededPile() {
    HarnessOptions options = OneStepPerFrame();
    options.seed = 20240611u;
    Harness h(options);
    Physics::SetGravity({0, -30, 0});
    MakeContainer();
    Random& random = h.engine().random();
    // A row of ten every ten steps, from the drop height at the drop speed, like a very
    // fast player; then the pile settles.
    std::vector<GameObject*> beads;
    for (int row = 0; row < 20; ++row) {
        for (int i = 0; i < 10; ++i) {
            const float radius = 0.35f * std::pow(1.182f, static_cast<float>(random.Range(0, 5)));
            const float x = -4.8f + static_cast<float>(i) * 1.06f + random.Range(-0.1f, 0.1f);
            beads.push_back(MakeBead({x, 7.0f, 0}, {.radius = radius, .velocity = {0, -25, 0}}));
        }
        h.RunFrames(10);
    }
    h.RunFrames(400);
    for (GameObject* b : beads) {
        glm::vec3 p = b->transform()->position();
        EXPECT_TRUE(p.y > kFloorTop && std::abs(p.x) < kInnerWall)
            << "left the container: " << p.x << ", " << p.y;
    }
    return StateHash(beads);
}

TEST(PhysicsDeterminism, SeededPileOf200ReachesTheSameStateAfter600Steps) {
    // Changed when the solver went back to Bullet's 10 iterations and the swept test to
    // steps that move a body further than its radius.
    constexpr uint64_t kExpected = 13318619792195445412ull;
    const uint64_t first = RunSeededPile();
#if defined(__x86_64__)
    EXPECT_EQ(first, kExpected);
#else
    // Bullet's builds for other processors fuse multiply-adds, so a pile this chaotic ends
    // elsewhere there; it must still end in the same place on every run.
    (void)kExpected;
    EXPECT_EQ(RunSeededPile(), first);
#endif
}

}  // namespace
}  // namespace physics_test
