#include "core/clock.h"

#include "core/convert_error.h"
#include "core/date_ops.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <utility>

namespace core {

namespace {

// The reading that tests put in place of the system clock; empty means the system clock.
ClockSource& InstalledSource() {
    static ClockSource source;
    return source;
}

constexpr int TmFirstYear = 1900; // struct tm counts years from 1900
constexpr int TmFirstMonth = 1;   // and months from 0
constexpr long NanosecondsPerMicrosecond = 1000;
constexpr int MicrosecondsPerMillisecond = 1000;
constexpr int MicrosecondsPerSecond = 1'000'000;

// Whether a watch tells of changes of the zone, and whether one came since the zone was read.
struct ZoneState {
    bool watched = false;
    bool stale = true;
};

ZoneState& Zone() {
    static ZoneState zone;
    return zone;
}

static_assert(sizeof(std::time_t) >= 8, "the clock needs a 64-bit time_t for the years to 9999");

// The wall clock as whole seconds and microseconds since 1970 (a 64-bit time_t), in the
// system's time zone: every instant of the years 1 to 9999 has its own reading, where the
// nanosecond count of std::chrono::system_clock would end in 1677 and 2262.
LocalInstant ReadSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return LocalTimeAt(now.tv_sec, static_cast<int>(now.tv_nsec / NanosecondsPerMicrosecond));
}

// A reading's date part as a 16-bit number; a number that does not fit cannot be a valid date
// part, so it fails like any other invalid date rather than wrap into a valid one.
std::uint16_t DatePart(int value) {
    if (value < 0 || value > std::numeric_limits<std::uint16_t>::max()) {
        throw EConvertError("Invalid argument to date encode");
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

LocalInstant LocalTimeAt(std::int64_t unixSeconds, int microseconds) {
    // The clock gives 0 to 999 999; anything else is held to that second.
    microseconds = std::clamp(microseconds, 0, MicrosecondsPerSecond - 1);
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    // The zone is read again unless a watch says it is unchanged. With TZ unset, reading it
    // costs a look at /etc/localtime and its link (the file is parsed again only when it
    // changed); with TZ set, the C library keeps the zone it read first.
    ZoneState& zone = Zone();
    if (!zone.watched || zone.stale) {
        tzset();
        zone.stale = false;
    }
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) {
        // Only a time beyond the range of the C library's calendar gets here; the reading
        // then stands at the start of year 1 rather than fail every caller.
        return {};
    }
    return {local.tm_year + TmFirstYear,
            local.tm_mon + TmFirstMonth,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            microseconds / MicrosecondsPerMillisecond};
}

void SetZoneWatched(bool watched) {
    Zone() = {watched, true};
}

void ZoneMayHaveChanged() {
    Zone().stale = true;
}

void SetClockSource(ClockSource source) {
    InstalledSource() = std::move(source);
}

LocalInstant ReadClock() {
    const ClockSource& source = InstalledSource();
    return source ? source() : ReadSystemClock();
}

TDateTimeValue DateOf(const LocalInstant& now) {
    return BuildDate(DatePart(now.year), DatePart(now.month), DatePart(now.day));
}

TDateTimeValue Today() {
    return DateOf(ReadClock());
}

TDateTimeValue TimeOfDayNow() {
    return TimeOfDayOf(ReadClock());
}

std::int64_t MillisecondsOfDayOf(const LocalInstant& now) {
    // 64 bits hold the sum for any int fields. An impossible reading (hour 25, a negative
    // second) is wrapped into one day.
    std::int64_t milliseconds = now.hour * MillisecondsPerHour +
                                now.minute * MillisecondsPerMinute +
                                now.second * MillisecondsPerSecond + now.millisecond;
    milliseconds %= MillisecondsPerDay;
    if (milliseconds < 0) {
        milliseconds += MillisecondsPerDay;
    }
    return milliseconds;
}

TDateTimeValue TimeOfDayOf(const LocalInstant& now) {
    return static_cast<double>(MillisecondsOfDayOf(now)) / static_cast<double>(MillisecondsPerDay);
}

} // namespace core
