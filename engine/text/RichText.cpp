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

struct Styles {
    std::vector<glm::vec4> colors{glm::vec4(1.0f)};
    int boldDepth = 0;
};

/// Applies the tag at text[i] (which is '<') and returns its length, or 0 when it is not one of
/// ours.
size_t ApplyTag(std::string_view text, size_t i, Styles& s) {
    size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = text.substr(i + 1, close - i - 1);
    size_t length = close - i + 1;
    if (tag == "b") {
        ++s.boldDepth;
        return length;
    }
    if (tag == "/b") {
        if (s.boldDepth > 0) --s.boldDepth;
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
    for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        int hi = HexDigit(hex[1 + k * 2]), lo = HexDigit(hex[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::vector<StyledChar> RichText::Parse(std::string_view utf8, bool tags, bool bold) {
    std::vector<StyledChar> out;
    out.reserve(utf8.size());
    Styles s;
    size_t i = 0;
    while (i < utf8.size()) {
        if (tags && utf8[i] == '<') {
            if (size_t length = ApplyTag(utf8, i, s)) {
                i += length;
                continue;
            }
        }
        char32_t cp = Utf8::Next(utf8, i);
        out.push_back({cp, s.colors.back(), s.colors.size() > 1, bold || s.boldDepth > 0});
    }
    return out;
}

}  // namespace engine
