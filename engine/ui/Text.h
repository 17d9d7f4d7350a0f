#pragma once
// Text: a UTF-8 label (Latin and CJK) in its rectangle: font size, colour, alignment,
// wrapping, and a rich-text subset (<color=#rrggbb>, <b>, <u>, <link="id">) when richText
// is on.
//
// Links: FindIntersectingLink says which link tag a screen pixel falls on, using the same
// layout that is drawn (so a link that wraps is hit on both lines and nowhere between).
// The camera is the one the caller believes sees the text: null for an overlay canvas
// (screen pixels are its world), the canvas's camera otherwise; a wrong one misses.

#include "engine/render/TextLayout.h"
#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/TextTarget.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
}

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Graphic, public TextTarget {
  public:
    float fontSize = 36.0f;  ///< canvas units
    TextAlignment alignment = TextAlignment::UpperLeft;
    /// True wraps lines at the rectangle's width; false lets them run past it.
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    bool bold = false;
    /// Null uses the default font (Chinese and Latin).
    std::shared_ptr<Font> font;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value);

    Object* tweenOwner() override { return this; }
    const std::string& tweenText() const override { return text_; }
    void SetTweenText(std::string value) override;

    void Emit(UiDrawList& list, const DrawContext& context) override;
    bool DrawsAsBefore(const DrawContext& context) override;
    /// Bumped by every change of the text.
    uint32_t revision() const { return revision_; }
    /// The size the text wants in canvas units: one line, or wrapped at the rectangle's width.
    glm::vec2 PreferredSize();

    /// The number of link tags in the text (those that enclose no character included).
    int LinkCount();
    /// The id of link `index`; empty when there is no such link.
    std::string LinkId(int index);
    /// The link under screen pixel `screen` as seen through `camera` (null: an overlay), or
    /// -1 when the pixel is on no link.
    int FindIntersectingLink(glm::vec2 screen, const Camera* camera);
    /// Where link `index` is drawn: one screen rectangle per line it covers.
    std::vector<Rect> LinkScreenRects(int index);

  private:
    struct LayoutKey {
        uint32_t revision = 0;
        glm::vec2 box{0.0f};
        TextStyle style;
        const Font* font = nullptr;
        uint32_t atlasGeneration = 0;
        bool Matches(const LayoutKey& o) const;
    };

    /// Lays the text out for its box on screen (cached while nothing changes) and draws it.
    void EmitGlyphs(UiDrawList& list, const DrawContext& context, glm::vec4 color);
    /// The layout for a screen box, laid out again only when something changed.
    const TextLayout& LayoutFor(glm::vec4 box);
    /// The context the canvas would draw this text with now; false outside a canvas.
    bool CurrentContext(DrawContext& context) const;
    TextStyle StyleFor(float pixelsPerUnit) const;
    Font* ResolveFont() const;

    /// The fields of its own that its last draws were made from, without padding.
    struct Look {
        uint32_t revision = 0;
        uint32_t fontGeneration = 0;  // a refilled atlas moves every glyph
        const Font* font = nullptr;
        float fontSize = 0.0f;
        TextAlignment alignment = TextAlignment::UpperLeft;
        float lineSpacing = 0.0f;
        uint32_t flags = 0;  ///< wrap, richText, bold
    };

    std::string text_;
    uint32_t revision_ = 0;
    Look drawnLook_;
    TextLayout layout_;
    std::optional<LayoutKey> layoutKey_;
};

}  // namespace engine::ui
