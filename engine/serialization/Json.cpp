#include "engine/serialization/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <locale>
#include <sstream>

namespace engine::json {

std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

size_t NestingDepth(std::string_view text, size_t limit) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // For "[[1],[2]]" depth goes 1, 2, 1, 2, 1, 0 while deepest stays 2.
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closing bracket with nothing open is skipped, so the unsigned depth cannot wrap
            // below zero.
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> Parse(std::string_view text, std::string* error, size_t maxDepth) {
    if (NestingDepth(text, maxDepth) > maxDepth) {
        if (error) *error = fmt::format("nested deeper than {} levels", maxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The parser's own message quotes the text near the error, which may hold a secret.
        if (error) *error = fmt::format("parse error at byte {}", e.byte);
        return std::nullopt;
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Standard libraries without floating-point <charconv> (libc++ 14) get the same shortest
// digits from fmt; it writes some large whole numbers in other digits ("123456790" for
// "123456792"), which read back as the same float.
std::string ShortestText(float value) {
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
#else
    return fmt::format("{}", value);
#endif
}

void AppendShortestText(std::string& out, double value) {
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
#else
    fmt::format_to(std::back_inserter(out), "{}", value);
#endif
}

double FloatNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = ShortestText(value);
    double out = 0.0;
#if defined(__cpp_lib_to_chars)
    std::from_chars(text.data(), text.data() + text.size(), out);
#else
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> out;
#endif
    return out;
}

}  // namespace engine::json
