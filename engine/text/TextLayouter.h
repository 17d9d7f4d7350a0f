#pragma once
// TextLayouter: breaks styled text into lines that fit a box and places the glyphs.
// Lines break at newlines, after spaces, and between Chinese characters (never before
// closing punctuation such as "，。！？"); a word longer than the box breaks where it must.

#include "engine/render/TextLayout.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

class TextLayouter {
  public:
    TextLayouter(Font& font, const TextStyle& style);

    TextLayout Layout(std::string_view text, glm::vec2 box);
    glm::vec2 Measure(std::string_view text, float maxWidth);

  private:
    struct Line {
        size_t begin, end;  ///< characters [begin, end)
        float width;
    };
    void Prepare(std::string_view text);
    /// The links' rectangles and the underlines of one laid-out line; `left[k]` and
    /// `right[k]` are the pen positions around its k-th character.
    void AddLineDecorations(TextLayout& out, const Line& line, const std::vector<float>& left,
                            const std::vector<float>& right, float top, float bottom,
                            float baseline) const;
    glm::vec4 ColorOf(const StyledChar& c) const;
    void BreakLines(float maxWidth);
    bool CanBreakBefore(size_t i) const;
    float Width(size_t begin, size_t end) const;

    Font& font_;
    TextStyle style_;
    int pixelSize_;
    std::vector<StyledChar> chars_;
    std::vector<std::string> linkIds_;
    std::vector<float> advanceSums_;  ///< advance of chars [0, i)
    std::vector<Line> lines_;
};

}  // namespace engine
