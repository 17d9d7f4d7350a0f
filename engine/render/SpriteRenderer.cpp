/*
 * Writes a sprite as one quad into the blended queue. Corners are moved to world space here on the
 * CPU, so sprites with different transforms can share a draw.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteRenderer::Submit(RenderQueue& queue, const Camera&) {
    if (!sprite || color.a <= 0.0f) return;
    glm::mat4 model = transform()->localToWorldMatrix();
    glm::vec2 size = sprite->worldSize();
    // Puts the pivot at the object's origin: size 2 x 1 with pivot {0.5, 0} spans x from -1 to 1
    // and y from 0 to 1.
    glm::vec2 lo = -sprite->pivot * size;
    glm::vec2 hi = lo + size;
    glm::vec4 uv = sprite->uvRect();
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    const Shader& s = shader ? *shader : *BuiltinShaders::Unlit();
    RenderQueue::Geometry g = queue.AddBlended(sortingOrder, queue.DepthOf(glm::vec3(model[3])),
                                               sprite->texture.get(), s, 4, 6);
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    // v grows downwards, so the two bottom corners take uv.w.
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 4; ++i) {
        MeshVertex& v = g.vertices[i];
        v.position = glm::vec3(model * glm::vec4(corners[i], 0.0f, 1.0f));
        v.uv = uvs[i];
        v.color = color;
    }
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    std::copy(quad, quad + 6, g.indices);
}

}  // namespace engine
