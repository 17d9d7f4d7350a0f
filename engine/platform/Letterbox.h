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

    /// Window pixel (origin top left, y down) to logical screen pixel (origin bottom left, y up).
    glm::vec2 WindowToScreen(glm::vec2 window, glm::vec2 logical) const {
        glm::vec2 p = (window - offset) / scale;
        return {p.x, logical.y - p.y};
    }
};

}  // namespace engine
