#pragma once
// Mesh: triangles kept on the CPU, uploaded when they change. The procedural shapes are
// centred on the origin; a sphere of radius 1 scaled by the transform lets every bead
// kind share one mesh, which is what lets them draw as one instanced call.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MeshDetail;

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};  ///< multiplies the material colour
    glm::vec4 extra{1.0f};  ///< multiplies the material's second colour (gem highlight)
};

class Mesh {
  public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// UV sphere; `segments` around, `rings` from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 1.0f, int segments = 48, int rings = 32);
    /// Capsule along y: `height` is the straight part between the two half spheres.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 32,
                                         int rings = 16);
    /// Ring in the xy plane around the origin (a bracelet's cord).
    static std::shared_ptr<Mesh> Torus(float ringRadius, float tubeRadius, int segments = 96,
                                       int sides = 16);
    /// Quad in the xy plane facing -z (the camera), uv (0,0) at the top left.
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

    struct Part {
        const Mesh* mesh;
        glm::mat4 transform;
        glm::vec4 color{1.0f};
        glm::vec4 extra{1.0f};
    };
    /// One mesh from several placed and coloured copies (a bracelet's beads).
    static std::shared_ptr<Mesh> Combine(const std::vector<Part>& parts);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    void SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    /// Reuses the storage: for geometry rebuilt every frame.
    std::vector<MeshVertex>& EditVertices();
    std::vector<uint32_t>& EditIndices();

    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }
    /// Rebuilt often: the device keeps a streaming buffer for it.
    bool dynamic = false;
    /// Coarser stand-ins by size on screen; null draws this mesh at every size.
    std::shared_ptr<const MeshDetail> detail;
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    uint64_t id_;
    uint32_t version_ = 1;
};

}  // namespace engine
