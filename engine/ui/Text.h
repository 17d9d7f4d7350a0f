#pragma once
// Text: a UTF-8 label (Latin and CJK) in its rectangle: font size, colour, alignment,
// wrapping, and a rich-text subset (<color=#rrggbb>, <b>) when richText is on.

#include "engine/text/TextLayout.h"
#include "engine/tween/TextTarget.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic, public TextTarget {
public:
    float fontSize = 36.0f;  ///< canvas units
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// True wraps lines at the rectangle's width; false lets them run past it.
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string value);

    const std::string& tweenText() const override { return text_; }
    void SetTweenText(std::string value) override { SetText(std::move(value)); }

    void Emit(UiDrawList& list, const DrawContext& context) override;
    /// Bumped by every change of the text.
    uint32_t revision() const { return revision_; }

private:
    /// Lays the text out for its box and draws it; empty until a font module exists.
    void EmitGlyphs(UiDrawList& list, const DrawContext& context, glm::vec4 color);

    std::string text_;
    uint32_t revision_ = 0;
};

}  // namespace engine::ui
