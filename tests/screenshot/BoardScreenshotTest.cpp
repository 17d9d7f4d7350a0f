// A whole board-like frame at the phone's 1080x1920: a backdrop, a pile of beads in the
// container, the aim line under a held bead, a merge burst, and a score panel on top.

#include "BeadLook.h"
#include "ScreenshotScene.h"
#include "content/art/BeadKinds.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace screenshot;

namespace {
/// By kind index 0..11.
float Radius(int kind) {
    // The cast adds 1 because the table index starts at 0 and the kinds at 1, so index 9 asks for
    // the radius of kind 10.
    return content::BeadRadius(static_cast<BallType>(kind + 1));
}

/// A vertical gradient from `top` to `bottom`, 1 pixel wide.
std::shared_ptr<Texture> Gradient(uint32_t top, uint32_t bottom) {
    auto texture = std::make_shared<Texture>(1, 256);
    std::vector<uint8_t>& px = texture->EditPixels();
    for (int y = 0; y < 256; ++y) {
        // Dividing by 255 makes row 0 exactly `top` and row 255 exactly `bottom`. The 0.5 below
        // rounds to the nearest byte instead of cutting down.
        glm::vec4 c = glm::mix(Color(top), Color(bottom), y / 255.0f);
        for (int i = 0; i < 4; ++i) px[y * 4 + i] = static_cast<uint8_t>(c[i] * 255.0f + 0.5f);
    }
    return texture;
}

// The scale is the bead's radius, so the shared mesh has to be a sphere of radius 1 for the beads
// to meet the floor and each other as the layout works out.
void AddBead(const std::shared_ptr<Mesh>& sphere, int kind, glm::vec2 at) {
    GameObject* bead = GameObject::Create(kBeadKinds[kind].name);
    bead->transform()->SetPosition({at, 0.0f});
    bead->transform()->SetLocalScale(glm::vec3(Radius(kind)));
    bead->AddComponent<MeshFilter>(sphere);
    bead->AddComponent<MeshRenderer>(GemMaterial(kind));
}
}  // namespace

