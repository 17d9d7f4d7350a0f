/*
 * Converts between a tick count and calendar fields, and adds spans without leaving the valid
 * range. FromCivil checks the fields before DaysFromCivil counts the days; ToCivil splits the
 * ticks and goes back through CivilFromDays. Both helpers start the year on 1 March, which puts
 * the leap day last.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Days from 0001-01-01 to the given date (proleptic Gregorian), after H. Hinnant's
// days_from_civil shifted to our epoch.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: April gives (153 + 2) / 5 = 31. For 0001-01-01 the year becomes 0 and
    // this gives 306, which kDaysTo0001 cancels to day 0.
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t kDaysTo0001 = -719162 + 719468;  // 0001-01-01 relative to 0000-03-01
    return era * 146097 + doe - kDaysTo0001;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + (-719162 + 719468);
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399; without the last term it would be 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    constexpr double kMax = 9.2e18;
    // Casting a double outside the int64_t range is undefined, so such values saturate first. The
    // negated comparison also sends NaN here.
    if (!(ticks < kMax)) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (!(ticks > -kMax)) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12) return std::nullopt;
    if (c.day < 1 || c.day > DaysInMonth(c.year, c.month)) return std::nullopt;
    // Second 60 is refused, so leap seconds cannot be represented.
    if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59)
        return std::nullopt;
    if (c.subsecondTicks < 0 || c.subsecondTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
    const int64_t days = DaysFromCivil(c.year, c.month, c.day);
    const int64_t seconds = c.hour * 3600 + c.minute * 60 + c.second;
    return DateTime(
        days * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond + c.subsecondTicks, kind);
}

CivilTime DateTime::ToCivil() const {
    CivilTime c;
    // The constructor clamps ticks to 0 or more, so plain division and remainder are enough.
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    int64_t rest = ticks_ % TimeSpan::TicksPerDay;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / TimeSpan::TicksPerHour);
    rest %= TimeSpan::TicksPerHour;
    c.minute = static_cast<int>(rest / TimeSpan::TicksPerMinute);
    rest %= TimeSpan::TicksPerMinute;
    c.second = static_cast<int>(rest / TimeSpan::TicksPerSecond);
    c.subsecondTicks = rest % TimeSpan::TicksPerSecond;
    return c;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday in the enum; day 6 gives 0, Sunday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::operator+(TimeSpan span) const {
    const int64_t s = span.Ticks();
    // Compares against the limit less the span, because adding first could overflow for a huge
    // span.
    if (s > 0 && ticks_ > MaxTicks - s) return DateTime(MaxTicks, kind_);
    if (s < 0 && ticks_ < MinTicks - s) return DateTime(MinTicks, kind_);
    return DateTime(ticks_ + s, kind_);
}

}  // namespace engine
