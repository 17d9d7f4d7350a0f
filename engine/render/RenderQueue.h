#pragma once
// RenderQueue: what one camera draws this frame, filled by the renderer components and
// turned into device draws by the SceneRenderer.
//   Opaque meshes are grouped by mesh and material batch key into instanced draws.
//   Everything blended (sprites, lines, trails, particles, blended meshes) is sorted by
//   sorting order, then far to near, and consecutive items with the same texture and
//   shader share one draw of a per-frame vertex buffer.

#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace engine {

class Material;
class Texture;

class RenderQueue {
  public:
    RenderQueue();

    /// Meshes with detail levels are drawn at the level their size on screen asks for;
    /// false draws every mesh in full (to compare).
    bool detailLevels = true;

    /// One instance of `mesh` with `material`'s colours at `model`.
    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model);

    /// Blended geometry: returns where to write `vertexCount` vertices and
    /// `indexCount` indices (numbered from 0 for this item).
    struct Geometry {
        MeshVertex* vertices;
        uint32_t* indices;
    };
    Geometry AddBlended(int sortingOrder, float depth, const Texture* texture, const Shader& shader,
                        uint32_t vertexCount, uint32_t indexCount);

    /// Forgets everything, keeps the storage.
    void Clear(const glm::vec3& cameraPosition, const glm::vec3& cameraForward);
    /// Distance along the camera's forward axis: the depth that blended items sort by.
    float DepthOf(const glm::vec3& world) const {
        return glm::dot(world - cameraPosition_, cameraForward_);
    }
    const glm::vec3& cameraForward() const { return cameraForward_; }

    /// Issues every draw to `device` (opaque first, then blended in order).
    void Flush(RenderDevice& device, const ViewUniforms& view);

  private:
    struct OpaqueGroup {
        const Mesh* mesh;
        const Material* material;
        uint64_t key;
        std::vector<InstanceData>* instances;
    };
    struct BlendedItem {
        int sortingOrder;
        float depth;
        const Texture* texture;
        const Shader* shader;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        uint32_t sequence;
    };
    void FlushOpaque(RenderDevice& device, const ViewUniforms& view);
    void FlushBlended(RenderDevice& device, const ViewUniforms& view);

    glm::vec3 cameraPosition_{0.0f};
    glm::vec3 cameraForward_{0.0f, 0.0f, 1.0f};
    std::vector<OpaqueGroup> groups_;
    std::vector<std::unique_ptr<std::vector<InstanceData>>> instancePool_;
    std::vector<InstanceData> instances_;  ///< counts items; storage lives in the pool
    std::vector<BlendedItem> blended_;
    std::vector<MeshVertex> scratchVertices_;
    std::vector<uint32_t> scratchIndices_;
    std::shared_ptr<Mesh> blendedMesh_;
};

}  // namespace engine
