#include "engine/ui/Image.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {
/// Sprite uvs of a normalized point (v = 0 at the texture's top).
glm::vec2 SpriteUv(const Sprite* sprite, glm::vec2 n) {
    // The y term runs from uv.w to uv.y because n counts up from the bottom while v counts down
    // from the top. With the full rectangle (0, 0, 1, 1), the point (0.25, 0.25) gets the uv
    // (0.25, 0.75).
    const glm::vec4 uv = sprite ? sprite->uvRect() : glm::vec4(0, 0, 1, 1);
    return {uv.x + (uv.z - uv.x) * n.x, uv.w + (uv.y - uv.w) * n.y};
}
}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Emit(UiDrawList& list, const DrawContext& context) {
    const glm::vec4 c = DrawColor(context.groupAlpha);
    // The emit helpers below use rectTransform() without checking it, so this test has to come
    // first.
    if (c.a <= 0.0f || !rectTransform()) return;
    // A material that is not a hole mask makes this return false, and the image is then drawn as
    // its type says.
    if (material && EmitHoleMask(list, context, c)) return;
    switch (type) {
        case Type::Filled:
            EmitFilled(list, context, c);
            return;
        case Type::Sliced:
            EmitSliced(list, context, c);
            return;
        case Type::Simple:
            if (!sprite && (cornerRadius > 0.0f || shadow > 0.0f)) {
                EmitRounded(list, context, c);
            } else {
                EmitSimple(list, context, c);
            }
            return;
    }
}

bool Image::DrawsAsBefore(const DrawContext& context) {
    // The looks are compared as bytes, so a padding byte could make equal looks differ. A new
    // field needs a place in Look, in the copy below and in this sum; flags are widened to
    // uint32_t to keep it exact.
    static_assert(sizeof(Look) == sizeof(void*) + 8 * 4 + 16 + 16 + 8, "no padding");
    // Kept in a variable rather than joined with && so that drawnLook_ is brought up to date even
    // when the base class reports a change.
    const bool placed = Graphic::DrawsAsBefore(context);
    Look now;
    now.sprite = sprite.get();
    now.type = type;
    now.fillMethod = fillMethod;
    now.fillOrigin = fillOrigin;
    now.fillClockwise = fillClockwise;
    now.fillAmount = fillAmount_;
    now.cornerRadius = cornerRadius;
    now.shadow = shadow;
    // Matters on the first call after a material is removed: the return value no longer refuses,
    // so this flag has to report the change.
    now.hasMaterial = material != nullptr;
    now.border = border;
    now.shadowColor = shadowColor;
    now.shadowOffset = shadowOffset;
    const bool same = SameBytes(now, drawnLook_);
    if (!same) drawnLook_ = now;
    // A hole mask reads its material's named values, which nothing here can watch.
    return placed && same && !material;
}

bool Image::EmitHoleMask(UiDrawList& list, const DrawContext& context, glm::vec4 color) {
    const Shader* shader = material->shader.get();
    const bool circle = shader == BuiltinShaders::UiCircleHoleMask().get();
    if (!circle && shader != BuiltinShaders::UiRectHoleMask().get()) return false;
    // The hole is given in the canvas's own units, around the canvas's pivot.
    const RectTransform* canvasRect = context.canvas ? context.canvas->rectTransform() : nullptr;
    if (!canvasRect) return false;
    const glm::vec4 centre = material->GetVector("_Center");
    const float scale = context.canvas->scaleFactor();
    UiHoleMask mask;
    mask.rect = ScreenBox(context);
    mask.color = color;
    mask.holeCenter = canvasRect->LocalToScreen(glm::vec2(centre.x, centre.y));
    mask.circle = circle;
    mask.holeRadius = material->GetFloat("_Slider") * scale;
    mask.holeHalfSize =
        glm::vec2(material->GetFloat("_SliderX"), material->GetFloat("_SliderY")) * scale;
    mask.holeCornerRadius = material->GetFloat("_Radius", 0.0f) * scale;
    list.AddHoleMask(mask);
    return true;
}

