/*
 * Turns cell indices into centre points, first in the grid's own plane and then through its
 * transform into the world.
 */
#include "Tools/02_SimpleUtils/HexagonGrid.h"

#include "engine/scene/Transform.h"

namespace VeskStudio::Tools::_02_SimpleUtils {

glm::vec3 HexagonGrid::GetCellCenterLocal(glm::ivec2 cell) const {
    // At the default size, cell (2, 1) lies at (2.5, 0.75).
    const bool oddRow = (cell.y & 1) != 0;  // also for negative rows
    return {(static_cast<float>(cell.x) + (oddRow ? 0.5f : 0.0f)) * cellSize.x,
            static_cast<float>(cell.y) * 0.75f * cellSize.y, 0.0f};
}

glm::vec3 HexagonGrid::GetCellCenterWorld(glm::ivec2 cell) const {
    return transform()->TransformPoint(GetCellCenterLocal(cell));
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
