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
    // The zone is read again each time, so a change of the system's zone shows at the next
    // reading. With TZ unset that is one stat of /etc/localtime (the file is read again only
    // when it changed), about a microsecond once a tick; a watch on /etc, where the zone's link
    // is replaced rather than written, would wake the program for every change there instead.
    tzset();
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

TDateTimeValue TimeOfDayOf(const LocalInstant& now) {
    // 64 bits hold the sum for any int fields. An impossible reading (hour 25, a negative
    // second) is wrapped into one day, so the time of day always lies in [0, 1).
    std::int64_t milliseconds = now.hour * MillisecondsPerHour +
                                now.minute * MillisecondsPerMinute +
                                now.second * MillisecondsPerSecond + now.millisecond;
    milliseconds %= MillisecondsPerDay;
    if (milliseconds < 0) {
        milliseconds += MillisecondsPerDay;
    }
    return static_cast<double>(milliseconds) / static_cast<double>(MillisecondsPerDay);
}

} // namespace core
