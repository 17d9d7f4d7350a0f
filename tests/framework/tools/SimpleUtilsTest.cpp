// The range mapping the bracelet screens use, and the spinning decoration behaviour.

#include "Tools/02_SimpleUtils/SimpleMath.h"
#include "Tools/02_SimpleUtils/SimpleRotate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

using VeskStudio::Tools::_02_SimpleUtils::SimpleMath;
using VeskStudio::Tools::_02_SimpleUtils::SimpleRotate;

namespace {

TEST(SimpleMathTest, MapsBetweenARangeAndTheUnitIntervalClampingFirst) {
    struct Case {
        float in, min, max, out;
    };
    const Case denormalized[] = {
        {0.5f, -5.5f, 5.0f, -0.25f},  // the main panel's fill mapping
        {-1.0f, -5.5f, 5.0f, -5.5f},
        {2.0f, -5.5f, 5.0f, 5.0f},
    };
    for (const Case& c : denormalized)
        EXPECT_FLOAT_EQ(SimpleMath::Denormalize(c.in, c.min, c.max), c.out) << c.in;
    const Case normalized[] = {
        {-0.25f, -5.5f, 5.0f, 0.5f},
        {-9.0f, -5.5f, 5.0f, 0.0f},
        {7.0f, -5.5f, 5.0f, 1.0f},
        {1.0f, 0.0f, 4.0f, 0.25f},
    };
    for (const Case& c : normalized)
        EXPECT_FLOAT_EQ(SimpleMath::Normalize(c.in, c.min, c.max), c.out) << c.in;
    EXPECT_FLOAT_EQ(SimpleMath::Normalize(SimpleMath::Denormalize(0.3f, 2.0f, 7.0f), 2.0f, 7.0f),
                    0.3f);
}

float TurnedDegrees(const engine::Transform& t) {
    // The angle carries no axis or sign, so it tells how far the object turned but not which way.
    return glm::degrees(glm::angle(t.localRotation()));
}

struct SimpleRotateTest : testing::Test {
    engine::testing::Harness h;
    engine::GameObject* bead = engine::GameObject::Create("bead");
    SimpleRotate* spin = bead->AddComponent<SimpleRotate>();
};

TEST_F(SimpleRotateTest, TurnsAtTheSpeedTimesItsAxesAndStopsWhenAsked) {
    spin->y = 1.0f;
    spin->rotateSpeed = 90.0f;
    h.RunFor(0.5f);
    // 90 degrees a second for half a second is 45. The tolerance of 2 degrees is about 0.02 s of
    // turning, which absorbs a small difference in the frames run.
    EXPECT_NEAR(TurnedDegrees(*bead->transform()), 45.0f, 2.0f);
    spin->StopRotate();
    glm::quat stopped = bead->transform()->localRotation();
    h.RunFor(0.5f);
    EXPECT_EQ(bead->transform()->localRotation(), stopped);
}

TEST_F(SimpleRotateTest, EnablingAgainStartsItTurningAgain) {
    spin->z = 1.0f;
    h.RunFrames(2);
    // Stopping before the disable clears the running state, so it must be the enable that sets
    // isRotate again.
    spin->StopRotate();
    spin->SetEnabled(false);
    spin->SetEnabled(true);
    EXPECT_TRUE(spin->isRotate);
    glm::quat before = bead->transform()->localRotation();
    h.RunFrames(3);
    EXPECT_NE(bead->transform()->localRotation(), before);
}

TEST_F(SimpleRotateTest, ARandomDirectionStaysWithinEachAxisExtent) {
    spin->needRandom = true;
    spin->x = 2.0f;
    spin->y = 0.0f;
    spin->z = 0.5f;
    // The direction is drawn once frames run, so the extents have to be set before this. A zero
    // extent leaves exactly 0 on that axis.
    h.RunFrames(1);
    EXPECT_LE(std::abs(spin->rotateDir.x), 2.0f);
    EXPECT_EQ(spin->rotateDir.y, 0.0f);
    EXPECT_LE(std::abs(spin->rotateDir.z), 0.5f);
}

}  // namespace