void Image::EmitNormalizedQuad(UiDrawList& list, const DrawContext& context, const FillQuad& quad,
                               const FillQuad& uvQuad, glm::vec4 color) {
    const Rect r = rectTransform()->rect();
    UiQuad q;
    for (int i = 0; i < 4; ++i) {
        // Positions and uvs come from separate quads so that sliced patches can stretch on screen
        // while sampling a fixed part of the sprite.
        q.corners[i] = ToScreen(context, r.PointAt(quad[i]));
        q.uvs[i] = SpriteUv(sprite.get(), uvQuad[i]);
    }
    q.texture = sprite ? sprite->texture.get() : nullptr;
    q.color = color;
    list.AddQuad(q);
}

void Image::EmitSimple(UiDrawList& list, const DrawContext& context, glm::vec4 color) {
    const FillQuad whole{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    EmitNormalizedQuad(list, context, whole, whole, color);
}

void Image::EmitRounded(UiDrawList& list, const DrawContext& context, glm::vec4 color) {
    UiRoundedRect shape;
    shape.rect = ScreenBox(context);
    // Screen pixels per canvas unit here, so radii scale with the panel.
    const float scale = shape.rect.z / std::max(rectTransform()->rect().width(), 1e-6f);
    // A rectangle 200 units wide that covers 400 pixels has a scale of 2, so a radius of 12
    // becomes 24. The floor on the width keeps an empty rectangle from dividing by zero.
    shape.radius = cornerRadius * scale;
    shape.color = color;
    shape.shadow = shadow * scale;
    shape.shadowOffset = shadowOffset * scale;
    shape.shadowColor = shadowColor;
    // The shadow fades with the panel: its default alpha of 0.35 becomes 0.175 when the panel's
    // alpha is 0.5.
    shape.shadowColor.a *= color.a;
    list.AddRoundedRect(shape);
}

void Image::EmitSliced(UiDrawList& list, const DrawContext& context, glm::vec4 color) {
    // With no sprite or no border, one quad covers the same area as nine patches would.
    if (!sprite || border == glm::vec4(0.0f)) {
        EmitSimple(list, context, color);
        return;
    }
    const glm::vec2 size = rectTransform()->rect().size();
    const glm::vec2 spriteSize(sprite->rect.z, sprite->rect.w);
    // These sizes are the divisors of the edge tables below.
    if (size.x <= 0.0f || size.y <= 0.0f || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return;
    // Edges in normalized rectangle and sprite coordinates: the borders keep their pixel size.
    const float xs[4] = {0.0f, border.x / size.x, 1.0f - border.z / size.x, 1.0f};
    const float ys[4] = {0.0f, border.y / size.y, 1.0f - border.w / size.y, 1.0f};
    // A left border of 10 on a sprite 40 wide and a rectangle 200 wide ends at u 0.25 but at x
    // 0.05.
    const float us[4] = {0.0f, border.x / spriteSize.x, 1.0f - border.z / spriteSize.x, 1.0f};
    const float vs[4] = {0.0f, border.y / spriteSize.y, 1.0f - border.w / spriteSize.y, 1.0f};
    // Rows go from bottom to top. Neighbouring patches read the same table entry for their common
    // edge, so they meet without a gap.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const FillQuad q{glm::vec2(xs[col], ys[row]), glm::vec2(xs[col + 1], ys[row]),
                             glm::vec2(xs[col + 1], ys[row + 1]), glm::vec2(xs[col], ys[row + 1])};
            const FillQuad uv{glm::vec2(us[col], vs[row]), glm::vec2(us[col + 1], vs[row]),
                              glm::vec2(us[col + 1], vs[row + 1]), glm::vec2(us[col], vs[row + 1])};
            EmitNormalizedQuad(list, context, q, uv, color);
        }
    }
}

void Image::EmitFilled(UiDrawList& list, const DrawContext& context, glm::vec4 color) {
    // The same quad serves as position and uv, so a partial fill cuts the sprite off instead of
    // squeezing it. An amount of 0 yields no quads.
    for (const FillQuad& q : FilledShape(fillMethod, fillOrigin, fillAmount_, fillClockwise))
        EmitNormalizedQuad(list, context, q, q, color);
}

}  // namespace engine::ui
