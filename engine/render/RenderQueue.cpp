#include "engine/render/RenderQueue.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

RenderQueue::RenderQueue() : blendedMesh_(std::make_shared<Mesh>()) {
    // Its geometry is rebuilt on each flush that has blended items.
    blendedMesh_->dynamic = true;
}

void RenderQueue::Clear(const glm::vec3& cameraPosition, const glm::vec3& cameraForward) {
    cameraPosition_ = cameraPosition;
    cameraForward_ = cameraForward;
    // Must come before the groups are dropped: the pool owns these vectors and hands them out
    // again, and leftover instances would be drawn with the next group. Clearing them keeps their
    // memory.
    for (OpaqueGroup& g : groups_) g.instances->clear();
    groups_.clear();
    instances_.clear();
    blended_.clear();
    scratchVertices_.clear();
    scratchIndices_.clear();
}

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model) {
    InstanceData instance;
    instance.model = model;
    instance.color = material.color();
    instance.color2 = material.InstancedVector();
    const BlendMode blend = material.shader ? material.shader->blend() : BlendMode::Opaque;
    if (blend != BlendMode::Opaque && blend != BlendMode::Coverage) {
        // Blended meshes sort with the other blended items, one instance each.
        Geometry g = AddBlended(0, DepthOf(glm::vec3(model[3])), material.mainTexture.get(),
                                *material.shader, static_cast<uint32_t>(mesh.vertices().size()),
                                static_cast<uint32_t>(mesh.indices().size()));
        for (size_t i = 0; i < mesh.vertices().size(); ++i) {
            MeshVertex v = mesh.vertices()[i];
            v.position = glm::vec3(model * glm::vec4(v.position, 1.0f));
            v.color *= instance.color;
            g.vertices[i] = v;
        }
        std::copy(mesh.indices().begin(), mesh.indices().end(), g.indices);
        return;
    }
    uint64_t key = material.BatchKey();
    instances_.push_back(instance);
    for (OpaqueGroup& group : groups_) {
        if (group.mesh == &mesh && group.key == key) {
            group.instances->push_back(instance);
            return;
        }
    }
    if (groups_.size() >= instancePool_.size())
        instancePool_.push_back(std::make_unique<std::vector<InstanceData>>());
    std::vector<InstanceData>* storage = instancePool_[groups_.size()].get();
    storage->push_back(instance);
    groups_.push_back({&mesh, &material, key, storage});
}

RenderQueue::Geometry RenderQueue::AddBlended(int sortingOrder, float depth, const Texture* texture,
                                              const Shader& shader, uint32_t vertexCount,
                                              uint32_t indexCount) {
    // Ranges are stored as offsets, not pointers, because the scratch arrays may move as they
    // grow.
    BlendedItem item{sortingOrder,
                     depth,
                     texture,
                     &shader,
                     static_cast<uint32_t>(scratchVertices_.size()),
                     vertexCount,
                     static_cast<uint32_t>(scratchIndices_.size()),
                     indexCount,
                     static_cast<uint32_t>(blended_.size())};
    blended_.push_back(item);
    scratchVertices_.resize(scratchVertices_.size() + vertexCount);
    scratchIndices_.resize(scratchIndices_.size() + indexCount);
    // Valid only until the next AddBlended, whose resize can move the storage, so callers fill the
    // space first. Vertices arrive with their default values, and fields a caller leaves alone
    // keep them.
    return {scratchVertices_.data() + item.firstVertex, scratchIndices_.data() + item.firstIndex};
}

void RenderQueue::Flush(RenderDevice& device, const ViewUniforms& view) {
    FlushOpaque(device, view);
    FlushBlended(device, view);
}

void RenderQueue::FlushOpaque(RenderDevice& device, const ViewUniforms& view) {
    for (const OpaqueGroup& group : groups_) {
        MeshDraw draw;
        draw.mesh = group.mesh;
        draw.shader = group.material->shader.get();
        // Relies on the material having a shader, which MeshRenderer::Submit checks before adding.
        draw.blend = draw.shader->blend();
        draw.material = group.material;
        draw.texture = group.material->mainTexture.get();
        draw.instances = group.instances->data();
        draw.instanceCount = static_cast<uint32_t>(group.instances->size());
        draw.view = &view;
        device.DrawMesh(draw);
    }
}

void RenderQueue::FlushBlended(RenderDevice& device, const ViewUniforms& view) {
    if (blended_.empty()) return;
    std::sort(blended_.begin(), blended_.end(), [](const BlendedItem& a, const BlendedItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        // std::sort is not stable; the sequence number keeps equal items in the order they were
        // added.
        return a.sequence < b.sequence;
    });
    std::vector<MeshVertex>& vertices = blendedMesh_->EditVertices();
    std::vector<uint32_t>& indices = blendedMesh_->EditIndices();
    vertices.clear();
    indices.clear();
    struct Run {
        const Texture* texture;
        const Shader* shader;
        uint32_t firstIndex, indexCount;
    };
    // Only neighbours merge, since joining distant items would break the sorted order: textures A,
    // A, B, A under one shader give three draws.
    std::vector<Run> runs;
    for (const BlendedItem& item : blended_) {
        // Moves the item's indices to its place in the merged mesh: after 8 earlier vertices, its
        // index 2 becomes 10.
        auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), scratchVertices_.begin() + item.firstVertex,
                        scratchVertices_.begin() + item.firstVertex + item.vertexCount);
        auto firstIndex = static_cast<uint32_t>(indices.size());
        for (uint32_t i = 0; i < item.indexCount; ++i)
            indices.push_back(base + scratchIndices_[item.firstIndex + i]);
        if (!runs.empty() && runs.back().texture == item.texture &&
            runs.back().shader == item.shader)
            runs.back().indexCount += item.indexCount;
        else
            runs.push_back({item.texture, item.shader, firstIndex, item.indexCount});
    }
    for (const Run& run : runs) {
        MeshDraw draw;
        draw.mesh = blendedMesh_.get();
        draw.firstIndex = run.firstIndex;
        draw.indexCount = run.indexCount;
        draw.shader = run.shader;
        draw.texture = run.texture;
        draw.blend = run.shader->blend();
        // Depth testing stays on, so opaque meshes still hide blended ones, but a blended item
        // leaves no depth that would cut off later ones.
        draw.depthWrite = false;
        draw.view = &view;
        device.DrawMesh(draw);
    }
}

}  // namespace engine
