#pragma once
// How the logical screen (Screen::width() x Screen::height()) sits in a window of another
// size: scaled uniformly to fit, centred, bars on the long sides. The renderer draws into
// this rectangle and the input maps window pixels back through it, so both use this.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace engine {

struct Letterbox {
    glm::vec2 offset{0.0f};  ///< top-left corner of the picture in window pixels (y down)
    float scale = 1.0f;      ///< window pixels per logical pixel

    static Letterbox Fit(glm::vec2 window, glm::vec2 logical) {
        Letterbox box;
        box.scale = std::min(window.x / logical.x, window.y / logical.y);
        box.offset = (window - logical * box.scale) * 0.5f;
        return box;
    }

    /// The logical screen for a window: `reference` widened or heightened to the window's
    /// shape, so that the picture fills the window with no bars (the layout keeps the
    /// reference whole and uses the rest).
    static glm::ivec2 ShapedLike(glm::ivec2 window, glm::ivec2 reference) {
        if (window.x <= 0 || window.y <= 0) return reference;
        const double aspect = static_cast<double>(window.y) / static_cast<double>(window.x);
        const double referenceAspect =
            static_cast<double>(reference.y) / static_cast<double>(reference.x);
        if (aspect >= referenceAspect)
            return {reference.x, static_cast<int>(reference.x * aspect + 0.5)};
        return {static_cast<int>(reference.y / aspect + 0.5), reference.y};
    }

    /// Window pixel (origin top left, y down) to logical screen pixel (origin bottom left, y up).
    glm::vec2 WindowToScreen(glm::vec2 window, glm::vec2 logical) const {
        glm::vec2 p = (window - offset) / scale;
        return {p.x, logical.y - p.y};
    }
};

}  // namespace engine
