#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "content/art/GemImage.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngEncoder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace screenshot;

namespace {
constexpr int kCell = 160;
constexpr uint32_t kBackground = 0xF4EDE4;
}  // namespace

TEST(BeadScreenshot, TwelveLitBeadsInARow) {
    ScreenshotScene scene(kCell * 12, kCell);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(0.5f, Color(kBackground));
    auto sphere = Mesh::Sphere();
    for (int k = 0; k < 12; ++k) {
        GameObject* bead = GameObject::Create(kBeadKinds[k].name);
        bead->transform()->SetPosition({-5.5f + k, 0.0f, 0.0f});
        bead->transform()->SetLocalScale(glm::vec3(0.42f));
        bead->AddComponent<MeshFilter>(sphere);
        bead->AddComponent<MeshRenderer>(GemMaterial(k));
    }
    scene.Capture("beads_twelve_kinds");

    EXPECT_GT(scene.DistinctColors(), 500);
    EXPECT_EQ(scene.renderer().stats().drawCalls, 2);  // one instanced call, one for the opal
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(kBeadKinds[k].name);
        EXPECT_LE(Distance(scene.At(k * kCell + 4, 4), FromHex(kBackground)),
                  2);  // corner: background
        Rgba centre = scene.At(k * kCell + kCell / 2, kCell / 2);
        EXPECT_LE(Distance(centre, FromHex(kBeadKinds[k].base)), 90)
            << centre.r << "," << centre.g << "," << centre.b;
        // The key light's glint sits at the upper left of every bead.
        Rgba glint = scene.At(k * kCell + kCell / 2 - 17, kCell / 2 - 23);
        EXPECT_GE(std::min({glint.r, glint.g, glint.b}), 200)
            << glint.r << "," << glint.g << "," << glint.b;
    }
}

TEST(BeadScreenshot, PaintedPictureMatchesTheShadedBead) {
    constexpr int kSize = 128;
    ScreenshotScene scene(kSize, kSize);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(1.0f, Color(0x000000));
    const int kind = 9;  // amber
    GameObject* bead = GameObject::Create("Bead");
    bead->AddComponent<MeshFilter>(Mesh::Sphere(1.0f, 96, 64));
    bead->AddComponent<MeshRenderer>(GemMaterial(kind));
    scene.Capture("bead_shaded");

    auto picture =
        content::GemImage::Paint(kSize, Color(kBeadKinds[kind].base), Color(kBeadKinds[kind].highlight));
    EXPECT_TRUE(PngEncoder::WriteFile(std::string(BEADMERGE_TEST_OUTPUT) + "/bead_painted.png",
                                      picture->pixels(), kSize, kSize));
    auto painted = [&](int x, int y) {
        const uint8_t* p = &picture->pixels()[(y * kSize + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    const int points[][2] = {{64, 64}, {44, 38}, {84, 90}, {30, 64}, {64, 110}};
    for (const auto& at : points) {
        SCOPED_TRACE(::testing::Message() << at[0] << "," << at[1]);
        EXPECT_LE(Distance(painted(at[0], at[1]), scene.At(at[0], at[1])), 16);
    }
    EXPECT_EQ(painted(2, 2).a, 0);  // transparent outside the bead
    EXPECT_EQ(painted(64, 64).a, 255);
}
