#include "engine/ui/Text.h"

#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

void Text::SetText(std::string_view value) {
    // Setting the same text again leaves revision_ alone, so neither the cached layout nor the
    // drawn look is invalidated.
    if (value == text_) return;
    text_.assign(value);
    ++revision_;
}

void Text::SetTweenText(std::string value) {
    SetText(std::string_view(value));
}

void Text::Emit(UiDrawList& list, const DrawContext& context) {
    const glm::vec4 c = DrawColor(context.groupAlpha);
    if (c.a <= 0.0f || text_.empty()) return;
    EmitGlyphs(list, context, c);
}

bool Text::DrawsAsBefore(const DrawContext& context) {
    // The looks are compared byte by byte, and padding bytes could differ between equal values.
    static_assert(sizeof(Look) == 8 + sizeof(void*) + 16, "no padding");
    // Asked before the look is compared, so the base class sees the context even when this method
    // is going to return false.
    const bool placed = Graphic::DrawsAsBefore(context);
    const Font* f = ResolveFont();
    Look now;
    now.revision = revision_;
    now.fontGeneration = f ? f->generation() : 0u;
    now.font = f;
    now.fontSize = fontSize;
    now.alignment = alignment;
    now.lineSpacing = lineSpacing;
    now.flags = (wrap ? 1u : 0u) | (richText ? 2u : 0u) | (bold ? 4u : 0u);
    if (SameBytes(now, drawnLook_)) return placed;
    // Stored at once, so a change is reported by one call and the next compares against it.
    drawnLook_ = now;
    return false;
}

namespace {

TextAlignH Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return TextAlignH::Left;
        case TextAlignment::UpperCenter:
        case TextAlignment::MiddleCenter:
        case TextAlignment::LowerCenter:
            return TextAlignH::Center;
        default:
            return TextAlignH::Right;
    }
}

TextAlignV Vertical(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return TextAlignV::Top;
        case TextAlignment::MiddleLeft:
        case TextAlignment::MiddleCenter:
        case TextAlignment::MiddleRight:
            return TextAlignV::Middle;
        default:
            return TextAlignV::Bottom;
    }
}

}  // namespace

bool Text::LayoutKey::Matches(const LayoutKey& o) const {
    return revision == o.revision && box == o.box && font == o.font &&
           atlasGeneration == o.atlasGeneration && style.fontSize == o.style.fontSize &&
           style.horizontal == o.style.horizontal && style.vertical == o.style.vertical &&
           style.wrap == o.style.wrap && style.lineSpacing == o.style.lineSpacing &&
           style.richText == o.style.richText && style.bold == o.style.bold;
}

Font* Text::ResolveFont() const {
    return font ? font.get() : Font::Default().get();
}

TextStyle Text::StyleFor(float pixelsPerUnit) const {
    TextStyle style;
    // Only the font size is scaled: 36 canvas units at 1.5 pixels per unit are laid out at 54.
    // PreferredSize passes 1 to stay in canvas units.
    style.fontSize = fontSize * pixelsPerUnit;
    style.horizontal = Horizontal(alignment);
    style.vertical = Vertical(alignment);
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    style.bold = bold;
    return style;
}

void Text::EmitGlyphs(UiDrawList& list, const DrawContext& context, glm::vec4 color) {
    // LayoutFor uses both pointers unchecked, so each caller has to rule out null first, here or
    // through CurrentContext.
    if (!ResolveFont() || !rectTransform()) return;
    const glm::vec4 box = ScreenBox(context);
    // The colour is a tint at draw time, so colour tweens never lay the text out again.
    list.AddText(LayoutFor(box), glm::vec2(box.x, box.y + box.w), color);
}

// The returned reference points at layout_ and its contents are replaced by the next call that
// finds a different key.
const TextLayout& Text::LayoutFor(glm::vec4 box) {
    Font* f = ResolveFont();
    const RectTransform* rt = rectTransform();
    // A box 600 pixels wide over a rectangle of 400 units gives 1.5; the floor avoids dividing by
    // a zero width.
    const float pixelsPerUnit = box.z / std::max(rt->rect().width(), 1e-6f);
    // The generation is read before Layout runs, so if laying out refills the atlas, the key no
    // longer matches and the next call lays out again.
    LayoutKey key{revision_, glm::vec2(box.z, box.w), StyleFor(pixelsPerUnit), f, f->generation()};
    if (!layoutKey_ || !layoutKey_->Matches(key)) {
        layout_ = f->Layout(text_, key.box, key.style);
        layoutKey_ = key;
    }
    return layout_;
}

bool Text::CurrentContext(DrawContext& context) const {
    RectTransform* rt = rectTransform();
    if (!rt || !ResolveFont()) return false;
    // A query may come before this frame's UI phase, and the matrix read below must already
    // reflect the anchors.
    rt->SettleLayout();
    context.canvas = Canvas::RootCanvasOf(gameObject());
    context.localToWorld = rt->localToWorldMatrix();
    return context.canvas != nullptr;
}

int Text::LinkCount() {
    DrawContext context;
    if (!CurrentContext(context)) return 0;
    return static_cast<int>(LayoutFor(ScreenBox(context)).linkIds.size());
}

std::string Text::LinkId(int index) {
    DrawContext context;
    if (!CurrentContext(context)) return {};
    const std::vector<std::string>& ids = LayoutFor(ScreenBox(context)).linkIds;
    return index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(index)]
                                                              : std::string();
}

int Text::FindIntersectingLink(glm::vec2 screen, const Camera* camera) {
    DrawContext context;
    if (!CurrentContext(context)) return -1;
    const Ray ray = camera ? camera->ScreenPointToRay(screen) : Canvas::OverlayRay(screen);
    glm::vec2 local;
    if (!rectTransform()->RayToLocal(ray, local)) return -1;
    // From the text's plane to the pixels it is drawn at, as its own canvas projects it.
    const glm::vec2 drawn = ToScreen(context, local);
    const glm::vec4 box = ScreenBox(context);
    // With a box at y 100 and 50 high, a point drawn at y 130 lies 20 below the top.
    const glm::vec2 boxPoint(drawn.x - box.x, box.y + box.w - drawn.y);
    return LayoutFor(box).LinkAt(boxPoint);
}

std::vector<Rect> Text::LinkScreenRects(int index) {
    std::vector<Rect> out;
    DrawContext context;
    if (!CurrentContext(context)) return out;
    const glm::vec4 box = ScreenBox(context);
    const float top = box.y + box.w;
    // Flipping y swaps the ends: with top 150, a line from 0 to 20 in the layout becomes 130 to
    // 150 on screen. An unknown index matches nothing and gives an empty list.
    for (const TextLinkRect& r : LayoutFor(box).linkRects)
        if (r.link == index)
            out.push_back({{box.x + r.min.x, top - r.max.y}, {box.x + r.max.x, top - r.min.y}});
    return out;
}

glm::vec2 Text::PreferredSize() {
    Font* f = ResolveFont();
    const RectTransform* rt = rectTransform();
    if (!f || !rt) return glm::vec2(0.0f);
    // Without wrapping, an infinite width keeps Measure from breaking lines at the rectangle's
    // edge. The cached layout is not touched.
    const float width = wrap ? rt->rect().width() : std::numeric_limits<float>::infinity();
    return f->Measure(text_, StyleFor(1.0f), width);
}

}  // namespace engine::ui
