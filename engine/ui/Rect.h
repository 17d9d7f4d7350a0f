#pragma once
// An axis-aligned rectangle in some 2D space (a RectTransform's local space, or screen
// pixels with the origin at the bottom left).

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    /// Edges included.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    Rect Intersect(const Rect& o) const {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    /// A point inside from normalized coordinates (0,0 bottom left, 1,1 top right).
    glm::vec2 PointAt(glm::vec2 normalized) const { return min + size() * normalized; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
