#include "core/clock.h"

#include "core/convert_error.h"
#include "core/date_ops.h"

#include <chrono>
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

// The system clock in the system's time zone, down to the millisecond. The zone is read again
// each time, so a change of the system's zone shows at the next reading.
LocalInstant ReadSystemClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto wholeSeconds = floor<seconds>(now);
    const auto millis = duration_cast<milliseconds>(now - wholeSeconds).count(); // [0, 999]
    const std::time_t t = system_clock::to_time_t(wholeSeconds);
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
            static_cast<int>(millis)};
}

LocalInstant ReadClock() {
    const ClockSource& source = InstalledSource();
    return source ? source() : ReadSystemClock();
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

void SetClockSource(ClockSource source) {
    InstalledSource() = std::move(source);
}

TDateTimeValue Today() {
    const LocalInstant now = ReadClock();
    return BuildDate(DatePart(now.year), DatePart(now.month), DatePart(now.day));
}

TDateTimeValue TimeOfDayNow() {
    const LocalInstant now = ReadClock();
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
