#include "engine/render/MeshDetail.h"

#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {
constexpr float kMargin = 0.1f;
}

MeshDetail::MeshDetail(const Mesh& full, std::vector<Level> coarser)
    : coarser_(std::move(coarser)) {
    for (const MeshVertex& v : full.vertices())
        boundingRadius_ = std::max(boundingRadius_, glm::length(v.position));
}

int MeshDetail::LevelOf(float radiusPixels) const {
    int level = 0;
    while (level < static_cast<int>(coarser_.size()) && radiusPixels < coarser_[level].belowPixels)
        ++level;
    return level;
}

// With one boundary at 40 pixels, level 0 gives way to 1 below about 36.4 and returns from about
// 44.4; between those, `current` stands.
int MeshDetail::Choose(float radiusPixels, int current) const {
    // Coarser only if a tenth larger would still be coarser; finer only if a tenth smaller would.
    const int coarser = LevelOf(radiusPixels * (1.0f + kMargin));
    const int finer = LevelOf(radiusPixels * (1.0f - kMargin));
    if (coarser > current) return coarser;
    if (finer < current) return finer;
    return std::clamp(current, 0, levelCount() - 1);
}

const Mesh& MeshDetail::MeshAt(int level, const Mesh& full) const {
    if (level <= 0 || level > static_cast<int>(coarser_.size()) || !coarser_[level - 1].mesh)
        return full;
    return *coarser_[level - 1].mesh;
}

}  // namespace engine
