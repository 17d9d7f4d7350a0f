/*
 * Moves one audio source around one listener that stays where it was created, and compares the
 * left and right gains from ComputeGains with a table of expected values. The cases share that
 * source, so each sets place, volume, blend and mute afresh. The last checks pass no listener at
 * all.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpatialGains.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioListener;
using engine::AudioSource;
using engine::ComputeGains;
using engine::GameObject;

TEST(SpatialGains, VolumeMuteBlendDistanceAndSide) {
    engine::testing::Harness h;
    auto* ears = GameObject::Create("camera")->AddComponent<AudioListener>();
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    struct Case {
        const char* what;
        glm::vec3 at;
        float volume, blend;
        bool mute;
        float left, right;
    };
    // Worked values: 4 units to the left gives 1/4 = 0.25 on the left, and hard right at half
    // blend gives (1 + 0) / 2 = 0.5.
    const Case cases[] = {
        {"2D ignores place", {50, 0, 0}, 0.5f, 0.0f, false, 0.5f, 0.5f},
        {"muted", {0, 0, 0}, 1.0f, 0.0f, true, 0.0f, 0.0f},
        {"3D in front, near", {0, 0, 1}, 1.0f, 1.0f, false, 1.0f, 1.0f},
        {"3D hard right", {1, 0, 0}, 1.0f, 1.0f, false, 0.0f, 1.0f},
        {"3D left, 4 away", {-4, 0, 0}, 1.0f, 1.0f, false, 0.25f, 0.0f},
        {"3D past max distance", {0, 0, 600}, 1.0f, 1.0f, false, 0.0f, 0.0f},
        {"half blend hard right", {1, 0, 0}, 1.0f, 0.5f, false, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        s->transform()->SetPosition(c.at);
        s->volume = c.volume;
        s->spatialBlend = c.blend;
        s->mute = c.mute;
        engine::StereoGains g = ComputeGains(*s, ears);
        EXPECT_NEAR(g.left, c.left, 1e-5f) << c.what;
        EXPECT_NEAR(g.right, c.right, 1e-5f) << c.what;
    }
    // Volume 1, blend 0.5 and no mute carry over from the last case, where a listener made the
    // left gain 0.5.
    s->transform()->SetPosition({1, 0, 0});
    engine::StereoGains noEars = ComputeGains(*s, nullptr);  // no listener: heard as 2D
    EXPECT_FLOAT_EQ(noEars.left, 1.0f);
    EXPECT_FLOAT_EQ(noEars.right, 1.0f);
}

}  // namespace
