// Date text as the daily reward and the shop read it back: exact parsing of the
// invariant full pattern. Any text must be refused or parsed, never crash, and a parsed
// date must format back to the same text (names compared without case).

#include "engine/time/InvariantDateText.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto date = engine::InvariantDateText::ParseExactFull(text, &error);
    if (!date) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!SameIgnoringCase(engine::InvariantDateText::FormatFull(*date), text)) std::abort();
    return 0;
}
