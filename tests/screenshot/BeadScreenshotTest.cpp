#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "content/art/GemImage.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;
using namespace screenshot;

namespace {
constexpr int kCell = 160;
constexpr uint32_t kBackground = 0xF4EDE4;
}  // namespace

TEST(BeadScreenshot, TwelveLitBeadsInARow) {
    // The camera sees half a unit up and down, so one unit is 160 pixels and each bead gets a
    // square cell.
    ScreenshotScene scene(kCell * 12, kCell);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(0.5f, Color(kBackground));
    auto sphere = Mesh::Sphere();
    for (int k = 0; k < 12; ++k) {
        GameObject* bead = GameObject::Create(kBeadKinds[k].name);
        // Centres run from -5.5 to 5.5, a unit apart. The view's left edge is at -6, so bead k is
        // centred on pixel k * 160 + 80.
        bead->transform()->SetPosition({-5.5f + k, 0.0f, 0.0f});
        bead->transform()->SetLocalScale(glm::vec3(0.42f));
        bead->AddComponent<MeshFilter>(sphere);
        bead->AddComponent<MeshRenderer>(GemMaterial(k));
    }
    scene.Capture("beads_twelve_kinds");

    EXPECT_GT(scene.DistinctColors(), 500);
    // Eleven beads go into one call although their colours differ; the opal alone sets the shimmer
    // value and is drawn apart.
    EXPECT_EQ(scene.renderer().stats().drawCalls, 2);  // one instanced call, one for the opal
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(kBeadKinds[k].name);
        EXPECT_LE(Distance(scene.At(k * kCell + 4, 4), FromHex(kBackground)),
                  2);  // corner: background
        Rgba centre = scene.At(k * kCell + kCell / 2, kCell / 2);
        // A wide tolerance, since light and shading move the centre away from the plain base
        // colour.
        EXPECT_LE(Distance(centre, FromHex(kBeadKinds[k].base)), 90)
            << centre.r << "," << centre.g << "," << centre.b;
        // The key light's glint sits at the upper left of every bead.
        Rgba glint = scene.At(k * kCell + kCell / 2 - 17, kCell / 2 - 23);
        // The smallest channel is tested, so the spot must be nearly white and not just a bright
        // shade of the gem.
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

    auto picture = content::GemImage::Paint(kSize, Color(kBeadKinds[kind].base),
                                            Color(kBeadKinds[kind].highlight));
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

namespace {
float Luminance(Rgba p) {
    return 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
}

/// One amber bead 96 pixels in radius over black, drawn with `shader` and no multisampling.
void DrawOutlineBead(ScreenshotScene& scene, const std::shared_ptr<Shader>& shader) {
    scene.AddCamera(1.0f, Color(0x000000));
    auto material = GemMaterial(9);
    // Only the shader is swapped; the colours GemMaterial has set stay, so two renders differ by
    // shader alone.
    material->shader = shader;
    GameObject* bead = GameObject::Create("Bead");
    bead->transform()->SetLocalScale(glm::vec3(0.8f));
    bead->AddComponent<MeshFilter>(Mesh::Sphere(1.0f, 26, 16));
    bead->AddComponent<MeshRenderer>(material);
}

/// The outermost lit pixel on each of `rays` rays from the centre.
std::vector<glm::ivec2> OutlinePixels(const ScreenshotScene& scene, glm::vec2 centre, float radius,
                                      int rays) {
    std::vector<glm::ivec2> out;
    for (int i = 0; i < rays; ++i) {
        const float a = 6.2832f * (static_cast<float>(i) + 0.5f) / static_cast<float>(rays);
        const glm::vec2 dir(std::cos(a), std::sin(a));
        auto pixel = [&](float r) { return glm::ivec2(centre + dir * r); };
        float r = radius * 0.8f;
        while (r < radius * 1.2f &&
               Luminance(scene.At(pixel(r + 0.25f).x, pixel(r + 0.25f).y)) > 8.0f)
            r += 0.25f;
        out.push_back(pixel(r));
    }
    return out;
}
}  // namespace

TEST(BeadScreenshot, TheBoardsBeadsHaveSmoothOutlinesWithoutMultisampling) {
    constexpr int kSize = 240, kRays = 72;
    // The plain gem's hard edge first: where its outline is and how bright.
    std::vector<glm::ivec2> outline;
    std::vector<float> hard;
    Rgba hardCentre{};
    {
        ScreenshotScene scene(kSize, kSize, 0);
        if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
        DrawOutlineBead(scene, content::GemShaders::Gem());
        scene.Capture("bead_outline_hard");
        outline = OutlinePixels(scene, glm::vec2(kSize / 2.0f), 0.8f * kSize / 2.0f, kRays);
        for (glm::ivec2 p : outline) hard.push_back(Luminance(scene.At(p.x, p.y)));
        hardCentre = scene.At(kSize / 2, kSize / 2);
    }
    ScreenshotScene scene(kSize, kSize, 0);
    DrawOutlineBead(scene, content::GemShaders::SoftGem());
    scene.Capture("bead_outline_soft");
    // The same pixels, part covered: the soft outline lets some of the black through.
    float coverage = 0.0f;
    int blended = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const float c = Luminance(scene.At(outline[i].x, outline[i].y)) / std::max(hard[i], 1.0f);
        coverage += c;
        if (c < 0.9f) ++blended;
    }
    coverage /= static_cast<float>(outline.size());
    EXPECT_GT(coverage, 0.2f) << "the outline is still there";
    EXPECT_LT(coverage, 0.75f) << "and blends into the background";
    EXPECT_GE(blended, kRays * 7 / 10);
    EXPECT_LE(Distance(scene.At(kSize / 2, kSize / 2), hardCentre), 2)
        << "inside, the look is the gem's own";
}
