#include "engine/ui/Text.h"

#include "engine/render/UiDrawList.h"

namespace engine::ui {

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    ++revision_;
}

void Text::Emit(UiDrawList& list, const DrawContext& context) {
    const glm::vec4 c = DrawColor(context.groupAlpha);
    if (c.a <= 0.0f || text_.empty()) return;
    EmitGlyphs(list, context, c);
}

void Text::EmitGlyphs(UiDrawList&, const DrawContext&, glm::vec4) {}

}  // namespace engine::ui
