// The configuration's art as the player sees it: the twelve bracelets at different fills
// from the shared ring and their palettes, the card pictures, the booster icons and the
// workshop beads.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "content/art/BraceletArt.h"
#include "content/art/ConfigArt.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace screenshot;

namespace {

constexpr uint32_t kBackground = 0xFFF3EC;  // the menu's backdrop
constexpr float kCellUnits = 11.0f;

float Saturation(Rgba c) {
    int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi == 0 ? 0.0f : static_cast<float>(hi - lo) / static_cast<float>(hi);
}

/// Places a registered sprite as a world-space picture `size` units wide at `at`.
void PlaceSprite(const std::string& path, glm::vec2 at, float size) {
    const Sprite* registered = Resources::Load<Sprite>(path);
    ASSERT_NE(registered, nullptr) << path;
    auto sprite =
        std::make_shared<Sprite>(registered->texture, registered->texture->width() / size);
    GameObject* go = GameObject::Create(path);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<SpriteRenderer>(sprite);
}

}  // namespace

TEST(ConfigArtScreenshot, TwelveBraceletsFromOneRingAndTheirPalettes) {
    constexpr int kColumns = 4, kRows = 3, kCellPx = 300;
    // Shares of the fill per bracelet: most full, some on their way, one untouched.
    const float shares[12] = {1.0f, 0.75f, 1.0f, 0.5f, 1.0f, 1.0f,
                              0.3f, 1.0f,  1.0f, 0.9f, 0.0f, 1.0f};
    ScreenshotScene scene(kColumns * kCellPx, kRows * kCellPx);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    content::RegisterConfigArt();
    scene.AddCamera(kRows * kCellUnits * 0.5f, Color(kBackground));
    Mesh* ring = Resources::Load<Mesh>("Meshes/Bracelet");
    ASSERT_NE(ring, nullptr);
    // The registry owns the mesh; a filter wants shared ownership, so share it without owning.
    std::shared_ptr<Mesh> mesh(std::shared_ptr<Mesh>{}, ring);
    auto cellCentre = [&](int i) {
        return glm::vec2((i % kColumns - (kColumns - 1) * 0.5f) * kCellUnits,
                         ((kRows - 1) * 0.5f - i / kColumns) * kCellUnits);
    };
    for (int i = 0; i < 12; ++i) {
        Texture* palette = Resources::Load<Texture>("Textures/Bracelet/" + std::to_string(i + 1));
        ASSERT_NE(palette, nullptr);
        GameObject* go = GameObject::Create("Bracelet" + std::to_string(i + 1));
        glm::vec2 c = cellCentre(i);
        go->transform()->SetPosition({c.x, c.y, 0.0f});
        go->AddComponent<MeshFilter>(mesh);
        auto material = std::make_shared<Material>(BuiltinShaders::Bracelet());
        material->mainTexture = std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, palette);
        material->SetFloat("_FillAmount", -5.5f + 10.5f * shares[i]);
        go->AddComponent<MeshRenderer>(material);
    }
    scene.Capture("config_bracelets");
    EXPECT_GT(scene.DistinctColors(), 500);

    const float pxPerUnit = kCellPx / kCellUnits;
    auto slotPixel = [&](int i, int slot) {
        float a = glm::radians(-90.0f + 20.0f * slot);
        glm::vec2 c =
            cellCentre(i) + content::kBraceletRingRadius * glm::vec2(std::cos(a), std::sin(a));
        return scene.At(static_cast<int>(scene.width() * 0.5f + c.x * pxPerUnit),
                        static_cast<int>(scene.height() * 0.5f - c.y * pxPerUnit));
    };
    for (int i = 0; i < 12; ++i) {
        const std::vector<int>& kinds = content::BraceletBeadKinds(i + 1);
        for (int slot : {0, 4, 9}) {  // bottom, lower right, top
            SCOPED_TRACE(::testing::Message() << "bracelet " << i + 1 << " slot " << slot);
            float y = content::kBraceletRingRadius * std::sin(glm::radians(-90.0f + 20.0f * slot));
            bool revealed = y < -5.5f + 10.5f * shares[i] - 0.3f;
            Rgba bead = slotPixel(i, slot);
            if (revealed) {
                uint32_t base = kBeadKinds[content::BraceletSlotKind(kinds, slot) - 1].base;
                EXPECT_LE(Distance(bead, FromHex(base)), 90)
                    << bead.r << "," << bead.g << "," << bead.b;
            } else {
                EXPECT_LT(Saturation(bead), 0.12f) << bead.r << "," << bead.g << "," << bead.b;
            }
        }
    }
}

TEST(ConfigArtScreenshot, CardPicturesShowEachBraceletsGems) {
    constexpr int kColumns = 4, kRows = 3, kCellPx = 300;
    ScreenshotScene scene(kColumns * kCellPx, kRows * kCellPx);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    content::RegisterConfigArt();
    scene.AddCamera(kRows * 0.5f, Color(0xFFFBFA));  // one unit per cell, on a card's surface
    for (int i = 0; i < 12; ++i)
        PlaceSprite("Sprites/Bracelet/" + std::to_string(i + 1),
                    {i % kColumns - (kColumns - 1) * 0.5f, (kRows - 1) * 0.5f - i / kColumns},
                    0.92f);
    scene.Capture("config_bracelet_cards");
    EXPECT_GT(scene.DistinctColors(), 500);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(::testing::Message() << "card " << i + 1);
        int cx = (i % kColumns) * kCellPx + kCellPx / 2,
            cy = (i / kColumns) * kCellPx + kCellPx / 2;
        EXPECT_LE(Distance(scene.At(cx, cy), FromHex(0xFFFBFA)), 2)
            << "the ring's hole shows the card";
        // The bottom gem, slot 0, carries its kind's colour.
        int bottom = cy + static_cast<int>(196.0f / 512.0f * 0.92f * kCellPx) - 4;
        Rgba gem = scene.At(cx, bottom);
        uint32_t base = kBeadKinds[content::BraceletBeadKinds(i + 1)[0] - 1].base;
        EXPECT_LE(Distance(gem, FromHex(base)), 90) << gem.r << "," << gem.g << "," << gem.b;
    }
}
