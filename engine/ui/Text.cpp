#include "engine/ui/Text.h"

#include "engine/render/UiDrawList.h"

namespace engine::ui {

void Text::SetText(std::string_view value) {
    if (value == text_) return;
    text_.assign(value);
    ++revision_;
}

void Text::SetTweenText(std::string value) { SetText(std::string_view(value)); }

void Text::Emit(UiDrawList& list, const DrawContext& context) {
    const glm::vec4 c = DrawColor(context.groupAlpha);
    if (c.a <= 0.0f || text_.empty()) return;
    EmitGlyphs(list, context, c);
}

void Text::EmitGlyphs(UiDrawList&, const DrawContext&, glm::vec4) {}

}  // namespace engine::ui
