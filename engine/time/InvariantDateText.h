#pragma once
// Date text in the invariant culture's full date/time pattern (format specifier "F"):
//   dddd, dd MMMM yyyy HH:mm:ss      e.g. "Wednesday, 23 December 2026 14:05:09"
// English names, two-digit day, four-digit year, 24-hour clock, no zone. Parsing is exact:
// the text must follow the pattern to the character (names match without regard to case)
// and the weekday must be the date's own.

#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InvariantDateText {
  public:
    /// Sub-second ticks are dropped, as the pattern has no field for them.
    static std::string FormatFull(DateTime value);
    /// The date with kind Unspecified, or empty with the reason in `error`.
    static std::optional<DateTime> ParseExactFull(std::string_view text,
                                                  std::string* error = nullptr);
};

}  // namespace engine
