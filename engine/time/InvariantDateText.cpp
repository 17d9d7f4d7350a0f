/*
 * Writes a date as fixed English text and reads the same form back. Parsing moves a Cursor through
 * the pattern from left to right, and the first step that does not match ends it with a reason
 * from Fail. Text of the right shape must still pass the range check in DateTime::FromCivil and
 * name the date's real weekday.
 */
#include "engine/time/InvariantDateText.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

namespace engine {

namespace {

// Indexed by DayOfWeek when formatting and compared with it when parsing, so the order must stay
// that of the enum.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

/// Walks the text left to right; every step either consumes what it expects or fails.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool Literal(std::string_view expected) {
        // Near the end substr returns a shorter piece, which simply fails to match.
        if (text_.substr(pos_, expected.size()) != expected) return false;
        pos_ += expected.size();
        return true;
    }
    /// Exactly `count` ASCII digits.
    bool Digits(int count, int& out) {
        // Checked before reading so that no index passes the end. A day written "5 " fails at the
        // space, as the field has a fixed width.
        if (pos_ + count > text_.size()) return false;
        out = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[pos_ + i];
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
        }
        pos_ += count;
        return true;
    }
    /// Index of the name that the text continues with, ignoring ASCII case; -1 if none.
    template <size_t N>
    int Name(const std::array<std::string_view, N>& names) {
        // No name in either table is the start of another, so the first match is the only one.
        for (size_t i = 0; i < N; ++i) {
            if (MatchesIgnoringCase(names[i])) {
                pos_ += names[i].size();
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool AtEnd() const { return pos_ == text_.size(); }

  private:
    bool MatchesIgnoringCase(std::string_view name) const {
        if (text_.size() - pos_ < name.size()) return false;
        for (size_t i = 0; i < name.size(); ++i) {
            // std::tolower is undefined for negative values, which a plain char can hold for
            // non-ASCII bytes.
            const auto a = static_cast<unsigned char>(text_[pos_ + i]);
            const auto b = static_cast<unsigned char>(name[i]);
            if (std::tolower(a) != std::tolower(b)) return false;
        }
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

// Returns the empty result itself, so callers can report and leave in one statement; a null
// `error` skips the formatting.
std::optional<DateTime> Fail(std::string* error, std::string_view text, std::string_view why) {
    if (error)
        *error = fmt::format("'{}' is not a date in the pattern 'dddd, dd MMMM yyyy HH:mm:ss': {}",
                             text, why);
    return std::nullopt;
}

}  // namespace

std::string InvariantDateText::FormatFull(DateTime value) {
    const CivilTime c = value.ToCivil();
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02}",
                       kDayNames[static_cast<int>(value.GetDayOfWeek())], c.day,
                       kMonthNames[c.month - 1], c.year, c.hour, c.minute, c.second);
}

std::optional<DateTime> InvariantDateText::ParseExactFull(std::string_view text,
                                                          std::string* error) {
    Cursor in(text);
    CivilTime c;
    // Kept until the end, since it can only be checked once the whole date is known.
    const int weekday = in.Name(kDayNames);
    if (weekday < 0) return Fail(error, text, "no weekday name at the start");
    if (!in.Literal(", ")) return Fail(error, text, "expected ', ' after the weekday");
    if (!in.Digits(2, c.day)) return Fail(error, text, "expected a two-digit day");
    if (!in.Literal(" ")) return Fail(error, text, "expected a space after the day");
    const int month = in.Name(kMonthNames);
    if (month < 0) return Fail(error, text, "no month name");
    c.month = month + 1;
    if (!in.Literal(" ") || !in.Digits(4, c.year))
        return Fail(error, text, "expected a four-digit year");
    if (!in.Literal(" ") || !in.Digits(2, c.hour) || !in.Literal(":") || !in.Digits(2, c.minute) ||
        !in.Literal(":") || !in.Digits(2, c.second))
        return Fail(error, text, "expected the time as HH:mm:ss");
    if (!in.AtEnd()) return Fail(error, text, "unexpected text after the seconds");
    // Digits accepts "31 February" because it looks at the form alone; the impossible day is
    // caught here.
    const std::optional<DateTime> date = DateTime::FromCivil(c, DateTimeKind::Unspecified);
    if (!date) return Fail(error, text, "a field is out of range");
    // "Tuesday, 23 December 2026 14:05:09" is refused here, as that day is a Wednesday.
    if (static_cast<int>(date->GetDayOfWeek()) != weekday)
        return Fail(error, text, "the weekday does not match the date");
    return date;
}

}  // namespace engine
