// Particle bursts and trails simulated in frame time (no pixels needed).

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

// The first 24 particles live from 0 to 0.5 seconds and the next 6 from 0.2 to 0.7. The checks
// fall near 0, 0.2, 0.55 and 0.75 seconds, giving 24, 30, 6 and 0. Emission ends at 0.5, but the
// system counts as playing until its last particle is gone.
TEST(ParticleSystem, BurstLivesItsLifetimeThenStopsPlaying) {
    engine::testing::Harness h;
    auto* fx = GameObject::Create("MergeVFX")->AddComponent<ParticleSystem>();
    fx->bursts = {{0.0f, 24}, {0.2f, 6}};
    fx->duration = 0.5f;
    fx->startLifetime = 0.5f;
    h.RunFrames(1);  // playOnAwake: the first burst at once
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 24);
    h.RunFor(0.2f);
    EXPECT_EQ(fx->particleCount(), 30);
    h.RunFor(0.35f);  // the first burst is gone, the second still alive
    EXPECT_EQ(fx->particleCount(), 6);
    EXPECT_FALSE(fx->isEmitting());
    h.RunFor(0.2f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
}

TEST(ParticleSystem, StopAndPlayAgain) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("FX");
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->bursts = {{0.0f, 10}};
    h.RunFrames(2);
    EXPECT_FALSE(fx->isPlaying());
    // A burst at time zero comes out within the call itself, with no frame needed.
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 10);
    fx->Stop();
    EXPECT_TRUE(fx->isPlaying());  // live particles finish their lives
    // With true, live particles are removed as well, so playing ends at once.
    fx->Stop(true);
    EXPECT_FALSE(fx->isPlaying());
    fx->Play();
    EXPECT_EQ(fx->particleCount(), 10);
}

TEST(ParticleSystem, LoopsRepeatBurstsAndRateEmitsSteadily) {
    engine::testing::Harness h;
    auto* fx = GameObject::Create("FX")->AddComponent<ParticleSystem>();
    fx->loop = true;
    fx->duration = 0.25f;
    // Longer than the whole run, so no particle dies and the count is the total emitted.
    fx->startLifetime = 10.0f;
    fx->bursts = {{0.0f, 5}};
    fx->rateOverTime = 20.0f;
    h.RunFor(1.0f);
    // Cycles begin at 0, 0.25, 0.5, 0.75 and 1.0 with five each; about twenty from the rate.
    EXPECT_NEAR(fx->particleCount(), 5 * 5 + 20, 2);
    EXPECT_TRUE(fx->isEmitting());
}

TEST(ParticleSystem, FollowsScaledTime) {
    engine::testing::Harness h;
    auto* fx = GameObject::Create("FX")->AddComponent<ParticleSystem>();
    fx->startLifetime = 0.5f;
    fx->duration = 0.1f;
    h.RunFrames(1);
    Time::SetTimeScale(0.0f);
    h.RunFor(2.0f);
    EXPECT_TRUE(fx->isPlaying());
    Time::SetTimeScale(1.0f);
    h.RunFor(0.6f);
    EXPECT_FALSE(fx->isPlaying());
}

TEST(TrailRenderer, KeepsPointsForItsTime) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("Reward");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.1f;
    // Each move of 0.5 exceeds the minimum distance of 0.1, so every frame adds a point. These
    // frames and the three after them fit within the trail's 0.25 seconds, so none has expired
    // yet.
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({i * 0.5f, 0, 0});
        h.RunFrames(1);
    }
    EXPECT_EQ(trail->positionCount(), 10);
    h.RunFrames(3);  // standing still adds nothing
    EXPECT_EQ(trail->positionCount(), 10);
    h.RunFor(0.3f);
    EXPECT_EQ(trail->positionCount(), 1);  // only the point where it stands, refreshed
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}