TEST(BoardScreenshot, APhoneFrameOfTheBoard) {
    ScreenshotScene scene(1080, 1920);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr);
    // Half the view's height is 10 units, so 1920 rows cover 20 units at 96 pixels each, and the
    // width shows 11.25 units. The pixel checks at the end rest on this scale.
    scene.AddCamera(10.0f, Color(0xF6EEE3));

    // At 12.8 pixels to the unit the 256 rows are 20 units tall, the whole view. One column is
    // 1/12.8 unit wide, so the x scale below stretches it to 12 units, a little more than the
    // view's 11.25.
    auto backdrop = std::make_shared<Sprite>(Gradient(0xFBF3E9, 0xE9D9C6), glm::vec4(0, 0, 1, 256),
                                             glm::vec2(0.5f), 12.8f);
    GameObject* back = GameObject::Create("Backdrop");
    back->transform()->SetPosition({0, 0, 10});
    back->transform()->SetLocalScale({12.0f * 12.8f, 1.0f, 1.0f});
    back->AddComponent<SpriteRenderer>(backdrop)->sortingOrder = -10;
    // The pivot is on the top edge, so the object's y of -7.4 is the floor's surface. At 100
    // pixels to the unit the strip is 2.56 units deep and reaches down to -9.96.
    auto floor = std::make_shared<Sprite>(Gradient(0xC9A57E, 0xA9825B), glm::vec4(0, 0, 1, 256),
                                          glm::vec2(0.5f, 1.0f), 100.0f);
    GameObject* ground = GameObject::Create("Floor");
    ground->transform()->SetPosition({0, -7.4f, 5});
    ground->transform()->SetLocalScale({1200.0f, 0.01f * 100.0f, 1.0f});
    ground->AddComponent<SpriteRenderer>(floor)->sortingOrder = -5;

    auto sphere = Mesh::Sphere();
    // Kinds 1-8 side by side on the floor, 9-11 resting on them.
    float x = -5.6f;
    // `x` is the left edge of the next bead: each centre lies one radius to its right and one
    // above the floor, then `x` moves on by the diameter and a gap of 0.02.
    for (int kind = 0; kind < 8; ++kind) {
        AddBead(sphere, kind, {x + Radius(kind), -7.4f + Radius(kind)});
        x += 2 * Radius(kind) + 0.02f;
    }
    const float upperX[3] = {-4.2f, -1.0f, 3.2f};
    // These rest at a fixed height, their lowest points 2.1 above the floor; it is not worked out
    // from the beads below, so new radii may need a new value.
    for (int i = 0; i < 3; ++i) AddBead(sphere, 8 + i, {upperX[i], -7.4f + 2.1f + Radius(8 + i)});
    AddBead(sphere, 1, {0.8f, 7.0f});  // held at the drop height
    auto* aim = GameObject::Create("AimLine")->AddComponent<LineRenderer>();
    aim->positions = {{0.8f, 6.5f, 0}, {0.8f, -1.0f, 0}};
    aim->SetWidth(0.08f);
    aim->startColor = Color(0xFFFFFF, 0.9f);
    aim->endColor = Color(0xFFFFFF, 0.0f);
    GameObject* burst = GameObject::Create("MergeVFX");
    // The negative z brings the burst in front of the beads at z 0, while the floor and backdrop
    // lie behind them at 5 and 10.
    burst->transform()->SetPosition({1.8f, -2.6f, -3.0f});
    auto* fx = burst->AddComponent<ParticleSystem>();
    fx->bursts = {{0.0f, 24}};
    fx->startColor = Color(0xFF8A80);
    fx->endColor = Color(0xFF8A80, 0.0f);
    fx->startSize = 0.45f;
    // A fixed seed keeps the particles the same from run to run, which the colour count and the
    // picture depend on.
    fx->SetSeed(3);
    // The burst needs some frames to start and spread before the capture.
    scene.harness().RunFrames(8);

    UiDrawList ui;
    // UI coordinates rise from the bottom, unlike captured rows: this panel spans y 1640 to 1860,
    // which is rows 60 to 280 from the top.
    ui.AddRoundedRect({.rect = {60, 1640, 960, 220},
                       .radius = 48,
                       .color = Color(0xFFFFFF, 0.94f),
                       .shadow = 22,
                       .shadowOffset = {0, -10},
                       .shadowColor = {0.35f, 0.25f, 0.2f, 0.25f}});
    ui.AddRoundedRect({.rect = {100, 1675, 420, 28}, .radius = 14, .color = Color(0xEDE4F7)});
    // The filled part is drawn after its track, so it covers the left 260 of the 420 pixels.
    ui.AddRoundedRect({.rect = {100, 1675, 260, 28}, .radius = 14, .color = Color(0x7B4FC2)});
    TextLayout score = font->Layout("得分 <b>1234</b>", {420, 100},
                                    TextStyle{.fontSize = 64, .color = Color(0x3A3152)});
    ui.AddText(score, {100, 1840});
    TextLayout next = font->Layout(
        "下一颗：<color=#4F9FD8>天青石</color>", {400, 60},
        TextStyle{.fontSize = 40, .color = Color(0x6B6180), .horizontal = TextAlignH::Right});
    ui.AddText(next, {580, 1820});
    scene.Capture("board_frame");

    EXPECT_GT(scene.DistinctColors(), 900);
    // Twelve beads, two sprites, the line and the burst would already be 16 calls if each were
    // drawn alone, so the limit holds only while some of them share a call.
    EXPECT_LE(scene.renderer().stats().drawCalls, 15);
    // The amber bead (kind 10) in the upper row, in screen rows from the top.
    auto toScreen = [](glm::vec2 world) {
        // World y points up and rows count down, hence the minus; the floor's surface at -7.4
        // comes out near row 1670.
        return glm::ivec2(540 + world.x * 96, 960 - world.y * 96);
    };
    glm::ivec2 amber = toScreen({-1.0f, -7.4f + 2.1f + Radius(9)});
    EXPECT_LE(Distance(scene.At(amber.x, amber.y), FromHex(kBeadKinds[9].base)), 90);
    // Row 1900 is world y -9.79, close to the strip's lower end, so the gradient's bottom colour
    // is expected.
    EXPECT_LE(Distance(scene.At(540, 1900), FromHex(0xA9825B)), 40);  // the floor
    // This point is right of the bar, which ends at x 520, and just above it, so only the bare
    // panel is read. The tolerance allows for its 0.94 opacity.
    EXPECT_LE(Distance(scene.At(540, 215), FromHex(0xFFFFFF)), 12);   // the panel
}
