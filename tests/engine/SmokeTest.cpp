/*
 * Runs three frames on a harness and checks that three were counted.
 */
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

TEST(Smoke, HarnessRunsFrames) {
    engine::testing::Harness h;
    engine::GameObject::Create("a");
    h.RunFrames(3);
    EXPECT_EQ(engine::Time::frameCount(), 3u);
}
