#include "engine/text/TextLayouter.h"

#include "engine/text/Font.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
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

TextLayouter::TextLayouter(Font& font, const TextStyle& style)
    : font_(font),
      style_(style),
      pixelSize_(std::max(1, static_cast<int>(std::lround(style.fontSize)))) {}

void TextLayouter::Prepare(std::string_view text) {
    chars_ = RichText::Parse(text, style_.richText, style_.bold);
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

bool TextLayouter::CanBreakBefore(size_t i) const {
    if (i == 0 || i >= chars_.size()) return false;
    char32_t c = chars_[i].codePoint, prev = chars_[i - 1].codePoint;
    if (IsClosingPunctuation(c)) return false;
    return IsSpace(prev) || IsCjk(c) || IsCjk(prev);
}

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
        bool overflows = style_.wrap && i > begin && !IsSpace(chars_[i].codePoint) &&
                         advanceSums_[i + 1] - advanceSums_[begin] > maxWidth + 0.01f;
        if (!overflows) continue;
        size_t end = lastBreak > begin ? lastBreak : i;
        lines_.push_back({begin, end, Width(begin, end)});
        begin = lastBreak = end;
        while (begin < i && IsSpace(chars_[begin].codePoint)) ++begin;
    }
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
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        float slack = box.x - line.width;
        float penX = style_.horizontal == TextAlignH::Left     ? 0.0f
                     : style_.horizontal == TextAlignH::Center ? slack * 0.5f
                                                               : slack;
        float baseline = std::round(top + lineHeight * static_cast<float>(l) + ascent);
        penX = std::round(penX);
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars_[i];
            const GlyphInfo& g = font_.Glyph(c.codePoint, pixelSize_, c.bold);
            if (g.size.x > 0 && g.size.y > 0) {
                glm::vec2 min(std::round(penX) + g.bearing.x, baseline - g.bearing.y);
                glm::vec4 color = c.colored
                                      ? glm::vec4(glm::vec3(c.color), c.color.a * style_.color.a)
                                      : style_.color;
                out.glyphs.push_back({min, min + glm::vec2(g.size), g.uvMin, g.uvMax, color});
            }
            penX += g.advance;
        }
    }
    if (!out.glyphs.empty()) out.atlas = font_.atlasTexture();
    return out;
}

}  // namespace engine
