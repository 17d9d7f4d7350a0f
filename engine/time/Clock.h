#pragma once
// Clock: the calendar clock (local and UTC now). Game code asks Clock; tests swap the
// source for a ManualClockSource with ScopedClockSource, so "now" is whatever they say.
// This is wall time and can jump (the user changes the date); frame time lives in Time.

#include "engine/time/DateTime.h"

namespace engine {

class ClockSource {
  public:
    virtual ~ClockSource() = default;
    /// Now in UTC, ticks since 0001-01-01.
    virtual int64_t UtcTicks() = 0;
    /// Local time minus UTC at the given UTC instant (daylight saving included).
    virtual TimeSpan UtcOffset(int64_t utcTicks) = 0;
};

/// The operating system's clock and time zone.
class SystemClockSource final : public ClockSource {
  public:
    int64_t UtcTicks() override;
    TimeSpan UtcOffset(int64_t utcTicks) override;
};

/// A clock that stands still until told to move; a fixed offset stands in for the zone.
class ManualClockSource final : public ClockSource {
  public:
    explicit ManualClockSource(DateTime utcNow, TimeSpan utcOffset = {})
        : utcTicks_(utcNow.Ticks()), offset_(utcOffset) {}
    int64_t UtcTicks() override { return utcTicks_; }
    TimeSpan UtcOffset(int64_t) override { return offset_; }
    void Set(DateTime utcNow) { utcTicks_ = utcNow.Ticks(); }
    void Advance(TimeSpan span) { utcTicks_ += span.Ticks(); }
    void SetUtcOffset(TimeSpan offset) { offset_ = offset; }

  private:
    int64_t utcTicks_;
    TimeSpan offset_;
};

class Clock {
  public:
    /// Local date and time (kind Local).
    static DateTime Now();
    /// UTC date and time (kind Utc).
    static DateTime UtcNow();
    static int64_t UtcNowTicks() { return UtcNow().Ticks(); }
    /// The local time of a UTC instant, in the current source's zone.
    static DateTime ToLocal(DateTime utc);

    /// Replaces the source (null: the system clock); returns the previous one. The caller
    /// keeps ownership and must restore it before the source dies.
    static ClockSource* SetSource(ClockSource* source);

  private:
    static ClockSource& Source();
};

/// Installs a clock source for the lifetime of this object.
class ScopedClockSource {
  public:
    explicit ScopedClockSource(ClockSource& source) : previous_(Clock::SetSource(&source)) {}
    ~ScopedClockSource() { Clock::SetSource(previous_); }
    ScopedClockSource(const ScopedClockSource&) = delete;
    ScopedClockSource& operator=(const ScopedClockSource&) = delete;

  private:
    ClockSource* previous_;
};

}  // namespace engine
