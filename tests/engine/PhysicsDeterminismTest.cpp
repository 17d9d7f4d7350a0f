// A seeded pile of 200 beads must end in the same place on every run.

#include "PhysicsFixture.h"

#include "engine/core/FloatTrig.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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
    // Changed when Bullet's sinf and cosf became the engine's own: the C library's sinf is
    // now and then a step off the nearest float, and a pile this chaotic amplifies a last
    // bit of a turning bead's rotation.
    constexpr uint64_t kExpected = 11780838520660185950ull;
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

// Bullet, a shared library on the desktop, finds its sinf and cosf by name at load time: the
// ones it gets must be the engine's, which give the nearest float where the C library's
// sinf is a step off (as it is at this argument).
TEST(PhysicsDeterminism, BulletGetsTheEnginesSineAndCosine) {
    using FloatFunction = float (*)(float);
    auto sine = reinterpret_cast<FloatFunction>(dlsym(RTLD_DEFAULT, "sinf"));
    auto cosine = reinterpret_cast<FloatFunction>(dlsym(RTLD_DEFAULT, "cosf"));
    ASSERT_NE(sine, nullptr);
    ASSERT_NE(cosine, nullptr);
    volatile float x = 0x1.6cc768p-6f;  // not folded at compile time
    EXPECT_EQ(sine(x), 0x1.6cbfbp-6f);
    EXPECT_EQ(sine(x), engine::trig::Sin(x));
    EXPECT_EQ(cosine(x), engine::trig::Cos(x));
}

}  // namespace
}  // namespace physics_test
