#pragma once
// TextLayout: laid-out text ready to draw, the result of Font::Layout. Glyph rectangles
// are in pixels relative to the layout box's top-left corner, y growing downwards, so a
// layout stays valid while its box moves; the UI draws it at the box's corner.
//
// Links: every link tag of the text has an id (linkIds) and, for each line it covers, a
// rectangle spanning its characters' advances over the whole line height (linkRects), so
// a tap between two letters of a link or just above them still counts.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct GlyphQuad {
    glm::vec2 min{0.0f};  ///< top-left, box pixels (y down)
    glm::vec2 max{0.0f};  ///< bottom-right
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec4 color{1.0f};  ///< the style's colour, or a colour tag's
    int link = -1;          ///< the link the glyph belongs to, -1 for none
    /// Coloured by a tag: the draw tint changes only its alpha, so a tagged word keeps
    /// its colour in a label of another colour.
    bool tagged = false;
};

/// The part of one link on one line, box pixels (y down).
struct TextLinkRect {
    int link = -1;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
};

/// A filled bar drawn under a run of underlined characters, box pixels (y down).
struct TextRule {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 color{1.0f};
    bool tagged = false;  ///< as GlyphQuad::tagged
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    /// The atlas the glyph uvs point into (one per font); null when there are no glyphs.
    std::shared_ptr<Texture> atlas;
    glm::vec2 boxSize{0.0f};   ///< the box the text was laid out in
    glm::vec2 textSize{0.0f};  ///< extent of the lines: widest line by total line height
    int lineCount = 0;
    std::vector<std::string> linkIds;     ///< index = link number, in order of the tags
    std::vector<TextLinkRect> linkRects;  ///< in reading order
    std::vector<TextRule> underlines;

    /// The link under a point of the box (pixels, y down), -1 when none.
    int LinkAt(glm::vec2 boxPoint) const {
        for (const TextLinkRect& r : linkRects)
            if (r.Contains(boxPoint)) return r.link;
        return -1;
    }
};

}  // namespace engine
