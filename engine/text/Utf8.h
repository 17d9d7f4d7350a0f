#pragma once
// UTF-8 decoding: a malformed byte decodes as U+FFFD and decoding goes on.

#include <cstdint>
#include <string_view>

namespace engine {

class Utf8 {
  public:
    /// The code point at `text[i]`; advances `i` past it.
    static char32_t Next(std::string_view text, size_t& i) {
        auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
        uint8_t b = byte(i);
        int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            return 0xFFFD;
        }
        char32_t cp = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            uint8_t c = byte(i + k);
            if ((c & 0xC0) != 0x80) {
                ++i;
                return 0xFFFD;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        i += length;
        return cp;
    }
};

}  // namespace engine
