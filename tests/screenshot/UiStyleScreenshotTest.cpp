// A panel built from the style, opened through the UI manager over the menu with a tip
// showing, rendered offscreen: the picture panels are judged against, and a check that
// the surfaces, bar, buttons and tip come out in their colours where they should.

#include "content/Content.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "PngPixels.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <set>

namespace {

namespace style = content::style;
namespace ui = engine::ui;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

using Pixels = screenshot::PngPixels;
using screenshot::LoadPng;

/// Near `expected` (0..1 colour) within `tolerance` per channel, in 0..255.
testing::AssertionResult Near(glm::ivec4 got, glm::vec4 expected, int tolerance) {
    const glm::ivec3 want(glm::vec3(expected) * 255.0f + 0.5f);
    for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - want[c]) > tolerance)
            return testing::AssertionFailure()
                   << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                   << ", " << want.g << ", " << want.b << ")";
    return testing::AssertionSuccess();
}

// The demo card in canvas units (the screen is the 1080 x 1920 reference).
constexpr float kCardY = 120.0f;
const glm::vec2 kCardSize{880.0f, 960.0f};

void BuildDemoPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    style::Dimmer(root);
    ui::Image* card = style::Panel(root, "card", {{0.5f, 0.5f}, {0.0f, kCardY}, kCardSize});
    engine::Transform* c = card->transform();
    style::CloseButton(c);
    style::Title(c, "title", "珍宝手链", {{0.5f, 1.0f}, {0, -70}, {760, 100}});
    style::Body(c, "body", "再合成 10 颗珠子，就能解锁下一条手链「海之蓝」。",
                {{0.5f, 1.0f}, {0, -190}, {760, 180}});
    ui::Image* reward =
        style::Panel(c, "reward", {{0.5f, 1.0f}, {0, -390}, {760, 120}}, style::Surface::Inset);
    style::Caption(reward->transform(), "caption", "本次奖励", {{0.0f, 0.5f}, {40, 0}, {220, 60}});
    style::Title(reward->transform(), "amount", "珠币 × 300", {{1.0f, 0.5f}, {-40, 0}, {400, 90}})
        ->alignment = ui::TextAlignment::MiddleRight;
    style::Caption(c, "progressText", "手链进度 60%", {{0.5f, 1.0f}, {0, -550}, {760, 50}});
    style::ProgressBar(c, "progress", {{0.5f, 1.0f}, {0, -610}, {720, 56}}, 0.6f);
    style::SecondaryButton(c, "laterBtn", "稍后再说", {{0.5f, 0.0f}, {-200, 60}, {360, 140}});
    style::PrimaryButton(c, "goBtn", "继续合成", {{0.5f, 0.0f}, {200, 60}, {360, 140}});
}

TEST(UiStyleScreenshot, ADemoPanelAndATipOverTheMenu) {
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    engine::testing::Harness h(options);
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    UIManager::Instance->HidePanel(
        UI_LogicalManager::Instance->GetMainPanel());  // the bare menu behind
    const engine::Prefab demo{"UI_DemoPanel", BuildDemoPanel};
    ASSERT_NE(UIManager::Instance->ShowPanel(&demo, PanelDisplayLayer::layer02, false), nullptr);
    UIManager::Instance->ShowTips("购买成功！");
    h.RunFor(0.8f);  // the tip is held in place
    const std::filesystem::path file =
        std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "ui-style-demo.png";
    ASSERT_TRUE(h.Screenshot(file));
    UIManager::Instance->HidePanel(&demo);
    Pixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1080);
    ASSERT_EQ(px.h, 1920);

    // Pixel rows from the top: the card spans 360..1320, the tip sits at 1480.
    EXPECT_TRUE(Near(px.At(120, 640), style::kSurface, 10)) << "the card, left of its text";
    EXPECT_TRUE(Near(px.At(200, 810), style::kBlush, 10)) << "the reward inset";
    EXPECT_TRUE(Near(px.At(300, 998), style::kRose, 14)) << "the bar's filled part";
    EXPECT_TRUE(Near(px.At(820, 998), style::kTrack, 10)) << "the bar's empty part";
    EXPECT_TRUE(Near(px.At(590, 1190), style::kRose, 14)) << "the primary button";
    EXPECT_TRUE(Near(px.At(200, 1190), style::kBlush, 10)) << "the secondary button";
    EXPECT_LT(px.At(340, 1480).r, 150) << "the tip's dark pill below the card";
    const glm::vec4 dimmed = glm::mix(style::kBackdropTop, style::kDim, style::kDim.a);
    EXPECT_TRUE(Near(px.At(540, 40), dimmed, 16)) << "the menu is dimmed behind the card";

    // The title is drawn: ink pixels in its box.
    int ink = 0;
    for (int y = 440; y < 520; y += 2)
        for (int x = 360; x < 720; x += 2)
            if (px.At(x, y).r < 160) ++ink;
    EXPECT_GT(ink, 200) << "the title's strokes";
    std::set<uint32_t> colours;
    for (int y = 0; y < px.h; y += 16)
        for (int x = 0; x < px.w; x += 16) {
            const glm::ivec4 p = px.At(x, y);
            colours.insert(static_cast<uint32_t>(p.r << 16 | p.g << 8 | p.b));
        }
    EXPECT_GT(colours.size(), 50u) << "not blank";
}

}  // namespace
