#include "content/ui/CardGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace content {

void CardGrid::OnLateUpdate() {
    auto* content = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (!content || columns < 1) return;
    const float rowWidth =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    int placed = 0;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(child->transform());
        if (!rect) continue;
        const int column = placed % columns, row = placed / columns;
        const glm::vec2 position{-rowWidth * 0.5f + cellSize.x * 0.5f +
                                     static_cast<float>(column) * (cellSize.x + spacing.x),
                                 -paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y)};
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f}).SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition(position).SetSizeDelta(cellSize);
        ++placed;
    }
    const int rows = (placed + columns - 1) / columns;
    const float height = paddingTop + paddingBottom + static_cast<float>(rows) * cellSize.y +
                         static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
    content->SetSizeDelta({content->sizeDelta().x, height});
}

}  // namespace content
