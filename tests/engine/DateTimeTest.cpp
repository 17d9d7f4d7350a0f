/*
 * Checks the conversion between calendar fields and ticks of 100 nanoseconds, arithmetic on them,
 * a clock whose source can be replaced, and the fixed English date text. Test dates are mostly
 * built by At, so the first test pins that conversion to known tick counts which the later ones
 * lean on. Equality between dates goes by ticks alone, and where the kind matters it is checked
 * separately. The clock is the one piece of shared state, and a manual source replaces it only for
 * the life of a scope object.
 */
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/InvariantDateText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::CivilTime;
using engine::DateTime;
using engine::DateTimeKind;
using engine::InvariantDateText;
using engine::TimeSpan;

// Meant for valid fields only, because the result is unwrapped without a check; the test for
// refused fields calls FromCivil directly. The final 0 is the part of a second, in ticks.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0,
            DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime::FromCivil(CivilTime{y, mo, d, h, mi, s, 0}, kind).value();
}

TEST(DateTime, TicksMatchTheCalendar) {
    EXPECT_EQ(At(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(At(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // MaxTicks is the last tick of the year 9999. A second holds 10,000,000 ticks, so 23:59:59
    // sharp lies 9,999,999 before it.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - 9'999'999);
    // 2026-12-23 14:05:09, as .NET counts it.
    EXPECT_EQ(At(2026, 12, 23, 14, 5, 9).Ticks(), 639'336'315'090'000'000);
    // The same second as above plus 1,234,567 ticks, which must come back whole as subsecondTicks
    // and not be rounded into the second.
    const CivilTime c = DateTime(639'336'315'091'234'567, DateTimeKind::Utc).ToCivil();
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.month, 12);
    EXPECT_EQ(c.day, 23);
    EXPECT_EQ(c.hour, 14);
    EXPECT_EQ(c.minute, 5);
    EXPECT_EQ(c.second, 9);
    EXPECT_EQ(c.subsecondTicks, 1'234'567);
    EXPECT_EQ(At(2026, 12, 23).GetDayOfWeek(), engine::DayOfWeek::Wednesday);
    // 2000 is divisible by 400, so it is a leap year although it closes a century.
    EXPECT_EQ(At(2000, 2, 29).GetDayOfWeek(), engine::DayOfWeek::Tuesday);
}

TEST(DateTime, CivilFieldsOutOfRangeAreRefused) {
    // Each entry breaks a single field: 29 February in a common year, month 13, year 0, hour 24,
    // day 0 and 31 April.
    const CivilTime bad[] = {{2026, 2, 29, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0, 0},
                             {0, 1, 1, 0, 0, 0, 0},     {2026, 1, 1, 24, 0, 0, 0},
                             {2026, 1, 0, 0, 0, 0, 0},  {2026, 4, 31, 0, 0, 0, 0}};
    for (const CivilTime& c : bad)
        EXPECT_FALSE(DateTime::FromCivil(c, DateTimeKind::Local))
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_TRUE(DateTime::FromCivil({2024, 2, 29, 23, 59, 59, 0}, DateTimeKind::Local));
}

TEST(DateTime, ArithmeticAndDate) {
    const DateTime t = At(2026, 12, 31, 23, 0, 0);
    EXPECT_EQ(t + TimeSpan::FromHours(2), At(2027, 1, 1, 1, 0, 0));
    EXPECT_EQ((At(2027, 1, 1) - t).TotalSeconds(), 3600.0);
    EXPECT_EQ(t.Date(), At(2026, 12, 31));
    // Adding past the end stops at MaxTicks, so the sum does not overflow.
    EXPECT_EQ((DateTime(DateTime::MaxTicks, DateTimeKind::Utc) + TimeSpan::FromDays(1)).Ticks(),
              DateTime::MaxTicks);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).Ticks(), 15'000'000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(2.25).TotalMilliseconds(), 2250.0);
}

TEST(Clock, AManualSourceSetsNowAndTheZone) {
    engine::ManualClockSource source(At(2026, 12, 23, 23, 30, 0, DateTimeKind::Utc),
                                     TimeSpan::FromHours(8));
    // The scope is declared after the source and therefore ends first, so the clock never refers
    // to a source that is already gone.
    engine::ScopedClockSource scope(source);
    EXPECT_EQ(engine::Clock::UtcNow(), At(2026, 12, 23, 23, 30, 0));
    EXPECT_EQ(engine::Clock::UtcNow().Kind(), DateTimeKind::Utc);
    // Now is UTC plus the zone offset: 23:30 plus 8 hours is 07:30 on the next day.
    EXPECT_EQ(engine::Clock::Now(), At(2026, 12, 24, 7, 30, 0));
    EXPECT_EQ(engine::Clock::Now().Kind(), DateTimeKind::Local);
    source.Advance(TimeSpan::FromSeconds(100));
    // The installed source is read on each call, so advancing it shows at once: 100 seconds after
    // 23:30:00 is 23:31:40.
    EXPECT_EQ(engine::Clock::UtcNowTicks(), At(2026, 12, 23, 23, 31, 40).Ticks());
}

TEST(Clock, TheSystemSourceIsNearTheSystemTime) {
    const int64_t unixSeconds =
        (engine::Clock::UtcNowTicks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Two seconds are allowed because the clocks are read one after the other and both values are
    // cut to whole seconds.
    EXPECT_NEAR(static_cast<double>(unixSeconds), static_cast<double>(std::time(nullptr)), 2.0);
}

TEST(InvariantDateText, FormatsTheFullPattern) {
    EXPECT_EQ(InvariantDateText::FormatFull(At(2026, 12, 23, 14, 5, 9)),
              "Wednesday, 23 December 2026 14:05:09");
    EXPECT_EQ(InvariantDateText::FormatFull(At(2026, 12, 18, 14, 5, 9)),
              "Friday, 18 December 2026 14:05:09");
    // Days are padded to two digits and years to four, which parsing relies on as well.
    EXPECT_EQ(InvariantDateText::FormatFull(At(5, 3, 1, 0, 0, 0)),
              "Tuesday, 01 March 0005 00:00:00");
}

TEST(InvariantDateText, ParsingRoundTripsEveryDayOfTheYear) {
    // A step of 25 hours moves the hour along with the day, 07:08:09 on 1 January and then
    // 08:08:09 on 2 January, so one loop passes through all twelve months and all hours of the
    // day.
    for (DateTime t = At(2024, 1, 1, 7, 8, 9); t < At(2025, 1, 1);
         t = t + TimeSpan::FromHours(25)) {
        const std::string text = InvariantDateText::FormatFull(t);
        const auto back = InvariantDateText::ParseExactFull(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, t) << text;
        // The text names no zone, so the parsed date can't claim to be UTC or local.
        EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(InvariantDateText::ParseExactFull("wednesday, 23 DECEMBER 2026 14:05:09"),
              At(2026, 12, 23, 14, 5, 9));
}

TEST(InvariantDateText, TextInAnyOtherShapeIsRefused) {
    // Mostly near misses, each off in some detail such as padding, spacing, a missing comma or
    // extra text at the end. "Thursday" is refused because the weekday must agree with the date,
    // and 23 December 2026 is a Wednesday.
    const char* refused[] = {
        "",
        "2026-12-23 14:05:09",
        "12/23/2026 14:05:09",
        "Wednesday, 23 December 2026",
        "Wednesday, 23 December 2026 14:05",
        "Wednesday, 3 December 2026 14:05:09",
        "Wednesday,  23 December 2026 14:05:09",
        "Wednesday 23 December 2026 14:05:09",
        "Wednesday, 23 Dec 2026 14:05:09",
        "Wednesday, 23 December 26 14:05:09",
        "Wednesday, 23 December 2026 2:05:09 PM",
        "Wednesday, 23 December 2026 14:05:09 ",
        "Wednesday, 23 December 2026 14:05:09Z",
        "Thursday, 23 December 2026 14:05:09",
        "Monday, 30 February 2026 14:05:09",
        "Wednesday, 23 December 2026 24:05:09",
        "Wednesday, 23 December 2026 14:60:09",
        "Mittwoch, 23 Dezember 2026 14:05:09",
        "星期三, 23 十二月 2026 14:05:09",
    };
    for (const char* text : refused) {
        std::string error;
        EXPECT_FALSE(InvariantDateText::ParseExactFull(text, &error)) << text;
        EXPECT_NE(error.find("is not a date"), std::string::npos) << text;
    }
}

}  // namespace
