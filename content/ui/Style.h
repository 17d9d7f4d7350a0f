#pragma once
// The game's look, for every panel: one palette (soft warm pinks, a rose accent, a deep
// rose ink), rounded surfaces with soft shadows, three button kinds, four text sizes, and
// builders so that a panel's code reads as its layout:
//
//   ui::Image* card = style::Panel(layer, "card", {{0.5f, 0.5f}, {0, 0}, {900, 1100}});
//   style::Title(card->transform(), "title", "商店", {{0.5f, 1}, {0, -60}, {800, 100}});
//   ui::Button* buy = style::PrimaryButton(card->transform(), "buyBtn", "购买",
//                                          {{0.5f, 0}, {0, 80}, {480, 150}});
//   buy->onClick.Add(Bind(this, &UI_ShopPanel::OnBuyBtnClicked));
//   style::CloseButton(card->transform());
//
// Sizes are canvas units of the 1080 x 1920 reference layout. Builders return the
// component a panel wires or animates; the object's name is the path tests tap.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace content::style {

/// The portrait layout every canvas is authored for, in canvas units.
inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

/// An sRGB colour written as 0xRRGGBB.
inline glm::vec4 Rgb(unsigned hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f,
            static_cast<float>((hex >> 8) & 0xFF) / 255.0f, static_cast<float>(hex & 0xFF) / 255.0f,
            alpha};
}

// Palette. The backdrop gradient is the board's and the menu's; panels float over it.
inline const glm::vec4 kBackdropTop = Rgb(0xFFF3EC);
inline const glm::vec4 kBackdropBottom = Rgb(0xF3D9DE);
inline const glm::vec4 kSurface = Rgb(0xFFFBFA);  ///< cards: opaque, the scene stays behind
inline const glm::vec4 kSurfaceHud = Rgb(0xFFFFFF, 0.82f);  ///< over the board, lets it through
inline const glm::vec4 kBlush = Rgb(0xFCE6E7);              ///< insets, secondary buttons
inline const glm::vec4 kTrack = Rgb(0xF5D5D9);              ///< empty part of bars
inline const glm::vec4 kRose = Rgb(0xF0787F);               ///< the accent: primary actions, fills
inline const glm::vec4 kInk = Rgb(0x73404A);                ///< titles and body text
inline const glm::vec4 kInkSoft = Rgb(0xA6737A);            ///< captions
inline const glm::vec4 kCoin = Rgb(0xF2B53A);               ///< the coin badge beside a balance
inline constexpr const char* kLinkColorTag = "#C8414F";     ///< links in running text
inline const glm::vec4 kOnAccent = Rgb(0xFFFFFF);           ///< text on the rose
inline const glm::vec4 kShadow = Rgb(0x8C4D4D, 0.25f);
inline const glm::vec4 kShadowAccent = Rgb(0x99404D, 0.35f);
inline const glm::vec4 kDim = Rgb(0x5C2A35, 0.32f);  ///< behind a modal card
inline const glm::vec4 kTip = Rgb(0x73404A);  ///< the toast's pill: opaque, nothing shows through

// Text sizes.
inline constexpr float kDisplaySize = 120.0f;  ///< the game's name on the menu
inline constexpr float kTitleSize = 68.0f;
inline constexpr float kBodySize = 42.0f;
inline constexpr float kCaptionSize = 32.0f;
inline constexpr float kButtonTextSize = 60.0f;

// Shapes.
inline constexpr float kCardRadius = 44.0f;
inline constexpr float kHudRadius = 36.0f;
inline constexpr float kInsetRadius = 24.0f;
inline constexpr float kCloseSize = 96.0f;

/// Where a widget hangs: a fixed-size box at `anchor` (also its pivot), offset by `position`.
struct Box {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

enum class Surface {
    Card,   ///< a panel's body: nearly opaque, soft shadow, catches taps
    Hud,    ///< a box over the board: translucent, lets taps through
    Inset,  ///< a group inside a card (a list row, a slot): blush, flat
};

enum class TextRole { Display, Title, Body, Caption };

/// A screen canvas laid out at the reference resolution, matching width; a scene root.
engine::ui::RectTransform* ScreenCanvas(const char* name, int sortingOrder = 0);

/// A bare rectangle: a parent for grouping widgets.
engine::ui::RectTransform* Area(engine::Transform* parent, const char* name, const Box& box);

/// A rounded background.
engine::ui::Image* Panel(engine::Transform* parent, const char* name, const Box& box,
                         Surface surface = Surface::Card);

/// A dim layer over the whole parent that swallows taps, put behind a modal card.
engine::ui::Image* Dimmer(engine::Transform* parent);

/// A label in its box, centred; not a tap target.
engine::ui::Text* Label(engine::Transform* parent, const char* name, std::string_view text,
                        const Box& box, TextRole role = TextRole::Body);
inline engine::ui::Text* Title(engine::Transform* parent, const char* name, std::string_view text,
                               const Box& box) {
    return Label(parent, name, text, box, TextRole::Title);
}
inline engine::ui::Text* Body(engine::Transform* parent, const char* name, std::string_view text,
                              const Box& box) {
    return Label(parent, name, text, box, TextRole::Body);
}
inline engine::ui::Text* Caption(engine::Transform* parent, const char* name, std::string_view text,
                                 const Box& box) {
    return Label(parent, name, text, box, TextRole::Caption);
}

/// Words of a label that are a tappable link `id`: deep rose and underlined, the way a
/// player knows a link. The label needs a SimpleTmpTool saying what the id does.
std::string LinkMarkup(std::string_view id, std::string_view words);

/// A button's label: the child that holds its words.
inline constexpr const char* kButtonLabel = "Label";

/// The main action: a rose pill with a white label (child kButtonLabel).
engine::ui::Button* PrimaryButton(engine::Transform* parent, const char* name,
                                  std::string_view label, const Box& box);
/// A lesser action: a blush pill with an ink label.
engine::ui::Button* SecondaryButton(engine::Transform* parent, const char* name,
                                    std::string_view label, const Box& box);
/// A round "×" in the parent's top-right corner.
engine::ui::Button* CloseButton(engine::Transform* parent, const char* name = "closeBtn");

/// A rounded bar: a track and a rose fill (child "Fill", a horizontally filled image, the
/// one to tween). Returns the fill.
engine::ui::Image* ProgressBar(engine::Transform* parent, const char* name, const Box& box,
                               float fillAmount);

}  // namespace content::style
