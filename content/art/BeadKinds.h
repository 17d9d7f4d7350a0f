#pragma once
// The twelve bead kinds as authored: look, size and spawn weight.

#include "Scripts/BallType.h"

#include <glm/vec4.hpp>

#include <array>

namespace content {

struct BeadKind {
    BallType type;
    const char* gemName;
    glm::vec4 base;
    glm::vec4 highlight;
    float radius;
    float spawnWeight;
    unsigned baseRgb;       ///< `base` as authored, 0xRRGGBB
    unsigned highlightRgb;  ///< `highlight` as authored
};

constexpr int kBeadKindCount = 12;

/// Kinds 1..12 at indices 0..11.
const std::array<BeadKind, kBeadKindCount>& BeadKinds();
const BeadKind& BeadKindOf(BallType type);

/// The radius of a bead of kind `type` (1..12): 0.4725 units for kind 1, each
/// kind after it 18.2 % larger. The one formula the board, its art and the tests use.
float BeadRadius(BallType type);
/// A bead's mass: in proportion to its radius, kind 1 weighing 1 and kind 12 about 6.3. Big
/// beads still shove small ones, and a pile rests on the smallest at 10 solver iterations.
float BeadMass(float radius);

}  // namespace content
