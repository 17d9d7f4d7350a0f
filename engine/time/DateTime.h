#pragma once
// DateTime: a calendar instant as 100 ns ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian) plus a kind saying whether the ticks count UTC, local or unspecified time.
// This is the representation the save format stores, so it is kept exactly.

#include "engine/time/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : uint8_t {
    Sunday = 0,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

struct CivilTime {
    int year = 1;
    int month = 1;  ///< 1..12
    int day = 1;    ///< 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t subsecondTicks = 0;  ///< 0..9'999'999
};

class DateTime {
  public:
    static constexpr int64_t MinTicks = 0;
    /// 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    /// Ticks at 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Ticks outside [MinTicks, MaxTicks] are clamped; use IsValidTicks to check first.
    constexpr DateTime(int64_t ticks, DateTimeKind kind)
        : ticks_(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)),
          kind_(kind) {}

    static constexpr bool IsValidTicks(int64_t ticks) {
        return ticks >= MinTicks && ticks <= MaxTicks;
    }
    /// Empty when a field is out of range (30 February, hour 24, year 0, ...).
    static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    CivilTime ToCivil() const;
    DayOfWeek GetDayOfWeek() const;
    /// Midnight of the same calendar date, same kind.
    DateTime Date() const;
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    /// Saturates at the ends of the range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (-span); }
    /// Ignores the kinds, as the ticks are compared directly.
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) {
        return TimeSpan(a.ticks_ - b.ticks_);
    }
    /// Instants compare by ticks only; the kind is not part of the order.
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
