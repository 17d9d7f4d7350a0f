#pragma once
// A grid of pointy-top hexagons in its object's xy plane: cell (x, y) sits x cells along
// the row and y rows up; odd rows are shifted right by half a cell and rows are three
// quarters of a cell apart, so the hexagons close up.

#include "engine/scene/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace VeskStudio::Tools::_02_SimpleUtils {

class HexagonGrid : public engine::Behaviour {
  public:
    /// A hexagon's width (flat side to flat side) and height (point to point).
    glm::vec2 cellSize{1.0f, 1.0f};

    glm::vec3 GetCellCenterLocal(glm::ivec2 cell) const;
    glm::vec3 GetCellCenterWorld(glm::ivec2 cell) const;
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
