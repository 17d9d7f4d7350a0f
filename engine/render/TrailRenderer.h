#pragma once
// TrailRenderer: a strip behind a moving object. A point is added whenever the object has
// moved `minVertexDistance` since the last one; points older than `time` seconds fade out.
// Width and colour run from the head (0) to the tail (1).

#include "engine/render/Curve.h"
#include "engine/render/RendererComponent.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Shader;
class Texture;

class TrailRenderer : public RendererComponent {
  public:
    float time = 0.5f;  ///< seconds a point lives
    Curve widthCurve = Curve::Linear(0.2f, 0.0f);
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Shader> shader;

    /// Forgets every point (after a teleport, say).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Submit(RenderQueue& queue, const Camera& camera) override;

  protected:
    void OnLateUpdate() override;

  private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
