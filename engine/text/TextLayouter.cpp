#include "engine/text/TextLayouter.h"

#include "engine/text/Font.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The first range also takes in kana, so Japanese text breaks between characters too; Hangul
// syllables lie outside and break only at spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

bool IsClosingPunctuation(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。！？、；：）」』》】…,.!?;:)";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}
}  // namespace

// The size is rounded to whole pixels and kept at 1 or more, so 0.4 becomes 1. The font is held by
// reference and must outlive the layouter.
TextLayouter::TextLayouter(Font& font, const TextStyle& style)
    : font_(font),
      style_(style),
      pixelSize_(std::max(1, static_cast<int>(std::lround(style.fontSize)))) {}

void TextLayouter::Prepare(std::string_view text) {
    chars_ = RichText::Parse(text, style_.richText, style_.bold, &linkIds_);
    // One entry more than characters, so a range's width is one subtraction: advances 10, 12, 8
    // give 0, 10, 22, 30, and characters [1, 3) measure 30 - 10 = 20.
    advanceSums_.assign(chars_.size() + 1, 0.0f);
    for (size_t i = 0; i < chars_.size(); ++i) {
        char32_t c = chars_[i].codePoint;
        float advance = c == U'\n' ? 0.0f : font_.Glyph(c, pixelSize_, chars_[i].bold).advance;
        advanceSums_[i + 1] = advanceSums_[i] + advance;
    }
}

float TextLayouter::Width(size_t begin, size_t end) const {
    while (end > begin && IsSpace(chars_[end - 1].codePoint))
        --end;  // trailing spaces take no room
    return advanceSums_[end] - advanceSums_[begin];
}

// The punctuation test comes first because it overrules the others: in "你好，世" a line may start at
// 好 or 世, but not at ，.
bool TextLayouter::CanBreakBefore(size_t i) const {
    if (i == 0 || i >= chars_.size()) return false;
    char32_t c = chars_[i].codePoint, prev = chars_[i - 1].codePoint;
    if (IsClosingPunctuation(c)) return false;
    return IsSpace(prev) || IsCjk(c) || IsCjk(prev);
}

// Greedy: a line grows until a character overflows, then ends at the last allowed break. With
// advances of 10 and a width of 50, "abc defg" overflows at "e" (60), so the line is [0, 4) with
// width 30 and the next starts at "d".
void TextLayouter::BreakLines(float maxWidth) {
    lines_.clear();
    size_t begin = 0, lastBreak = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        if (chars_[i].codePoint == U'\n') {
            lines_.push_back({begin, i, Width(begin, i)});
            begin = lastBreak = i + 1;
            continue;
        }
        if (CanBreakBefore(i)) lastBreak = i;
        // Requiring i > begin gives each wrapped line at least one character, even in a box
        // narrower than a glyph. Spaces may hang over the edge, and the 0.01 absorbs rounding in
        // the sums.
        bool overflows = style_.wrap && i > begin && !IsSpace(chars_[i].codePoint) &&
                         advanceSums_[i + 1] - advanceSums_[begin] > maxWidth + 0.01f;
        if (!overflows) continue;
        size_t end = lastBreak > begin ? lastBreak : i;
        lines_.push_back({begin, end, Width(begin, end)});
        // Spaces left at the front are skipped: in "a  :" no break is allowed before the colon, so
        // the last break falls before the second space.
        begin = lastBreak = end;
        while (begin < i && IsSpace(chars_[begin].codePoint)) ++begin;
    }
    // Runs even when nothing is left, so empty text counts as one line and "a\n" as two.
    lines_.push_back({begin, chars_.size(), Width(begin, chars_.size())});
}

glm::vec2 TextLayouter::Measure(std::string_view text, float maxWidth) {
    Prepare(text);
    BreakLines(maxWidth);
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    float lineHeight = font_.Metrics(pixelSize_).lineHeight * style_.lineSpacing;
    return {std::ceil(widest), std::ceil(lineHeight * static_cast<float>(lines_.size()))};
}

