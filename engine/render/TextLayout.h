#pragma once
// TextLayout: laid-out text ready to draw, the result of Font::Layout. Glyph rectangles
// are in pixels relative to the layout box's top-left corner, y growing downwards, so a
// layout stays valid while its box moves; the UI draws it at the box's corner.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Texture;

struct GlyphQuad {
    glm::vec2 min{0.0f};  ///< top-left, box pixels (y down)
    glm::vec2 max{0.0f};  ///< bottom-right
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec4 color{1.0f};  ///< the style's colour, or a colour tag's
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    /// The atlas the glyph uvs point into (one per font); null when there are no glyphs.
    std::shared_ptr<Texture> atlas;
    glm::vec2 boxSize{0.0f};   ///< the box the text was laid out in
    glm::vec2 textSize{0.0f};  ///< extent of the lines: widest line by total line height
    int lineCount = 0;
};

}  // namespace engine
