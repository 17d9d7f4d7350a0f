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
};

constexpr int kBeadKindCount = 12;

/// Kinds 1..12 at indices 0..11.
const std::array<BeadKind, kBeadKindCount>& BeadKinds();
const BeadKind& BeadKindOf(BallType type);

/// 0xRRGGBB to a colour.
glm::vec4 Hex(unsigned rgb, float alpha = 1.0f);

}  // namespace content
