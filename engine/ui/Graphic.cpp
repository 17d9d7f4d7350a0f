#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return transform()->As<RectTransform>();
}

glm::vec4 Graphic::DrawColor(float groupAlpha) const {
    glm::vec4 c = color * tint;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::DrawsAsBefore(const DrawContext& context) {
    static_assert(sizeof(Placement) == sizeof(void*) + 16 + 64 + 16 + 8, "no padding");
    const RectTransform* rt = rectTransform();
    const glm::vec4 color = DrawColor(context.groupAlpha);
    const Rect rect = rt ? rt->rect() : Rect{};
    const uint32_t hasRect = rt != nullptr;
    // Piece by piece, so the matrix is neither copied nor compared on a colour change.
    Placement& was = drawnPlacement_;
    if (was.drawn && was.canvas == context.canvas && was.hasRect == hasRect &&
        SameBytes(was.color, color) && SameBytes(was.rect, rect) &&
        SameBytes(was.localToWorld, context.localToWorld))
        return true;
    was = Placement{context.canvas, color, context.localToWorld, rect, 1, hasRect};
    return false;
}

bool Graphic::HitTest(glm::vec2 local) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(local);
}

glm::vec2 Graphic::ToScreen(const DrawContext& context, glm::vec2 local) const {
    // The local point goes to canvas world space first, then through the canvas's camera or
    // straight to pixels.
    return context.canvas->WorldToScreen(
        glm::vec3(context.localToWorld * glm::vec4(local, 0.0f, 1.0f)));
}

glm::vec4 Graphic::ScreenBox(const DrawContext& context) const {
    const Rect r = rectTransform()->rect();
    const glm::vec2 a = ToScreen(context, r.min);
    const glm::vec2 b = ToScreen(context, r.max);
    // Sorted per axis because the mapping may flip one, which would otherwise give a negative
    // width or height.
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui
