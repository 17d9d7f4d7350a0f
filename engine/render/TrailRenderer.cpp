/*
 * Keeps a trail of timed positions and turns it into a ribbon when drawn. The late update drops
 * expired points and appends new ones at the back, so points_ runs oldest to newest and Submit
 * walks it backwards. Both read the same clock, so the drawn age agrees with the expiry test.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

void TrailRenderer::OnLateUpdate() {
    double now = Time::timeAsDouble();
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [&](const Point& p) { return now - p.born > time; }),
                  points_.end());
    if (!emitting) return;
    glm::vec3 here = transform()->position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Submit(RenderQueue& queue, const Camera&) {
    // Leaving on a non-positive time also protects the division by it below.
    if (points_.empty() || time <= 0.0f) return;
    double now = Time::timeAsDouble();
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points_.size() + 1);
    // Head first: the object itself, then older and older points.
    if (emitting)
        ribbon.push_back({transform()->position(), widthCurve.Evaluate(0.0f), startColor});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        // With time 0.5, a point born 0.2 s ago has age 0.4.
        float age = std::clamp(static_cast<float>((now - it->born) / time), 0.0f, 1.0f);
        ribbon.push_back(
            {it->position, widthCurve.Evaluate(age), glm::mix(startColor, endColor, age)});
    }
    Ribbon::Submit(queue, ribbon, false, sortingOrder, texture.get(),
                   shader ? *shader : *BuiltinShaders::Unlit());
}

}  // namespace engine
