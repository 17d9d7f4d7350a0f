/*
 * Builds the SDK screens' widgets as game objects under a parent the caller gives: a canvas root
 * first, then coloured boxes with text laid over them. Scrim and Button both start from Box, and
 * Button puts its text on through Label. Each function returns the rect or component it made, so
 * the caller can adjust it or parent more beneath it.
 */
#include "sdk/taptap/OverlayParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace taptap::parts {

using engine::ui::RectTransform;

RectTransform* OverlayCanvas(const char* name, engine::Transform* parent, int sortingOrder) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* canvas = rect->gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    rect->gameObject()->AddComponent<engine::ui::CanvasScaler>();  // 1080 x 1920, matching width
    return rect;
}

engine::ui::Image* Box(engine::Transform* parent, const char* name, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color, float radius) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Place(anchor, position, size);
    auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

engine::ui::Image* Scrim(engine::Transform* parent) {
    // The zero size is a placeholder: Stretch sets the real extent just after.
    engine::ui::Image* scrim = Box(parent, "scrim", {0.5f, 0.5f}, {0, 0}, {0, 0}, kScrim, 0.0f);
    // The cast holds because Box makes its object through RectTransform::Create.
    static_cast<RectTransform*>(scrim->gameObject()->transform())->Stretch();
    return scrim;
}

engine::ui::Text* Label(engine::Transform* parent, const std::string& text, float size,
                        glm::vec4 color) {
    RectTransform* rect = RectTransform::Create("label", parent);
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->alignment = engine::ui::TextAlignment::MiddleCenter;
    // The text spans its whole parent, so as a raycast target it would lie in the way of the
    // button face under it.
    label->raycastTarget = false;
    return label;
}

engine::ui::Button* Button(engine::Transform* parent, const char* name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 fill,
                           glm::vec4 ink) {
    // A radius of half the height rounds the ends fully: a button 120 high gets 60.
    engine::ui::Image* face = Box(parent, name, anchor, position, size, fill, size.y / 2);
    auto* button = face->gameObject()->AddComponent<engine::ui::Button>();
    Label(face->gameObject()->transform(), text, 46.0f, ink);
    return button;
}

}  // namespace taptap::parts
