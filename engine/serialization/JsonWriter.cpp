#include "engine/serialization/JsonWriter.h"

#include "engine/serialization/Json.h"

#include <charconv>
#include <cmath>

namespace engine::json {

void JsonWriter::Key(std::string_view key) {
    out_ += first_ ? '{' : ',';
    first_ = false;
    String(key);
    out_ += ':';
}

void JsonWriter::Int(int64_t v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out_.append(digits, end);
}

void JsonWriter::Float(float v) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) {
        Null();
        return;
    }
    const size_t start = out_.size();
    AppendShortestText(out_, d);
    if (out_.find_first_of(".e", start) == std::string::npos) out_ += ".0";
}

void JsonWriter::String(std::string_view text) {
    // Plain ASCII is written as it is; anything else goes through the library's escaping.
    // No early exit: long strings are checked a vector at a time.
    bool special = false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        special |= (u < 0x20) | (u >= 0x7F) | (u == '"') | (u == '\\');
    }
    if (special) {
        out_ += Dump(Json(std::string(text)));
        return;
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

std::string JsonWriter::Take() {
    if (first_) out_ += '{';
    out_ += '}';
    first_ = true;
    return std::move(out_);
}

}  // namespace engine::json
