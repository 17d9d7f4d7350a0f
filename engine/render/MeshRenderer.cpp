#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

void MeshRenderer::Submit(RenderQueue& queue, const Camera& camera) {
    if (!material || !material->shader) return;
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const glm::mat4& model = transform()->localToWorldMatrix();
    const Mesh& mesh =
        queue.detailLevels ? LevelToDraw(*filter->mesh, model, camera) : *filter->mesh;
    queue.AddMesh(mesh, *material, model);
}

const Mesh& MeshRenderer::LevelToDraw(const Mesh& mesh, const glm::mat4& model,
                                      const Camera& camera) {
    if (!mesh.detail) return mesh;
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    const glm::vec3 centre(model[3]);
    const float radiusPixels =
        mesh.detail->boundingRadius() * scale * camera.PixelsPerUnitAt(centre);
    detailLevel_ = mesh.detail->Choose(radiusPixels, detailLevel_);
    return mesh.detail->MeshAt(detailLevel_, mesh);
}

}  // namespace engine
