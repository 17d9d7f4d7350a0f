#include "Tools/02_SimpleUtils/SimpleHexgonArrange.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VeskStudio::Tools::_02_SimpleUtils {

void SimpleHexgonArrange::StartArrange() {
    childList.clear();
    for (const auto& child : gameObject()->children()) childList.emplace_back(child->transform());
    if (!grid) {
        engine::Log::Warning("VeskFramework: SimpleHexgonArrange has no grid");
        return;
    }
    std::vector<glm::vec3> centres;
    for (int r = -(maxRows / 2); r < maxRows / 2; ++r)
        for (int c = -(maxCols / 2); c < maxCols / 2; ++c) {
            const glm::vec3 centre = grid->GetCellCenterWorld({r, c});
            engine::Log::Info("VeskFramework: hexagon cell ({}, {}) at ({}, {}, {})", r, c,
                              centre.x, centre.y, centre.z);
            centres.push_back(centre);
        }
    for (size_t i = 0; i < childList.size() && i < centres.size(); ++i)
        if (engine::Transform* child = childList[i].Get())
            child->SetPosition({centres[i].x, 0.0f, centres[i].y});
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
