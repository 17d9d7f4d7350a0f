#pragma once
// The shape of a filled image: the part of its rectangle that shows for a fill amount,
// as quads in normalized rectangle coordinates (0,0 bottom left, 1,1 top right). Radial
// fills sweep around a centre (a corner, an edge's middle or the middle) and come out
// as triangles (quads with two equal corners).

#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Where a fill starts. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
/// Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3.
/// Radial180 and Radial360: Bottom 0, Left 1, Top 2, Right 3.
using FillOrigin = int;

using FillQuad =
    std::array<glm::vec2, 4>;  ///< bottom-left, bottom-right, top-right, top-left order

std::vector<FillQuad> FilledShape(FillMethod method, FillOrigin origin, float amount,
                                  bool clockwise);

}  // namespace engine::ui
