#include "content/ui/Style.h"

#include "content/art/Painter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace content::style {

namespace {

namespace ui = engine::ui;

struct TextLook {
    float size;
    glm::vec4 color;
    bool bold;
};

TextLook LookOf(TextRole role) {
    switch (role) {
        case TextRole::Display:
            return {kDisplaySize, kInk, true};
        case TextRole::Title:
            return {kTitleSize, kInk, true};
        case TextRole::Body:
            return {kBodySize, kInk, false};
        case TextRole::Caption:
            return {kCaptionSize, kInkSoft, false};
    }
    // Reached only by a value outside the enum, which then looks like Body; a new role needs its
    // own case above.
    return {kBodySize, kInk, false};
}

struct ButtonLook {
    glm::vec4 face;
    glm::vec4 text;
    float shadow;
    glm::vec4 shadowColor;
};

ui::Button* PillButton(engine::Transform* parent, const char* name, std::string_view label,
                       const Box& box, const ButtonLook& look) {
    ui::RectTransform* rect = Area(parent, name, box);
    auto* face = rect->gameObject()->AddComponent<ui::Image>();
    face->color = look.face;
    face->cornerRadius = box.size.y * 0.5f;
    face->shadow = look.shadow;
    face->shadowColor = look.shadowColor;
    auto* button = rect->gameObject()->AddComponent<ui::Button>();
    button->targetGraphic = face;
    // A light press: the default grey would muddy the rose.
    button->pressedColor = {0.92f, 0.86f, 0.86f, 1.0f};
    const float textSize = std::min(kButtonTextSize, box.size.y * 0.42f);
    ui::Text* text =
        Label(rect, kButtonLabel, label, {{0.5f, 0.5f}, {0.0f, 0.0f}, box.size}, TextRole::Body);
    text->fontSize = textSize;
    text->color = look.text;
    text->bold = true;
    return button;
}

}  // namespace

std::string LinkMarkup(std::string_view id, std::string_view words) {
    // Both strings go in unescaped, so a quote in the id or a tag in the words would change the
    // markup.
    std::string out = "<link=\"";
    out.append(id).append("\"><color=").append(kLinkColorTag).append("><u>");
    out.append(words).append("</u></color></link>");
    return out;
}

ui::RectTransform* ScreenCanvas(const char* name, int sortingOrder) {
    ui::RectTransform* rect = ui::RectTransform::Create(name);
    auto* canvas = rect->gameObject()->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = rect->gameObject()->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = kReferenceResolution;
    scaler->matchWidthOrHeight = 0.0f;
    scaler->screenMatchMode = ui::CanvasScaler::ScreenMatchMode::Expand;
    return rect;
}

ui::RectTransform* Area(engine::Transform* parent, const char* name, const Box& box) {
    ui::RectTransform* rect = ui::RectTransform::Create(name, parent);
    rect->Place(box.anchor, box.position, box.size);
    return rect;
}

ui::Image* Panel(engine::Transform* parent, const char* name, const Box& box, Surface surface) {
    auto* image = Area(parent, name, box)->gameObject()->AddComponent<ui::Image>();
    // Only Card keeps the image's default raycast setting; the other two switch it off, so taps on
    // them go on to what lies behind.
    switch (surface) {
        case Surface::Card:
            image->color = kSurface;
            image->cornerRadius = kCardRadius;
            image->shadow = 36.0f;
            image->shadowOffset = {0.0f, -12.0f};
            image->shadowColor = kShadow;
            break;
        case Surface::Hud:
            image->color = kSurfaceHud;
            image->cornerRadius = kHudRadius;
            image->shadow = 18.0f;
            image->shadowColor = kShadow;
            image->raycastTarget = false;
            break;
        case Surface::Inset:
            image->color = kBlush;
            image->cornerRadius = kInsetRadius;
            image->raycastTarget = false;
            break;
    }
    return image;
}

ui::Image* Dimmer(engine::Transform* parent) {
    ui::RectTransform* rect = ui::RectTransform::Create("Dimmer", parent);
    // Covers the whole parent, and siblings draw in creation order, so the dimmer has to be
    // created before the card it lies behind.
    rect->Stretch();
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    image->color = kDim;
    return image;
}

ui::Text* Label(engine::Transform* parent, const char* name, std::string_view text, const Box& box,
                TextRole role) {
    const TextLook look = LookOf(role);
    auto* label = Area(parent, name, box)->gameObject()->AddComponent<ui::Text>();
    label->fontSize = look.size;
    label->color = look.color;
    label->bold = look.bold;
    label->alignment = ui::TextAlignment::MiddleCenter;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

ui::Button* PrimaryButton(engine::Transform* parent, const char* name, std::string_view label,
                          const Box& box) {
    return PillButton(parent, name, label, box, {kRose, kOnAccent, 24.0f, kShadowAccent});
}

ui::Button* SecondaryButton(engine::Transform* parent, const char* name, std::string_view label,
                            const Box& box) {
    return PillButton(parent, name, label, box, {kBlush, kInk, 14.0f, kShadow});
}

ui::Button* CloseButton(engine::Transform* parent, const char* name) {
    const Box box{{1.0f, 1.0f}, {-28.0f, -28.0f}, glm::vec2(kCloseSize)};
    ui::Button* button = PillButton(parent, name, "×", box, {kBlush, kInk, 0.0f, kShadow});
    button->gameObject()->Find(kButtonLabel)->GetComponent<ui::Text>()->fontSize =
        kCloseSize * 0.62f;
    return button;
}

ui::Image* ProgressBar(engine::Transform* parent, const char* name, const Box& box,
                       float fillAmount) {
    auto* track = Area(parent, name, box)->gameObject()->AddComponent<ui::Image>();
    track->color = kTrack;
    track->cornerRadius = box.size.y * 0.5f;
    track->raycastTarget = false;

    // The fill is a painted pill cut by the fill amount, so its start stays round.
    const float inset = std::max(4.0f, std::round(box.size.y * 0.14f));
    ui::RectTransform* fillRect = ui::RectTransform::Create("Fill", track->transform());
    fillRect->Stretch(inset);
    // The size left inside the margin, at least 2 pixels each way so that a very thin bar still
    // has something to paint: 600 x 40 gives 588 x 28. It is fixed here, so resizing the bar later
    // stretches the painted ends.
    const glm::ivec2 pixels(std::max(2.0f, box.size.x - 2.0f * inset),
                            std::max(2.0f, box.size.y - 2.0f * inset));
    auto* fill = fillRect->gameObject()->AddComponent<ui::Image>();
    fill->SetSprite(WholeSprite(
        PaintRoundedRect(pixels.x, pixels.y, static_cast<float>(pixels.y) * 0.5f), 1.0f));
    fill->type = ui::Image::Type::Filled;
    fill->fillMethod = ui::FillMethod::Horizontal;
    fill->color = kRose;
    fill->raycastTarget = false;
    fill->SetFillAmount(fillAmount);
    return fill;
}

}  // namespace content::style
