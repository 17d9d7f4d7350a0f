#pragma once
// Integer text for counters: "1234567" or, with separators, "1,234,567".

#include <cstdint>
#include <string>

namespace engine {

std::string FormatCount(int64_t value, bool thousandsSeparators);

}  // namespace engine
