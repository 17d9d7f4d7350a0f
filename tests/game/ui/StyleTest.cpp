// The panel builders: what each gives a panel to wire, where it sits, what it catches.

#include "content/ui/Style.h"

#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPhase.h"

#include <gtest/gtest.h>

namespace style = content::style;
namespace ui = engine::ui;

namespace {

// Members are initialised in the order they stand, so the harness exists before the canvas and
// card are made. The card is 800 by 1000 and centred: on a 1080 by 1920 screen it covers x 140 to
// 940 and y 460 to 1460, which the fixed points in the hit tests rely on.
struct StyleTest : ::testing::Test {
    engine::testing::Harness h;
    ui::RectTransform* canvas = style::ScreenCanvas("Canvas");
    ui::Image* card = style::Panel(canvas, "card", {{0.5f, 0.5f}, {0, 0}, {800, 1000}});

    engine::GameObject* HitAt(glm::vec2 screen) {
        // The frame lets the raycast meet whatever the test has just built. Points are screen
        // pixels with y counting up, and null means nothing caught the ray.
        h.RunFrames(1);
        return ui::UiPhase::Current()->Raycast(screen);
    }
};

}  // namespace

TEST_F(StyleTest, ButtonsCarryTheirLabelAndCallTheirHandlerWhenTapped) {
    ui::Button* ok = style::PrimaryButton(card->transform(), "okBtn", "确定",
                                          {{0.5f, 0.0f}, {-180, 60}, {320, 140}});
    ui::Button* later = style::SecondaryButton(card->transform(), "laterBtn", "稍后",
                                               {{0.5f, 0.0f}, {180, 60}, {320, 140}});
    int oks = 0, laters = 0;
    ok->onClick.Add(engine::Delegate<void()>([&] { ++oks; }));
    later->onClick.Add(engine::Delegate<void()>([&] { ++laters; }));
    h.RunFrames(1);
    EXPECT_EQ(h.TextOf(std::string("Canvas/card/okBtn/") + style::kButtonLabel), "确定");
    EXPECT_EQ(h.TextOf("Canvas/card/laterBtn"), "稍后");
    ASSERT_TRUE(h.Tap("Canvas/card/laterBtn"));
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(laters, 1);
    EXPECT_NE(ok->gameObject()->GetComponent<ui::Image>()->color,
              later->gameObject()->GetComponent<ui::Image>()->color)
        << "the two kinds look apart";
}

TEST_F(StyleTest, TheCloseButtonSitsInsideTheTopRightCorner) {
    ui::Button* close = style::CloseButton(card->transform());
    h.RunFrames(1);
    const ui::Rect box = dynamic_cast<ui::RectTransform*>(close->transform())->ScreenRect();
    const ui::Rect parent = card->rectTransform()->ScreenRect();
    EXPECT_LE(box.max.x, parent.max.x);
    EXPECT_LE(box.max.y, parent.max.y);
    // With its lower left corner past the card's centre, the whole box lies in the upper right
    // quarter.
    EXPECT_GT(box.min.x, parent.center().x);
    EXPECT_GT(box.min.y, parent.center().y);
    EXPECT_EQ(HitAt(box.center()), close->gameObject());
}

TEST_F(StyleTest, CardsCatchTapsAndHudBoxesAndLabelsLetThemThrough) {
    style::Panel(canvas, "hud", {{0.0f, 1.0f}, {20, -20}, {200, 100}}, style::Surface::Hud);
    style::Title(card->transform(), "title", "标题", {{0.5f, 1.0f}, {0, -40}, {600, 100}});
    EXPECT_EQ(HitAt({540, 960}), card->gameObject());
    // The box hangs 20 in from the top left corner, so its middle is x 20 + 100 = 120 and y 1920 -
    // 20 - 50 = 1850. That is left of the card's edge at 140, so the card cannot answer instead.
    EXPECT_EQ(HitAt({120, 1920 - 70}), nullptr) << "the HUD box";
    // The card's top is at 960 + 500; the title starts 40 below it and is 100 high, so 90 down is
    // its middle.
    EXPECT_EQ(HitAt({540, 960 + 500 - 90}), card->gameObject()) << "through the title";
}

TEST_F(StyleTest, ProgressBarFillsFromTheLeftAndKeepsItsAmountInRange) {
    ui::Image* fill =
        style::ProgressBar(card->transform(), "bar", {{0.5f, 0.5f}, {0, 0}, {600, 48}}, 0.6f);
    EXPECT_EQ(fill->gameObject()->name, "Fill");
    EXPECT_EQ(fill->type, ui::Image::Type::Filled);
    EXPECT_EQ(fill->fillMethod, ui::FillMethod::Horizontal);
    EXPECT_EQ(fill->fillOrigin, 0);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    ASSERT_NE(fill->sprite, nullptr) << "a rounded start";
    // An amount past the end is clamped: 1.4 reads back as 1.
    fill->SetFillAmount(1.4f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    h.RunFrames(1);
    const ui::Rect bar =
        dynamic_cast<ui::RectTransform*>(fill->transform()->parent())->ScreenRect();
    const ui::Rect inside = fill->rectTransform()->ScreenRect();
    EXPECT_GT(inside.min.x, bar.min.x);
    EXPECT_LT(inside.max.x, bar.max.x) << "inset in its track";
}

TEST(StyleColours, HexTextReadsAsItsChannels) {
    // The bytes F0, 78 and 7F are 240, 120 and 127; alpha is 1 unless given.
    EXPECT_EQ(style::Rgb(0xF0787F), glm::vec4(240 / 255.0f, 120 / 255.0f, 127 / 255.0f, 1.0f));
    EXPECT_EQ(style::Rgb(0x000000, 0.5f).a, 0.5f);
}
