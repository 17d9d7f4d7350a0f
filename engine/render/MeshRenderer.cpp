#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::Submit(RenderQueue& queue, const Camera&) {
    if (!material || !material->shader) return;
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    queue.AddMesh(*filter->mesh, *material, transform()->localToWorldMatrix());
}

}  // namespace engine
