/*
 * Formats an integer in decimal, inserting commas by each digit's distance from the end.
 */
#include "engine/tween/NumberText.h"

namespace engine {

std::string FormatCount(int64_t value, bool thousandsSeparators) {
    std::string digits = std::to_string(value);
    if (!thousandsSeparators) return digits;
    const size_t signLength = (value < 0) ? 1 : 0;
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t fromEnd = digits.size() - i;
        // The sign is not a digit to group after: -123 stays "-123", while -1234 becomes "-1,234".
        if (i > signLength && fromEnd % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace engine
