#pragma once
// The few widgets the publisher SDK's own screens are made of. Its screens are its own
// look, apart from the game's style.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace taptap::parts {

inline constexpr glm::vec4 kScrim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kSheet{0.98f, 0.98f, 0.99f, 1.0f};
inline constexpr glm::vec4 kBrand{0.0f, 0.72f, 0.74f, 1.0f};
inline constexpr glm::vec4 kGrey{0.90f, 0.91f, 0.93f, 1.0f};
inline constexpr glm::vec4 kInk{0.13f, 0.14f, 0.17f, 1.0f};
inline constexpr glm::vec4 kInkSoft{0.45f, 0.47f, 0.52f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f};

/// A screen canvas above every canvas of the game, as a root under `parent`.
engine::ui::RectTransform* OverlayCanvas(const char* name, engine::Transform* parent,
                                         int sortingOrder);
engine::ui::Image* Box(engine::Transform* parent, const char* name, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color, float radius);
/// A full-screen dim layer that takes every tap meant for the game beneath.
engine::ui::Image* Scrim(engine::Transform* parent);
engine::ui::Text* Label(engine::Transform* parent, const std::string& text, float size,
                        glm::vec4 color);
engine::ui::Button* Button(engine::Transform* parent, const char* name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 fill,
                           glm::vec4 ink);

}  // namespace taptap::parts
