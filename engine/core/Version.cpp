/*
 * Converts between dotted text and the four stored numbers. Parse cuts the text at its dots,
 * checks each piece before converting it, and leaves through one lambda that fills the caller's
 * message if there is one; ToString prints only the components that are present.
 */
#include "engine/core/Version.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace engine {

std::optional<Version> Version::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string_view why) -> std::optional<Version> {
        if (error) *error = fmt::format("'{}' is not a version: {}", text, why);
        return std::nullopt;
    };
    std::vector<int32_t> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        // Also catches an empty text and a trailing dot: for "1." start equals text.size(), where
        // substr gives an empty view.
        if (part.empty()) return fail("an empty component");
        for (char c : part)
            if (c < '0' || c > '9') return fail("a component that is not a whole number");
        int32_t value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size())
            return fail("a component beyond the int32 range");
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return fail("it needs two to four components");
    // -1 stands for absent, so "1.2" becomes 1, 2, -1, -1.
    parts.resize(4, -1);
    return Version(parts[0], parts[1], parts[2], parts[3]);
}

std::string Version::ToString() const {
    std::string out = fmt::format("{}.{}", major_, minor_);
    if (build_ >= 0) out += fmt::format(".{}", build_);
    if (revision_ >= 0) out += fmt::format(".{}", revision_);
    return out;
}

}  // namespace engine
