#pragma once
// Ribbon: a flat strip through a list of points, facing the camera, with a width and a
// colour at each point. Lines and trails are drawn with it.

#include "engine/render/RenderQueue.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace engine {

struct RibbonPoint {
    glm::vec3 position;
    float width;
    glm::vec4 color;
};

class Ribbon {
  public:
    /// Adds the strip to `queue`; fewer than two points draw nothing.
    static void Submit(RenderQueue& queue, const std::vector<RibbonPoint>& points, bool loop,
                       int sortingOrder, const Texture* texture, const Shader& shader);
};

}  // namespace engine
