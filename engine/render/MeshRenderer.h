#pragma once
// MeshRenderer: draws the MeshFilter's mesh on the same object with a material.
// Opaque materials of one batch key and one mesh are drawn as one instanced call. A mesh
// with detail levels is drawn at the level its size on this camera's screen asks for.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

#include <memory>

namespace engine {

class MeshRenderer : public RendererComponent {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) : material(std::move(m)) {}

    std::shared_ptr<Material> material;

    void Submit(RenderQueue& queue, const Camera& camera) override;
    /// The level of the mesh's detail drawn last (0: the mesh itself).
    int detailLevel() const { return detailLevel_; }

  private:
    const Mesh& LevelToDraw(const Mesh& mesh, const glm::mat4& model, const Camera& camera);

    int detailLevel_ = 0;
};

}  // namespace engine
