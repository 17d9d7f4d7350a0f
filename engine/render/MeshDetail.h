#pragma once
// MeshDetail: coarser stand-ins for a mesh, each drawn while the mesh's radius on screen is
// below its level's size in pixels, so a small bead costs a few hundred triangles rather than
// the full mesh's thousands. Level 0 is the mesh itself, level i the i-th stand-in (sizes
// falling). A renderer keeps the level it drew last and leaves it only once the size is a
// tenth past the boundary: a bead resting on a boundary, or a pop's last frames, never flip.

#include <memory>
#include <vector>

namespace engine {

class Mesh;

class MeshDetail {
  public:
    struct Level {
        std::shared_ptr<Mesh> mesh;
        float belowPixels;  ///< drawn while the radius on screen is under this
    };
    /// `coarser` finest first, sizes falling; the bounding radius is taken from `full`.
    MeshDetail(const Mesh& full, std::vector<Level> coarser);

    /// The level for a radius on screen, moving from `current` only past the margin.
    int Choose(float radiusPixels, int current) const;
    /// The mesh of `level`: `full` for 0.
    const Mesh& MeshAt(int level, const Mesh& full) const;
    /// Of the full mesh around its origin, in its own units.
    float boundingRadius() const { return boundingRadius_; }
    int levelCount() const { return static_cast<int>(coarser_.size()) + 1; }

  private:
    int LevelOf(float radiusPixels) const;

    std::vector<Level> coarser_;
    float boundingRadius_ = 0.0f;
};

}  // namespace engine
