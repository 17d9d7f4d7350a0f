// The configuration's art as the player sees it: the twelve bracelets at different fills
// from the shared ring and their palettes, the card pictures, the booster icons and the
// workshop beads.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "content/art/BraceletArt.h"
#include "content/art/ConfigArt.h"
#include "content/art/DiyBallArt.h"
#include "content/art/GemShaders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace screenshot;

namespace {

constexpr uint32_t kBackground = 0xFFF3EC;  // the menu's backdrop
constexpr float kCellUnits = 11.0f;

// The spread of the channels as a share of the brightest: (240, 230, 220) gives 20 / 240, about
// 0.08, which passes as a pale ghost under the limit of 0.12. Black returns 0 to avoid dividing by
// zero.
float Saturation(Rgba c) {
    int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi == 0 ? 0.0f : static_cast<float>(hi - lo) / static_cast<float>(hi);
}

/// Places a registered sprite as a world-space picture `size` units wide at `at`.
void PlaceSprite(const std::string& path, glm::vec2 at, float size) {
    const Sprite* registered = Resources::Load<Sprite>(path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on
    // with its next line.
    ASSERT_NE(registered, nullptr) << path;
    // A new sprite on the same texture, with its own pixels per unit so that the width comes out
    // as `size`: a 512 pixel picture at 0.92 units gets about 557 pixels to the unit. The height
    // follows the picture's proportions.
    auto sprite =
        std::make_shared<Sprite>(registered->texture, registered->texture->width() / size);
    GameObject* go = GameObject::Create(path);
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    go->AddComponent<SpriteRenderer>(sprite);
}

/// The registered pictures side by side at their own pixels, transparency kept.
void WriteStrip(const std::vector<std::string>& paths, const std::string& name) {
    // These pointers are borrowed from the registered sprites. Every path must be registered
    // already, because the result of the load is used at once.
    std::vector<const Texture*> pictures;
    int width = 0, height = 0;
    for (const std::string& path : paths) {
        pictures.push_back(Resources::Load<Sprite>(path)->texture.get());
        width += pictures.back()->width();
        height = std::max(height, pictures.back()->height());
    }
    // Starting from zeros leaves the area under a shorter picture fully transparent.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    // The left edge of the current picture in the strip. Rows are copied one at a time because the
    // strip's rows are wider than the picture's.
    int x0 = 0;
    for (const Texture* t : pictures) {
        for (int y = 0; y < t->height(); ++y)
            std::copy_n(&t->pixels()[static_cast<size_t>(y) * t->width() * 4], t->width() * 4,
                        &rgba[(static_cast<size_t>(y) * width + x0) * 4]);
        x0 += t->width();
    }
    EXPECT_TRUE(PngEncoder::WriteFile(std::string(BEADMERGE_TEST_OUTPUT) + "/" + name + ".png",
                                      rgba, width, height));
}

}  // namespace

TEST(ConfigArtScreenshot, TwelveBraceletsFromOneRingAndTheirPalettes) {
    constexpr int kColumns = 4, kRows = 3, kCellPx = 300;
    // Shares of the fill per bracelet: most full, some on their way, one untouched.
    const float shares[12] = {1.0f, 0.75f, 1.0f, 0.5f, 1.0f, 1.0f,
                              0.3f, 1.0f,  1.0f, 0.9f, 0.0f, 1.0f};
    ScreenshotScene scene(kColumns * kCellPx, kRows * kCellPx);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    // The art has to be registered before the loads below can find the ring and the palettes.
    content::RegisterConfigArt();
    // Half of three rows of 11 units is 16.5, so 900 pixels show 33 units and one cell is exactly
    // 300 pixels. `pxPerUnit` further down relies on this.
    scene.AddCamera(kRows * kCellUnits * 0.5f, Color(kBackground));
    Mesh* ring = Resources::Load<Mesh>("Meshes/Bracelet");
    ASSERT_NE(ring, nullptr);
    // The registry owns the mesh; a filter wants shared ownership, so share it without owning.
    std::shared_ptr<Mesh> mesh(std::shared_ptr<Mesh>{}, ring);
    // Cells run left to right, then down: cell 0 is centred at (-16.5, 11) and cell 5 at (-5.5,
    // 0). The division of `i` by the columns is meant to drop the remainder, as it gives the row.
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
        auto material = std::make_shared<Material>(content::GemShaders::Bracelet());
        // The palette is shared without ownership, like the mesh, so the registry must keep it for
        // as long as the material is drawn. The mesh is the same for all twelve; the palette alone
        // gives each its colours.
        material->mainTexture = std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, palette);
        // Maps a share of 0 to 1 onto heights from -5.5 to 5.0: 0.5 gives -0.25, and 0.3 gives
        // -2.35.
        material->SetFloat("_FillAmount", -5.5f + 10.5f * shares[i]);
        go->AddComponent<MeshRenderer>(material);
    }
    scene.Capture("config_bracelets");
    EXPECT_GT(scene.DistinctColors(), 500);

    const float pxPerUnit = kCellPx / kCellUnits;
    // Finds a bead's pixel from its slot: slot 0 is at the bottom and each further slot is 20
    // degrees on, so slot 4 is at -10 degrees and slot 9 at the top. The minus on y turns world up
    // into rows counted downward.
    auto slotPixel = [&](int i, int slot) {
        float a = glm::radians(-90.0f + 20.0f * slot);
        glm::vec2 c =
            cellCentre(i) + content::kBraceletRingRadius * glm::vec2(std::cos(a), std::sin(a));
        return scene.At(static_cast<int>(scene.width() * 0.5f + c.x * pxPerUnit),
                        static_cast<int>(scene.height() * 0.5f - c.y * pxPerUnit));
    };
    for (int i = 0; i < 12; ++i) {
        // Bracelet numbers start at 1 while the loop starts at 0.
        const std::vector<int>& kinds = content::BraceletBeadKinds(i + 1);
        for (int slot : {0, 4, 9}) {  // bottom, lower right, top
            SCOPED_TRACE(::testing::Message() << "bracelet " << i + 1 << " slot " << slot);
            float y = content::kBraceletRingRadius * std::sin(glm::radians(-90.0f + 20.0f * slot));
            // A bead counts as revealed only if its centre is more than 0.3 below the fill line. A
            // share of 0.5 puts the line at -0.25 and this limit at -0.55; a share of 1 puts the
            // limit at 4.7.
            bool revealed = y < -5.5f + 10.5f * shares[i] - 0.3f;
            Rgba bead = slotPixel(i, slot);
            if (revealed) {
                // Kinds are numbered from 1 but the table from 0, hence the minus 1.
                uint32_t base = kBeadKinds[content::BraceletSlotKind(kinds, slot) - 1].base;
                // The wide tolerance leaves room for the lighting on the bead, which moves its
                // middle away from the flat base colour.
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
    // A width of 0.92 in cells of one unit leaves 24 pixels between neighbouring cards.
    for (int i = 0; i < 12; ++i)
        PlaceSprite("Sprites/Bracelet/" + std::to_string(i + 1),
                    {i % kColumns - (kColumns - 1) * 0.5f, (kRows - 1) * 0.5f - i / kColumns},
                    0.92f);
    scene.Capture("config_bracelet_cards");
    EXPECT_GT(scene.DistinctColors(), 500);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(::testing::Message() << "card " << i + 1);
        // The same cell order as in the placement above, now in pixels: card 5 is centred at (450,
        // 450).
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

TEST(ConfigArtScreenshot, BoosterIconsAndWorkshopBeads) {
    // 100 px to the unit: icons at their size and at 120 px; the beads' pictures above
    // their 3D templates, which must look the same.
    ScreenshotScene scene(1700, 600);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    content::RegisterConfigArt();
    scene.AddCamera(3.0f, Color(0xFFFBFA));
    const char* ids[3] = {"booster001", "booster002", "booster003"};
    for (int i = 0; i < 3; ++i) {
        // At 100 pixels to the unit, 1.92 units is 192 pixels; the copies on the next line are the
        // 120 pixel ones.
        PlaceSprite(std::string("Sprites/Booster/") + ids[i], {-6.0f + 2.3f * i, 1.8f}, 1.92f);
        PlaceSprite(std::string("Sprites/Booster/") + ids[i], {1.6f + 1.6f * i, 1.8f}, 1.2f);
    }
    for (int id = 0; id < content::kDiyBallCount; ++id) {
        // One unit per bead, so the columns are 100 pixels apart, and the first is one unit in
        // from the view's left edge at -8.5.
        float x = -7.5f + id;
        PlaceSprite("Sprites/DiyBall/" + std::to_string(id), {x, -0.3f}, 0.9f);
        const Prefab* prefab = Resources::Load<Prefab>("Prefabs/DiyBall/" + std::to_string(id));
        ASSERT_NE(prefab, nullptr);
        GameObject* bead = Instantiate(*prefab);
        bead->transform()->SetPosition({x, -1.8f, 0.0f});
        // A scale of 0.45 is half of the picture's 0.9, so a template of radius 1 is drawn as wide
        // as its picture.
        bead->transform()->SetLocalScale(glm::vec3(0.45f));
    }
    scene.Capture("config_boosters_and_workshop_beads");
    WriteStrip(
        {"Sprites/Booster/booster001", "Sprites/Booster/booster002", "Sprites/Booster/booster003"},
        "config_booster_icons_actual_size");
    EXPECT_GT(scene.DistinctColors(), 500);

    // The view's centre is at pixel (850, 300), half of 1700 by 600, so bead 0's picture at (-7.5,
    // -0.3) is read at (100, 330).
    auto px = [&](glm::vec2 world) {
        return scene.At(static_cast<int>(850 + world.x * 100),
                        static_cast<int>(300 - world.y * 100));
    };
    // The three icons are told apart at a glance: their middles differ.
    Rgba middles[3] = {px({1.6f, 1.8f}), px({3.2f, 1.8f}), px({4.8f, 1.8f})};
    // The middles come from the 120 pixel copies, and each pair is compared once: 0 with 1, 0 with
    // 2, and 1 with 2.
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            EXPECT_GT(Distance(middles[a], middles[b]), 40) << a << " vs " << b;
    // Each bead's picture and its 3D template agree, and no two beads look alike.
    std::vector<Rgba> pictures;
    for (int id = 0; id < content::kDiyBallCount; ++id) {
        SCOPED_TRACE(::testing::Message() << "bead " << id);
        glm::vec2 at{-7.5f + id, -0.3f}, below{-7.5f + id, -1.8f};
        Rgba picture = px(at), model = px(below);
        // Both are drawn in the same frame and compared with each other, not with a fixed colour,
        // so a change to the picture or the template alone shows up here.
        EXPECT_LE(Distance(picture, model), 24)
            << picture.r << "," << picture.g << "," << picture.b << " vs " << model.r << ","
            << model.g << "," << model.b;
        for (size_t other = 0; other < pictures.size(); ++other)
            EXPECT_GT(Distance(picture, pictures[other]), 12) << "looks like bead " << other;
        // Added only after the comparison, so a bead is never compared with itself and each pair
        // is checked once.
        pictures.push_back(picture);
    }
}

TEST(ConfigArtScreenshot, CloseUpOfTwoBraceletsAtTheMenusSize) {
    // About the size the menu shows one bracelet: the beads' lighting, the cord between
    // them, the fill line and the pale unfilled part.
    ScreenshotScene scene(1200, 600);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    content::RegisterConfigArt();
    // The view is 11 units high over 600 pixels, about 54.5 pixels to the unit, and 22 units wide,
    // which fits two cells side by side.
    scene.AddCamera(5.5f, Color(kBackground));
    std::shared_ptr<Mesh> mesh(std::shared_ptr<Mesh>{}, Resources::Load<Mesh>("Meshes/Bracelet"));
    const int ids[2] = {7, 12};
    // 5.0 fills the first bracelet to the top; 0.8 puts the second's line a little above the
    // ring's middle, so coloured and pale beads show together.
    const float fills[2] = {5.0f, 0.8f};
    for (int i = 0; i < 2; ++i) {
        GameObject* go = GameObject::Create("Bracelet");
        // The centres are at -5.5 and 5.5, which come out at columns 300 and 900; the check at the
        // end reads column 900, the second bracelet.
        go->transform()->SetPosition({(i - 0.5f) * 11.0f, 0.0f, 0.0f});
        go->AddComponent<MeshFilter>(mesh);
        auto material = std::make_shared<Material>(content::GemShaders::Bracelet());
        material->mainTexture = std::shared_ptr<Texture>(
            std::shared_ptr<Texture>{},
            Resources::Load<Texture>("Textures/Bracelet/" + std::to_string(ids[i])));
        material->SetFloat("_FillAmount", fills[i]);
        go->AddComponent<MeshRenderer>(material);
    }
    scene.Capture("config_bracelet_close_up");
    // The ring's top bead of the half-filled one is still the pale ghost.
    Rgba top = scene.At(900, 300 - static_cast<int>(content::kBraceletRingRadius * 600 / 11.0f));
    EXPECT_LT(Saturation(top), 0.12f) << top.r << "," << top.g << "," << top.b;
}
