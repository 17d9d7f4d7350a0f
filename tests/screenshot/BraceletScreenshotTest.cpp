/*
 * Draws one bracelet mesh at three fill values and checks by pixel that colour climbs from the
 * lowest bead to the highest. The cord and beads are combined with their colours into a single
 * mesh, so the three objects share geometry and differ only in position and material. After one
 * capture, the centres of the bottom and top beads are read: a revealed bead must be near its
 * kind's base colour, a hidden one pale and grey. The mesh and the pixel lookup both use the ring
 * radius, and the lookup also relies on cells 11 units wide, so camera, spacing and scale must
 * change together.
 */
#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "content/art/GemShaders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

using namespace engine;
using namespace screenshot;

namespace {
constexpr int kCell = 400;
// Ring radius plus bead radius is 5.0, which gives the mesh its y range of -5 to 5.
constexpr float kRingRadius = 4.45f;
constexpr float kBeadRadius = 0.55f;
constexpr uint32_t kBackground = 0xFBF4EA;

/// Bracelet 1: eighteen beads alternating kinds 1 and 3 on a silk cord, one mesh whose
/// object-space y runs -5 .. 5, the range "_FillAmount" reveals.
std::shared_ptr<Mesh> BraceletMesh() {
    auto sphere = Mesh::Sphere(1.0f, 32, 24);
    auto cord = Mesh::Torus(kRingRadius, 0.06f);
    // The parts hold plain pointers, so `cord` and `sphere` must stay alive until Combine has run.
    std::vector<Mesh::Part> parts{{cord.get(), glm::mat4(1.0f), Color(0xD9C7A8), Color(0xFFF3DD)}};
    for (int i = 0; i < 18; ++i) {
        // Bead 0 sits at the bottom (-90 degrees) and bead 9 at the top (90 degrees).
        float angle = glm::radians(-90.0f + 20.0f * i);
        glm::mat4 at = glm::translate(
            glm::mat4(1.0f), {std::cos(angle) * kRingRadius, std::sin(angle) * kRingRadius, 0});
        const BeadKind& kind = kBeadKinds[i % 2 == 0 ? 0 : 2];
        parts.push_back({sphere.get(), glm::scale(at, glm::vec3(kBeadRadius)), Color(kind.base),
                         Color(kind.highlight)});
    }
    return Mesh::Combine(parts);
}

// Black has no brightest channel to divide by and counts as 0, so a low result alone does not mean
// a pale colour.
float Saturation(Rgba c) {
    int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi == 0 ? 0.0f : static_cast<float>(hi - lo) / static_cast<float>(hi);
}
}  // namespace

TEST(BraceletScreenshot, FillRevealsFromTheBottomUp) {
    // The first value is below the mesh's lowest point at -5, the second is near its middle, and
    // the third is its highest point.
    const float fills[3] = {-5.5f, -0.25f, 5.0f};
    ScreenshotScene scene(kCell * 3, kCell);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(5.5f, Color(kBackground));
    auto mesh = BraceletMesh();
    for (int b = 0; b < 3; ++b) {
        GameObject* bracelet = GameObject::Create("Bracelet");
        bracelet->transform()->SetPosition({(b - 1) * 11.0f, 0.0f, 0.0f});
        bracelet->AddComponent<MeshFilter>(mesh);
        // The fill is a material property, so sharing one material would give all three bracelets
        // the last value set.
        auto material = std::make_shared<Material>(content::GemShaders::Bracelet());
        material->SetFloat("_FillAmount", fills[b]);
        bracelet->AddComponent<MeshRenderer>(material);
    }
    scene.Capture("bracelet_fill");
    EXPECT_GT(scene.DistinctColors(), 300);
    EXPECT_EQ(scene.renderer().stats().drawCalls, 3);  // each fill is its own material

    const float pixelsPerUnit = kCell / 11.0f;
    auto beadCentre = [&](int b, bool top) {
        int x = b * kCell + kCell / 2;
        // Rows grow downward, so the top bead is at a negative offset: 4.45 units at 36.36 pixels
        // is 161, giving rows 39 and 361.
        int y = kCell / 2 + static_cast<int>((top ? -kRingRadius : kRingRadius) * pixelsPerUnit);
        return scene.At(x, y);
    };
    EXPECT_LE(Distance(scene.At(kCell / 2, kCell / 2), FromHex(kBackground)),
              2);  // the ring's hole
    struct Case {
        int bracelet;
        bool top;
        bool revealed;
    };
    const Case cases[] = {{0, false, false}, {0, true, false}, {1, false, true},
                          {1, true, false},  {2, false, true}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "fill " << fills[c.bracelet] << (c.top ? " top" : " bottom"));
        Rgba bead = beadCentre(c.bracelet, c.top);
        if (c.revealed) {
            // The bottom bead is kind 1, the top one (the tenth) kind 3.
            EXPECT_LE(Distance(bead, FromHex(kBeadKinds[c.top ? 2 : 0].base)), 90)
                << bead.r << "," << bead.g << "," << bead.b;
        } else {
            EXPECT_LT(Saturation(bead), 0.12f)
                << bead.r << "," << bead.g << "," << bead.b;  // the pale ghost
            // A dark grey would pass the saturation check too, so this one requires the bead to be
            // light.
            EXPECT_GT(bead.r, 150);
        }
    }
}
