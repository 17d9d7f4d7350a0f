#pragma once
// Where things stand on the player's screen, in screen pixels (origin bottom left): an
// object's rectangle, and the part of a label its characters cover (its ink), so a test
// can say that two things a player reads do not cover each other.

#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace screen_rects {

inline engine::ui::Rect RectOf(engine::testing::Harness& h, const std::string& path) {
    engine::GameObject* go = h.Find(path);
    auto* rect = go ? dynamic_cast<engine::ui::RectTransform*>(go->transform()) : nullptr;
    return rect ? rect->ScreenRect() : engine::ui::Rect{};
}

/// The label's characters: its one-line size placed in its rectangle as its alignment says.
inline engine::ui::Rect InkOf(engine::testing::Harness& h, const std::string& path) {
    engine::GameObject* go = h.Find(path);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    auto* rect = go ? dynamic_cast<engine::ui::RectTransform*>(go->transform()) : nullptr;
    if (!text || !rect || rect->rect().width() <= 0.0f) return {};
    const engine::ui::Rect box = rect->ScreenRect();
    const float scale = box.width() / rect->rect().width();
    const glm::vec2 ink = text->PreferredSize() * scale;
    using A = engine::ui::TextAlignment;
    float x = box.center().x - ink.x * 0.5f;
    switch (text->alignment) {
        case A::UpperLeft:
        case A::MiddleLeft:
        case A::LowerLeft:
            x = box.min.x;
            break;
        case A::UpperRight:
        case A::MiddleRight:
        case A::LowerRight:
            x = box.max.x - ink.x;
            break;
        default:
            break;
    }
    const float y = box.center().y - ink.y * 0.5f;
    return {{x, y}, {x + ink.x, y + ink.y}};
}

/// True when the two rectangles share more than a pixel's sliver.
inline bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const engine::ui::Rect both = a.Intersect(b);
    return both.width() > 1.0f && both.height() > 1.0f;
}

inline std::string Describe(const engine::ui::Rect& r) {
    return std::to_string(static_cast<int>(r.min.x)) + "," +
           std::to_string(static_cast<int>(r.min.y)) + " .. " +
           std::to_string(static_cast<int>(r.max.x)) + "," +
           std::to_string(static_cast<int>(r.max.y));
}

}  // namespace screen_rects
