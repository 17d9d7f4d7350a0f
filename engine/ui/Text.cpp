#include "engine/ui/Text.h"

#include "engine/render/UiDrawList.h"
#include "engine/ui/DrawKey.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine::ui {

void Text::SetText(std::string_view value) {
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

void Text::WriteDrawKey(DrawKey& key, const DrawContext& context) const {
    Graphic::WriteDrawKey(key, context);
    key.Add(revision_);
    key.Add(static_cast<const void*>(ResolveFont()));
    key.Add(fontSize);
    key.Add(static_cast<int>(alignment));
    key.Add(wrap);
    key.Add(richText);
    key.Add(lineSpacing);
    key.Add(bold);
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
           style.fontSize == o.style.fontSize && style.horizontal == o.style.horizontal &&
           style.vertical == o.style.vertical && style.wrap == o.style.wrap &&
           style.lineSpacing == o.style.lineSpacing && style.richText == o.style.richText &&
           style.bold == o.style.bold;
}

Font* Text::ResolveFont() const {
    return font ? font.get() : Font::Default().get();
}

TextStyle Text::StyleFor(float pixelsPerUnit) const {
    TextStyle style;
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
    Font* f = ResolveFont();
    const RectTransform* rt = rectTransform();
    if (!f || !rt) return;
    const glm::vec4 box = ScreenBox(context);
    const float pixelsPerUnit = box.z / std::max(rt->rect().width(), 1e-6f);
    // The colour is a tint at draw time, so colour tweens never lay the text out again.
    LayoutKey key{revision_, glm::vec2(box.z, box.w), StyleFor(pixelsPerUnit), f};
    if (!layoutKey_ || !layoutKey_->Matches(key)) {
        layout_ = f->Layout(text_, key.box, key.style);
        layoutKey_ = key;
    }
    list.AddText(layout_, glm::vec2(box.x, box.y + box.w), color);
}

glm::vec2 Text::PreferredSize() {
    Font* f = ResolveFont();
    const RectTransform* rt = rectTransform();
    if (!f || !rt) return glm::vec2(0.0f);
    const float width = wrap ? rt->rect().width() : std::numeric_limits<float>::infinity();
    return f->Measure(text_, StyleFor(1.0f), width);
}

}  // namespace engine::ui
