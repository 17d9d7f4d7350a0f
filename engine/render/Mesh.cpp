/*
 * Builds indexed triangle meshes on the CPU and tracks their changes. The round shapes pass a
 * surface function to AddGrid, which samples it and appends vertices and indices; Quad and Combine
 * fill the arrays directly. Each result goes through SetData, which raises the version so that a
 * holder of a copy can tell it is stale. The id taken at construction is queued for release on
 * destruction.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuReleaseQueue.h"

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = glm::pi<float>();

/// Grid of (columns + 1) x (rows + 1) vertices made by `at(u, v)`, two triangles a cell.
template <class F>
void AddGrid(std::vector<MeshVertex>& v, std::vector<uint32_t>& idx, int columns, int rows,
             F&& at) {
    // Indices start after the vertices already present, which lets Capsule append three grids to
    // one pair of arrays.
    auto base = static_cast<uint32_t>(v.size());
    // Both ends are included, so a closed shape has two vertices at its seam, with u = 0 and u =
    // 1. Columns and rows must be at least 1, as both are divisors.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            v.push_back(at(static_cast<float>(c) / columns, static_cast<float>(r) / rows));
    const auto stride = static_cast<uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // With 2 columns, stride is 3 and the second cell of row 0 has a = 1, b = 2, d = 4, e
            // = 5, giving triangles 1,4,2 and 2,4,5.
            uint32_t a = base + r * stride + c, b = a + 1, d = a + stride, e = d + 1;
            idx.insert(idx.end(), {a, d, b, b, d, e});
        }
}

// Here v runs from the top pole (0) through the equator (0.5) to the bottom pole (1). The normal
// has unit length, so scaling it by the radius gives the position.
MeshVertex SpherePoint(float u, float v, float radius, float yOffset) {
    float theta = u * 2.0f * kPi, phi = v * kPi;
    glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
    MeshVertex out;
    out.position = n * radius + glm::vec3(0.0f, yOffset, 0.0f);
    out.normal = n;
    out.uv = {u, v};
    return out;
}
}  // namespace

Mesh::Mesh() : id_(GpuReleaseQueue::NextId()) {}

Mesh::~Mesh() {
    GpuReleaseQueue::Push(id_);
}

void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ++version_;
}

// The version rises when the reference is handed out, not when it is written through, so call this
// again for each later round of edits.
std::vector<MeshVertex>& Mesh::EditVertices() {
    ++version_;
    return vertices_;
}

std::vector<uint32_t>& Mesh::EditIndices() {
    ++version_;
    return indices_;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    AddGrid(v, idx, segments, rings,
            [&](float u, float t) { return SpherePoint(u, t, radius, 0.0f); });
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(v), std::move(idx));
    return mesh;
}

// Height is that of the straight middle part alone: radius 1 and height 2 make a capsule 4 tall.
std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int rings) {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    float half = height * 0.5f;
    int capRings = std::max(rings / 2, 2);
    AddGrid(v, idx, segments, capRings,
            [&](float u, float t) { return SpherePoint(u, t * 0.5f, radius, half); });
    AddGrid(v, idx, segments, 1, [&](float u, float t) {
        MeshVertex p = SpherePoint(u, 0.5f, radius, 0.0f);
        // SpherePoint gives the equator for both rows; only y and uv.y have to be replaced, and
        // the sideways normal already suits the wall.
        p.position.y = half - t * height;
        p.uv.y = t;
        return p;
    });
    AddGrid(v, idx, segments, capRings,
            [&](float u, float t) { return SpherePoint(u, 0.5f + t * 0.5f, radius, -half); });
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(v), std::move(idx));
    return mesh;
}

// The ring lies in the XY plane around the Z axis; t = 0 is the outer rim and t = 0.25 faces +Z.
std::shared_ptr<Mesh> Mesh::Torus(float ringRadius, float tubeRadius, int segments, int sides) {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    AddGrid(v, idx, segments, sides, [&](float u, float t) {
        float a = u * 2.0f * kPi, b = t * 2.0f * kPi;
        glm::vec3 centre(std::cos(a) * ringRadius, std::sin(a) * ringRadius, 0.0f);
        glm::vec3 n(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
        MeshVertex p;
        p.position = centre + n * tubeRadius;
        p.normal = n;
        p.uv = {u, t};
        return p;
    });
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(v), std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    float w = width * 0.5f, h = height * 0.5f;
    std::vector<MeshVertex> v(4);
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = {corners[i].x * w, corners[i].y * h, 0.0f};
        // The v coordinate is flipped against y: the bottom left corner gets (0, 1) and the top
        // right (1, 0).
        v[i].uv = {(corners[i].x + 1) * 0.5f, (1 - corners[i].y) * 0.5f};
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(v), {0, 2, 1, 0, 3, 2});
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<Part>& parts) {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    for (const Part& part : parts) {
        if (!part.mesh) continue;
        auto base = static_cast<uint32_t>(v.size());
        // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
        // It needs an invertible transform, so no axis may be scaled to zero.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (MeshVertex p : part.mesh->vertices()) {
            p.position = glm::vec3(part.transform * glm::vec4(p.position, 1.0f));
            p.normal = glm::normalize(normalMatrix * p.normal);
            p.color *= part.color;
            p.extra *= part.extra;
            v.push_back(p);
        }
        // Shifts indices past the earlier parts: after a 4-vertex quad, index 2 of the next part
        // becomes 6.
        for (uint32_t i : part.mesh->indices()) idx.push_back(base + i);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(v), std::move(idx));
    return mesh;
}

}  // namespace engine
