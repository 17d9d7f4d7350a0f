#pragma once
// How text is laid out in its box.

#include <glm/vec4.hpp>

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 36.0f;  ///< em size in pixels
    glm::vec4 color{1.0f};   ///< multiplies the rich-text colours
    TextAlignH horizontal = TextAlignH::Left;
    TextAlignV vertical = TextAlignV::Top;
    bool wrap = true;          ///< break lines to fit the box width
    float lineSpacing = 1.0f;  ///< multiplies the font's line height
    bool richText = true;      ///< <color=#RRGGBB>, <color=#RRGGBBAA>, <b> tags
    bool bold = false;
};

}  // namespace engine
