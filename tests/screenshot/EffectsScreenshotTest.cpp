// Lines, particles and sprites: the blended, camera-facing geometry.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace screenshot;

namespace {
constexpr int kSize = 320;
constexpr uint32_t kBackground = 0x2B2440;  // a dark board, so glows and lines stand out

int CountNear(const ScreenshotScene& scene, Rgba target, int tolerance) {
    int n = 0;
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) n += Distance(scene.At(x, y), target) <= tolerance;
    return n;
}

/// Four 32x32 quadrants: red, green (top row), blue, white (bottom row).
std::shared_ptr<Texture> QuadrantTexture() {
    auto texture = std::make_shared<Texture>(64, 64);
    texture->linearFilter = false;
    std::vector<uint8_t>& px = texture->EditPixels();
    const uint8_t colors[4][3] = {{230, 40, 40}, {40, 200, 60}, {40, 80, 230}, {255, 255, 255}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint8_t* c = colors[(y / 32) * 2 + x / 32];
            uint8_t* p = &px[(y * 64 + x) * 4];
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    return texture;
}
}  // namespace

TEST(EffectsScreenshot, LineFollowsItsPoints) {
    ScreenshotScene scene(kSize, kSize);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(5.0f, Color(kBackground));
    auto* line = GameObject::Create("AimLine")->AddComponent<LineRenderer>();
    line->positions = {{-4, -3, 0}, {0, 3, 0}, {4, -3, 0}};
    line->SetWidth(0.4f);
    line->startColor = Color(0xFFD27A);
    line->endColor = Color(0x7BE0B8);
    scene.Capture("line");

    EXPECT_GT(scene.DistinctColors(), 20);
    EXPECT_EQ(scene.renderer().stats().drawCalls, 1);
    EXPECT_LE(Distance(scene.At(160, 64), FromHex(0xBDD999)), 8);  // the apex, halfway in colour
    EXPECT_LE(Distance(scene.At(160, 200), FromHex(kBackground)), 2);  // under the apex: nothing
    EXPECT_LE(Distance(scene.At(37, 248), FromHex(0xFFD27A)), 12);     // the start, its own colour
}

TEST(EffectsScreenshot, ParticleBurstSpreadsFromItsOrigin) {
    ScreenshotScene scene(kSize, kSize);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(5.0f, Color(kBackground));
    auto* fx = GameObject::Create("MergeVFX")->AddComponent<ParticleSystem>();
    fx->bursts = {{0.0f, 24}};
    fx->duration = 0.5f;
    fx->startLifetime = 0.5f;
    fx->startSize = 0.8f;
    fx->startSpeedMin = 5.0f;
    fx->startSpeedMax = 8.0f;
    fx->gravity = {0, -4, 0};
    fx->startColor = Color(0xFFD27A);
    fx->endColor = Color(0xFFD27A, 0.0f);
    fx->SetSeed(7);
    scene.harness().RunFrames(11);
    ASSERT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 24);
    scene.Capture("particle_burst");

    EXPECT_EQ(scene.renderer().stats().drawCalls, 1);
    EXPECT_LE(Distance(scene.At(160, 160), FromHex(kBackground)), 2);  // they have left the centre
    int lit = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) lit += scene.At(x, y).r > 120;
    EXPECT_GT(lit, 24 * 40);  // two dozen glowing dots
    scene.harness().RunFor(0.3f);
    EXPECT_FALSE(fx->isPlaying());
}

TEST(EffectsScreenshot, SpriteShowsItsTextureUpright) {
    ScreenshotScene scene(kSize, kSize);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(5.0f, Color(kBackground));
    // 64 pixels at 10 pixels per unit: 6.4 units, 204.8 screen pixels, centred.
    auto sprite = std::make_shared<Sprite>(QuadrantTexture(), 10.0f);
    GameObject::Create("Sprite")->AddComponent<SpriteRenderer>(sprite);
    auto* tinted = GameObject::Create("Tinted")->AddComponent<SpriteRenderer>(sprite);
    tinted->transform()->SetPosition({3.8f, 3.8f, 0});
    tinted->transform()->SetLocalScale(glm::vec3(0.25f));
    tinted->color = {1.0f, 1.0f, 1.0f, 0.5f};
    tinted->sortingOrder = 1;
    scene.Capture("sprite");

    EXPECT_EQ(scene.renderer().stats().drawCalls, 1);               // one texture: one batch
    EXPECT_LE(Distance(scene.At(110, 110), FromHex(0xE62828)), 2);  // top left: red
    EXPECT_LE(Distance(scene.At(210, 110), FromHex(0x28C83C)), 2);  // top right: green
    EXPECT_LE(Distance(scene.At(110, 210), FromHex(0x2850E6)), 2);  // bottom left: blue
    EXPECT_LE(Distance(scene.At(210, 210), FromHex(0xFFFFFF)), 2);  // bottom right: white
    EXPECT_LE(Distance(scene.At(10, 10), FromHex(kBackground)), 2);
    // The small one is half transparent over the background.
    EXPECT_LE(Distance(scene.At(270, 28), FromHex(0x882634)), 4);
    EXPECT_GT(CountNear(scene, FromHex(kBackground), 2), kSize * kSize / 3);
}
