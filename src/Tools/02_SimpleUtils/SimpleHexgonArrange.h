#pragma once
// Lays its direct children out on a hexagonal grid: the cells of the rows and columns
// around the grid's origin, row by row, each child on the next cell's centre, lying in
// the world's xz plane (the grid's y becomes the world's z).

#include "Tools/02_SimpleUtils/HexagonGrid.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleHexgonArrange : public engine::Behaviour {
  public:
    engine::Ref<HexagonGrid> grid;
    int maxRows = 0;
    int maxCols = 0;
    std::vector<engine::Ref<engine::Transform>> childList;

    /// Rows r in [-maxRows/2, maxRows/2) and columns c in [-maxCols/2, maxCols/2), halves
    /// truncated toward zero, so an odd count leaves its last row or column out. Children
    /// beyond the cells stay where they are.
    void StartArrange();
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
