/*
 * Reads the date and time from one replaceable, process-wide source and returns it as UTC ticks or
 * shifted by that source's offset to local time.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
ClockSource* g_source = nullptr;
}

int64_t SystemClockSource::UtcTicks() {
    using namespace std::chrono;
    // Nanoseconds divided by 100 are ticks, so one second gives 10,000,000.
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::UnixEpochTicks + since / 100;
}

TimeSpan SystemClockSource::UtcOffset(int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // When the conversion fails the offset is zero, and local time then equals UTC.
    if (!localtime_r(&seconds, &local)) return {};
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

ClockSource& Clock::Source() {
    // Built on first use, so it also works during static initialisation.
    static SystemClockSource system;
    return g_source ? *g_source : system;
}

ClockSource* Clock::SetSource(ClockSource* source) {
    ClockSource* previous = g_source;
    g_source = source;
    return previous;
}

DateTime Clock::UtcNow() {
    return DateTime(Source().UtcTicks(), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    return (utc + Source().UtcOffset(utc.Ticks())).WithKind(DateTimeKind::Local);
}

}  // namespace engine
