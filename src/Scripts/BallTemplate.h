#pragma once
// A bead template as the spawner sees it: the prefab to copy and the authored values of its
// Ball that the spawner reads without making a copy (kind, preview picture, spawn weight).
// Content fills both from one table per kind, so they cannot disagree.

#include "Scripts/BallType.h"

#include <glm/vec4.hpp>

namespace engine {
class Sprite;
struct Prefab;
}  // namespace engine

struct BallTemplate {
    const engine::Prefab* prefab = nullptr;
    BallType ballType = BallType::None;
    engine::Sprite* ballSprite = nullptr;
    float InitialSpawnRate = 0.0f;
    glm::vec4 mergeColor{1.0f};  ///< sparkles of the merge that makes this kind
    glm::vec4 baseColor{1.0f};   ///< the kind's own colour: the merge's flash
    float radius = 0.5f;         ///< world units, as the template is scaled
};
