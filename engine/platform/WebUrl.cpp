/*
 * Accepts a text in three steps: the characters, then the scheme, then a host after it.
 */
#include "engine/platform/WebUrl.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Only `text` is lowered, so `prefix` must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // The lower bound shuts out the space (0x20) as well as control characters; the cast keeps
        // bytes above 0x7F from comparing as negative.
        return u > 0x20 && u < 0x7F && c != '\\';
    });
}

/// What follows the scheme: the host part must be non-empty.
bool HasHost(std::string_view rest) {
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // User info and port are cut off before the test: "a@b:80" leaves "b", while ":80" leaves
    // nothing and is refused.
    if (size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    const size_t colon = authority.rfind(':');
    const std::string_view host = authority.substr(0, colon);
    return !host.empty();
}

}  // namespace

bool WebUrl::IsWebUrl(std::string_view url) {
    if (!IsPrintableAscii(url)) return false;
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")})
        if (StartsWithNoCase(url, scheme)) return HasHost(url.substr(scheme.size()));
    return false;
}

}  // namespace engine