// A tag replaces the style's colour but not its alpha: 0.5 in both gives 0.25, so fading the style
// fades tagged text too.
glm::vec4 TextLayouter::ColorOf(const StyledChar& c) const {
    return c.colored ? glm::vec4(glm::vec3(c.color), c.color.a * style_.color.a) : style_.color;
}

void TextLayouter::AddLineDecorations(TextLayout& out, const Line& line,
                                      const std::vector<float>& left,
                                      const std::vector<float>& right, float top, float bottom,
                                      float baseline) const {
    // A bar about a twentieth of the em, a little below the baseline, at least a pixel.
    const float thickness = std::max(1.0f, std::round(static_cast<float>(pixelSize_) / 20.0f));
    const float ruleTop =
        baseline + std::max(1.0f, std::round(static_cast<float>(pixelSize_) / 12.0f));
    for (size_t i = line.begin; i < line.end; ++i) {
        const StyledChar& c = chars_[i];
        const size_t k = i - line.begin;
        if (c.link >= 0) {
            TextLinkRect* last = out.linkRects.empty() ? nullptr : &out.linkRects.back();
            // Runs of one link on one line join: their rectangles share the line's top.
            if (last && last->link == c.link && last->min.y == top && last->max.x == left[k])
                last->max.x = right[k];
            else
                out.linkRects.push_back({c.link, {left[k], top}, {right[k], bottom}});
        }
        if (c.underline) {
            const glm::vec4 color = ColorOf(c);
            TextRule* last = out.underlines.empty() ? nullptr : &out.underlines.back();
            if (last && last->color == color && last->tagged == c.colored &&
                last->min.y == ruleTop && last->max.x == left[k])
                last->max.x = right[k];
            else
                out.underlines.push_back(
                    {{left[k], ruleTop}, {right[k], ruleTop + thickness}, color, c.colored});
        }
    }
}

TextLayout TextLayouter::Layout(std::string_view text, glm::vec2 box) {
    TextLayout out;
    out.boxSize = box;
    glm::vec2 size = Measure(text, box.x);
    out.textSize = size;
    out.lineCount = static_cast<int>(lines_.size());
    FontMetrics metrics = font_.Metrics(pixelSize_);
    float lineHeight = metrics.lineHeight * style_.lineSpacing;
    float top = style_.vertical == TextAlignV::Top      ? 0.0f
                : style_.vertical == TextAlignV::Middle ? (box.y - size.y) * 0.5f
                                                        : box.y - size.y;
    // Half the leading above and below, so a single line sits centred in its height.
    float ascent = metrics.ascender + (lineHeight - metrics.ascender - metrics.descender) * 0.5f;
    out.glyphs.reserve(chars_.size());
    std::vector<float> left, right;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        float slack = box.x - line.width;
        float penX = style_.horizontal == TextAlignH::Left     ? 0.0f
                     : style_.horizontal == TextAlignH::Center ? slack * 0.5f
                                                               : slack;
        const float lineTop = top + lineHeight * static_cast<float>(l);
        float baseline = std::round(lineTop + ascent);
        penX = std::round(penX);
        left.clear();
        right.clear();
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars_[i];
            const GlyphInfo& g = font_.Glyph(c.codePoint, pixelSize_, c.bold);
            if (g.size.x > 0 && g.size.y > 0) {
                glm::vec2 min(std::round(penX) + g.bearing.x, baseline - g.bearing.y);
                out.glyphs.push_back({min, min + glm::vec2(g.size), g.uvMin, g.uvMax, ColorOf(c),
                                      c.link, c.colored});
            }
            left.push_back(std::round(penX));
            penX += g.advance;
            right.push_back(std::round(penX));
        }
        AddLineDecorations(out, line, left, right, lineTop, lineTop + lineHeight, baseline);
    }
    out.linkIds = linkIds_;
    if (!out.glyphs.empty()) out.atlas = font_.atlasTexture();
    return out;
}

}  // namespace engine
