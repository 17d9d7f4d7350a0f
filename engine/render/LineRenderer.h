#pragma once
// LineRenderer: a camera-facing strip through `positions` (world space, or the object's
// local space when useWorldSpace is false), e.g. the aim line under a held bead.

#include "engine/render/RendererComponent.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Shader;
class Texture;

class LineRenderer : public RendererComponent {
  public:
    std::vector<glm::vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;
    bool loop = false;
    std::shared_ptr<Texture> texture;  ///< null: plain colour
    std::shared_ptr<Shader> shader;    ///< null: unlit alpha blended

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(glm::vec4 color) { startColor = endColor = color; }

    void Submit(RenderQueue& queue, const Camera& camera) override;
};

}  // namespace engine
