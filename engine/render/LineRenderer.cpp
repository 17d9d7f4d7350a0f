/*
 * Turns a list of positions into world-space points with blended width and colour and passes them
 * to Ribbon::Submit, keeping nothing between calls.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/GameObject.h"

#include <glm/common.hpp>

namespace engine {

void LineRenderer::Submit(RenderQueue& queue, const Camera&) {
    if (positions.size() < 2) return;
    glm::mat4 model = useWorldSpace ? glm::mat4(1.0f) : transform()->localToWorldMatrix();
    std::vector<RibbonPoint> points;
    points.reserve(positions.size());
    // At least 1 thanks to the early return, so the division below is sound. Blending goes by
    // index, not distance: the middle of three points gets t = 0.5 wherever it lies.
    const float last = static_cast<float>(positions.size() - 1);
    for (size_t i = 0; i < positions.size(); ++i) {
        float t = static_cast<float>(i) / last;
        points.push_back({glm::vec3(model * glm::vec4(positions[i], 1.0f)),
                          glm::mix(startWidth, endWidth, t), glm::mix(startColor, endColor, t)});
    }
    Ribbon::Submit(queue, points, loop, sortingOrder, texture.get(),
                   shader ? *shader : *BuiltinShaders::Unlit());
}

}  // namespace engine
