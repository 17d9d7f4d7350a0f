#pragma once
// RichText: splits tagged text into characters with their colour and weight.
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <b> ... </b>; they nest.
// Anything else that looks like a tag is kept as plain text, so "<3" survives.

#include <glm/vec4.hpp>

#include <string_view>
#include <vector>

namespace engine {

struct StyledChar {
    char32_t codePoint;
    glm::vec4 color;  ///< white outside colour tags
    bool colored;     ///< inside a colour tag: its colour replaces the text's own
    bool bold;
};

class RichText {
  public:
    static std::vector<StyledChar> Parse(std::string_view utf8, bool tags, bool bold);
    /// "#RRGGBB" or "#RRGGBBAA" as 0..1 components; false when malformed.
    static bool ParseColor(std::string_view hex, glm::vec4& out);
};

}  // namespace engine
