/*
 * Each late update stacks the active child rectangles down from the top edge, then sets its own
 * height to fit them.
 */
#include "content/ui/VerticalStack.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content {

void VerticalStack::Arrange() {
    auto* self = dynamic_cast<engine::ui::RectTransform*>(transform());
    if (!self) return;
    float y = -padding;
    for (int i = 0; i < self->childCount(); ++i) {
        auto* row = dynamic_cast<engine::ui::RectTransform*>(self->GetChild(i));
        if (!row || !row->gameObject()->activeSelf()) continue;
        row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        row->SetPivot({0.5f, 1.0f});
        if (row->anchoredPosition() != glm::vec2(0.0f, y)) row->SetAnchoredPosition({0.0f, y});
        y -= row->sizeDelta().y + spacing;
    }
    // y is negative and counts one spacing too many: two rows of 100 with padding 10 and spacing 5
    // leave y at -220, so the height is 220 - 5 + 10 = 225.
    const float height = -y - spacing + padding;
    if (self->sizeDelta().y != height) self->SetSizeDelta({self->sizeDelta().x, height});
}

}  // namespace content
