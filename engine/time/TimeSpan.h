/*
 * Wraps one signed 64-bit tick count in a value type: the factories scale whole units up to ticks,
 * the Total methods scale back down to doubles, and the operators work on the raw counts. The
 * inline arithmetic has no range checks, so callers must keep products and sums within int64.
 */
#pragma once
// TimeSpan: a signed length of time in 100 ns ticks, the unit DateTime counts in.

#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    /// Rounds to the nearest tick; values beyond the int64 range are clamped.
    static TimeSpan FromSeconds(double seconds);
    static constexpr TimeSpan FromMilliseconds(int64_t ms) {
        return TimeSpan(ms * TicksPerMillisecond);
    }
    static constexpr TimeSpan FromMinutes(int64_t minutes) {
        return TimeSpan(minutes * TicksPerMinute);
    }
    static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * TicksPerHour); }
    // Fits up to 10,675,199 days either way, since a day is 864,000,000,000 ticks.
    static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * TicksPerDay); }

    constexpr int64_t Ticks() const { return ticks_; }
    // The cast comes before the division so that the fraction survives: 15,000,000 ticks give 1.5,
    // where integer division would give 1.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const {
        return static_cast<double>(ticks_) / TicksPerMillisecond;
    }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
        return TimeSpan(a.ticks_ + b.ticks_);
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
        return TimeSpan(a.ticks_ - b.ticks_);
    }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }
    // Compares the signed counts and also supplies ==, so a span of -1 s sorts below zero.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

  private:
    int64_t ticks_ = 0;
};

}  // namespace engine
