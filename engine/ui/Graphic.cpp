#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawKey.h"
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

void Graphic::WriteDrawKey(DrawKey& key, const DrawContext& context) const {
    key.Add(static_cast<const void*>(context.canvas));
    key.Add(DrawColor(context.groupAlpha));
    key.Add(context.localToWorld);
    const RectTransform* rt = rectTransform();
    key.Add(rt != nullptr);
    if (rt) key.Add(rt->rect());
}

bool Graphic::HitTest(glm::vec2 local) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(local);
}

glm::vec2 Graphic::ToScreen(const DrawContext& context, glm::vec2 local) const {
    return context.canvas->WorldToScreen(
        glm::vec3(context.localToWorld * glm::vec4(local, 0.0f, 1.0f)));
}

glm::vec4 Graphic::ScreenBox(const DrawContext& context) const {
    const Rect r = rectTransform()->rect();
    const glm::vec2 a = ToScreen(context, r.min);
    const glm::vec2 b = ToScreen(context, r.max);
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine::ui
