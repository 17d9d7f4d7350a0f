#pragma once
// MeshRenderer: draws the MeshFilter's mesh on the same object with a material.
// Opaque materials of one batch key and one mesh are drawn as one instanced call.

#include "engine/render/Material.h"
#include "engine/render/RendererComponent.h"

#include <memory>

namespace engine {

class MeshRenderer : public RendererComponent {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) : material(std::move(m)) {}

    std::shared_ptr<Material> material;

    void Submit(RenderQueue& queue, const Camera& camera) override;
};

}  // namespace engine
