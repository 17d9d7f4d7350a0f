#pragma once
// RichText: splits tagged text into characters with their colour, weight, underline and link.
// Tags: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <b> ... </b>, <u> ... </u> and
// <link="id"> (or <link=id>) ... </link>; they nest, and an unclosed tag runs to the end.
// A link inside a link owns its characters until it closes; <link=""> marks no link. A
// closing tag with nothing open is dropped. Anything else that looks like a tag is kept as
// plain text, so "<3" survives.

#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledChar {
    char32_t codePoint;
    glm::vec4 color;  ///< white outside colour tags
    bool colored;     ///< inside a colour tag: its colour replaces the text's own
    bool bold;
    bool underline = false;
    int link = -1;  ///< index of the link tag it is in (innermost), -1 outside any
};

class RichText {
  public:
    /// `linkIds`, when given, receives the id of every link tag in order of opening (an
    /// index of StyledChar::link), including links that enclose no character.
    static std::vector<StyledChar> Parse(std::string_view utf8, bool tags, bool bold,
                                         std::vector<std::string>* linkIds = nullptr);
    /// "#RRGGBB" or "#RRGGBBAA" as 0..1 components; false when malformed.
    static bool ParseColor(std::string_view hex, glm::vec4& out);
    /// The id of a link tag's inside ("link=\"id\"" or "link=id"); false when it is not one.
    static bool ParseLinkTag(std::string_view tag, std::string_view& id);
};

}  // namespace engine
