/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their own colour, bold,
 * underline and link. Parse walks the bytes and lets ApplyTag change the open styles at each '<';
 * whatever is not a known tag is kept as text. The styles live in a Styles value for one call, so
 * tags left open end with the text.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first colour is the white base and is never popped, so colors.back() is valid throughout.
// Bold and underline are depths, so nested tags need as many closings.
struct Styles {
    std::vector<glm::vec4> colors{glm::vec4(1.0f)};
    int boldDepth = 0;
    int underlineDepth = 0;
    std::vector<int> links;  ///< open link tags, innermost last; -1 for an empty id
    std::vector<std::string>* linkIds = nullptr;
    int linkCount = 0;

    int currentLink() const { return links.empty() ? -1 : links.back(); }
};

/// Opens a link tag: a new index for a non-empty id, "no link" for an empty one.
void OpenLink(std::string_view id, Styles& s) {
    if (id.empty()) {
        // The entry is pushed even without a link, so the matching closing tag removes this one
        // and not the link around it.
        s.links.push_back(-1);
        return;
    }
    // The index counts up in step with linkIds, so it is the position of the id there. In
    // <link=a>x<link=b>y</link>z</link>, x and z get 0 and y gets 1.
    s.links.push_back(s.linkCount++);
    if (s.linkIds) s.linkIds->emplace_back(id);
}

/// Applies the tag at text[i] (which is '<') and returns its length, or 0 when it is not one of
/// ours.
size_t ApplyTag(std::string_view text, size_t i, Styles& s) {
    // The tag runs to the first '>', so an id cannot contain one. In "1 < 2 <b>x" the first '<'
    // yields the unknown tag " 2 <b" and is kept as text; the real tag is met later.
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    size_t length = close - i + 1;
    if (tag == "b") {
        ++s.boldDepth;
        return length;
    }
    if (tag == "/b") {
        // A closing tag with nothing open is swallowed and changes nothing.
        if (s.boldDepth > 0) --s.boldDepth;
        return length;
    }
    if (tag == "u") {
        ++s.underlineDepth;
        return length;
    }
    if (tag == "/u") {
        if (s.underlineDepth > 0) --s.underlineDepth;
        return length;
    }
    if (tag == "/link") {
        if (!s.links.empty()) s.links.pop_back();
        return length;
    }
    if (std::string_view id; RichText::ParseLinkTag(tag, id)) {
        OpenLink(id, s);
        return length;
    }
    if (tag == "/color") {
        if (s.colors.size() > 1) s.colors.pop_back();
        return length;
    }
    constexpr std::string_view kColor = "color=";
    glm::vec4 color;
    if (tag.substr(0, kColor.size()) == kColor &&
        RichText::ParseColor(tag.substr(kColor.size()), color)) {
        s.colors.push_back(color);
        return length;
    }
    return 0;
}
}  // namespace

bool RichText::ParseColor(std::string_view hex, glm::vec4& out) {
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Two digits per channel: "#FFD27A" runs three times, D2 giving 210/255, and alpha stays 1
    // unless a fourth pair follows. The output is written only on success.
    for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        int hi = HexDigit(hex[1 + k * 2]), lo = HexDigit(hex[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The id may be bare or in double quotes; a lone or inner quote makes the tag invalid, so it shows
// as text. The id is a view into the tag and lives no longer than the text.
bool RichText::ParseLinkTag(std::string_view tag, std::string_view& id) {
    constexpr std::string_view kLink = "link=";
    if (tag.substr(0, kLink.size()) != kLink) return false;
    std::string_view value = tag.substr(kLink.size());
    const bool quoted = !value.empty() && value.front() == '"';
    if (quoted) {
        if (value.size() < 2 || value.back() != '"') return false;
        value = value.substr(1, value.size() - 2);
    }
    if (value.find('"') != std::string_view::npos) return false;
    id = value;
    return true;
}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, bool tags, bool bold,
                                        std::vector<std::string>* linkIds) {
    std::vector<StyledChar> out;
    // Each character takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    if (linkIds) linkIds->clear();
    Styles s;
    s.linkIds = linkIds;
    size_t i = 0;
    while (i < utf8.size()) {
        if (tags && utf8[i] == '<') {
            if (size_t length = ApplyTag(utf8, i, s)) {
                i += length;
                continue;
            }
        }
        char32_t cp = Utf8::Next(utf8, i);
        // The flag beside the colour tells whether a colour tag is open, so an explicit white
        // differs from the base white. The bold argument applies to the whole text, and no tag can
        // turn it off.
        out.push_back({cp, s.colors.back(), s.colors.size() > 1, bold || s.boldDepth > 0,
                       s.underlineDepth > 0, s.currentLink()});
    }
    return out;
}

}  // namespace engine
