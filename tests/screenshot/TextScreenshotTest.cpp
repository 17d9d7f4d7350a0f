// Chinese and Latin text on a rounded UI panel, through the UI draw list.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "engine/render/UiDrawList.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace screenshot;

namespace {
constexpr uint32_t kBackground = 0xF4EDE4;
constexpr uint32_t kPanel = 0xFFFFFF;
constexpr uint32_t kInk = 0x3A3152;
constexpr uint32_t kAmethyst = 0x7B4FC2;

/// Pixels in the rectangle (x, y, w, h; top-left origin) within `tolerance` of `color`.
int CountIn(const ScreenshotScene& s, int x, int y, int w, int h, uint32_t color, int tolerance) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) n += Distance(s.At(i, j), FromHex(color)) <= tolerance;
    return n;
}
}  // namespace

TEST(TextScreenshot, ChineseAndLatinOnARoundedPanel) {
    ScreenshotScene scene(640, 240);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    std::shared_ptr<Font> font = Font::Default();
    ASSERT_NE(font, nullptr);
    scene.AddCamera(5.0f, Color(kBackground));

    UiDrawList ui;
    ui.AddRoundedRect({.rect = {40, 40, 560, 160},
                       .radius = 32,
                       .color = Color(kPanel),
                       .shadow = 14,
                       .shadowOffset = {0, -8},
                       .shadowColor = {0.23f, 0.19f, 0.32f, 0.3f}});
    ui.AddRoundedRect({.rect = {60, 60, 120, 30},
                       .radius = 15,
                       .color = Color(kAmethyst),
                       .outlineWidth = 3,
                       .outlineColor = Color(0xC9A8FF)});
    TextStyle style{.fontSize = 56,
                    .color = Color(kInk),
                    .horizontal = TextAlignH::Center,
                    .vertical = TextAlignV::Middle};
    // The panel's top half is the text box: x 40..600, y 120..200 (target pixels, y up).
    TextLayout text =
        font->Layout("<color=#7B4FC2>紫石英</color> Bead <b>123</b>", {560, 80}, style);
    ui.AddText(text, {40, 200});
    scene.Capture("text_chinese_latin");

    EXPECT_EQ(text.lineCount, 1);
    EXPECT_EQ(scene.renderer().stats().drawCalls, 1);  // shapes and glyphs in one batch
    EXPECT_GT(scene.DistinctColors(), 100);
    // Screen rows count down from the top: the text box is rows 40..120.
    EXPECT_GT(CountIn(scene, 40, 40, 280, 80, kAmethyst, 40), 300);  // the Chinese word, left half
    EXPECT_GT(CountIn(scene, 320, 40, 280, 80, kInk, 40), 300);      // "Bead 123", right half
    EXPECT_EQ(CountIn(scene, 40, 40, 560, 80, kAmethyst, 40) -
                  CountIn(scene, 40, 40, 280, 80, kAmethyst, 40),
              0);
    EXPECT_LE(Distance(scene.At(320, 130), FromHex(kPanel)), 1);      // the panel under the text
    EXPECT_LE(Distance(scene.At(120, 165), FromHex(kAmethyst)), 1);   // the pill's fill
    EXPECT_LE(Distance(scene.At(120, 151), FromHex(0xC9A8FF)), 20);   // its outline
    EXPECT_LE(Distance(scene.At(5, 5), FromHex(kBackground)), 1);     // background
    EXPECT_LE(Distance(scene.At(43, 43), FromHex(kBackground)), 12);  // outside the rounded corner
    Rgba shadow = scene.At(320, 206);                                 // just under the panel
    EXPECT_LT(shadow.r, 0xF4 - 10);
}
