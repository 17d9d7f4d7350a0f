#pragma once
// JSON on nlohmann's ordered objects (members stay in insertion order, which the file
// formats fix), written compactly.
//
// Floats: nlohmann keeps numbers as doubles, so a float stored as is prints with a
// double's digits (0.1f -> 0.10000000149011612). Store it through FloatNumber instead:
// that is the double nearest the float's shortest text, so it prints as "0.1" and reads
// back, narrowed to float, as the same float.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::ordered_json;

/// Far deeper than any file of ours nests. Merging, dumping, comparing and copying a
/// value recurse once per level, so a parsed value must stay well within the stack.
inline constexpr size_t kMaxDepth = 64;

/// Compact text, no whitespace; invalid UTF-8 in strings is replaced, never thrown on.
std::string Dump(const Json& value);
/// The parsed value, or empty with the parser's message in `error`. Text whose arrays and
/// objects nest deeper than `maxDepth` is refused before it is parsed.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr,
                          size_t maxDepth = kMaxDepth);
/// How deeply arrays and objects nest in `text`, by one pass over the bytes without
/// recursion (brackets inside strings do not count); stops counting once past `limit`.
/// Never less than the depth the parser reaches: equal for text that parses, more when
/// bytes follow a NUL (where the parser stops reading).
size_t NestingDepth(std::string_view text, size_t limit = SIZE_MAX);

/// The number to store for `value` so that it is written as its shortest text.
double FloatNumber(float value);
/// Shortest text that reads back as the same float ("0.1", "1e+20", "3").
std::string ShortestText(float value);
/// Appends the shortest text that reads back as the same double.
void AppendShortestText(std::string& out, double value);

}  // namespace engine::json
