/*
 * Turns a list of points into camera-facing triangles, two vertices per point and two triangles
 * per segment, written straight into the storage the queue hands out. Submit gets the direction at
 * each point from DirectionAt and turns it sideways with Side. The whole ribbon sorts by one
 * depth, that of the average of its points.
 */
#include "engine/render/Ribbon.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {
// Unit vector across both the direction and the view axis. When the two are parallel the cross
// product vanishes, so +y is used instead of dividing by zero.
glm::vec3 Side(glm::vec3 direction, glm::vec3 forward) {
    glm::vec3 side = glm::cross(direction, forward);
    float length = glm::length(side);
    return length > 1e-6f ? side / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Runs from the previous point to the next. An open end stands in for its missing neighbour, and
// coinciding neighbours give +x.
glm::vec3 DirectionAt(const std::vector<RibbonPoint>& p, size_t i, bool loop) {
    size_t n = p.size();
    size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : i);
    size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
    glm::vec3 d = p[next].position - p[prev].position;
    float length = glm::length(d);
    return length > 1e-6f ? d / length : glm::vec3(1.0f, 0.0f, 0.0f);
}
}  // namespace

void Ribbon::Submit(RenderQueue& queue, const std::vector<RibbonPoint>& points, bool loop,
                    int sortingOrder, const Texture* texture, const Shader& shader) {
    if (points.size() < 2) return;
    const auto n = static_cast<uint32_t>(points.size());
    const uint32_t segments = loop ? n : n - 1;
    glm::vec3 centre(0.0f);
    for (const RibbonPoint& p : points) centre += p.position;
    centre /= static_cast<float>(n);
    RenderQueue::Geometry g =
        queue.AddBlended(sortingOrder, queue.DepthOf(centre), texture, shader, n * 2, segments * 6);
    for (uint32_t i = 0; i < n; ++i) {
        const RibbonPoint& p = points[i];
        glm::vec3 side = Side(DirectionAt(points, i, loop), queue.cameraForward());
        // At a bend the strip widens so each segment keeps its width (up to 3x at sharp turns).
        size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
        // The last point of an open strip measures the segment before it; i - 1 is valid because n
        // is at least 2.
        size_t from = next == i ? i - 1 : i;
        glm::vec3 segment = points[next == i ? i : next].position - points[from].position;
        float along = glm::length(segment) > 1e-6f
                          ? glm::dot(side, Side(glm::normalize(segment), queue.cameraForward()))
                          : 1.0f;
        // With width 2 at a right-angled bend between equal segments, along is about 0.71 and the
        // offset grows from 1 to 1.41.
        side *= p.width * 0.5f / std::max(along, 0.33f);
        float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        for (int edge = 0; edge < 2; ++edge) {
            MeshVertex& v = g.vertices[i * 2 + edge];
            v.position = p.position + (edge == 0 ? side : -side);
            v.uv = {u, static_cast<float>(edge)};
            v.color = p.color;
        }
    }
    for (uint32_t s = 0; s < segments; ++s) {
        // The modulo closes a loop: with n = 4, segment 3 joins vertex pairs 6 and 0.
        uint32_t a = s * 2, b = ((s + 1) % n) * 2;
        uint32_t* out = g.indices + s * 6;
        out[0] = a;
        out[1] = b;
        out[2] = a + 1;
        out[3] = a + 1;
        out[4] = b;
        out[5] = b + 1;
    }
}

}  // namespace engine
