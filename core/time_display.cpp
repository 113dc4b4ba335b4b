#include "core/time_display.h"

#include <cmath>
#include <cstdint>

namespace core {

namespace {

constexpr int HoursPerHalfDay = 12;

// The time of day of a value in whole milliseconds, 0 to 86 399 999.
//
// The value is rounded to the nearest millisecond (halves away from zero, so a negative value
// rounds exactly like its magnitude), then whole days and the sign are dropped. The rounding
// and the remainder are done on doubles: std::fmod is exact, and a double above 2^53 is a whole
// number already, so even the largest finite values get the time of day of their magnitude
// and no out-of-range conversion to an integer can happen. NaN and the infinities have no time
// of day; they show as midnight. So does a finite value whose millisecond count overflows the
// double range (beyond about 2e300 days).
std::int64_t TimeOfDayMilliseconds(TDateTimeValue value) {
    const double milliseconds = std::round(value * static_cast<double>(MillisecondsPerDay));
    if (!std::isfinite(milliseconds))
        return 0;
    const double timeOfDay =
        std::fmod(std::fabs(milliseconds), static_cast<double>(MillisecondsPerDay));
    return static_cast<std::int64_t>(timeOfDay);
}

std::string TwoDigits(std::int64_t n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

} // namespace

std::string TimeDisplay(TDateTimeValue value, const LocaleSettings& settings) {
    const std::int64_t timeOfDay = TimeOfDayMilliseconds(value);
    // Milliseconds are cut off by the integer divisions, never rounded into the seconds.
    std::int64_t hour = timeOfDay / MillisecondsPerHour;
    const std::int64_t minute = timeOfDay / MillisecondsPerMinute % 60;
    const std::int64_t second = timeOfDay / MillisecondsPerSecond % 60;

    const bool afternoon = hour >= HoursPerHalfDay;
    if (settings.twelveHourClock) {
        hour %= HoursPerHalfDay;
        if (hour == 0)
            hour = HoursPerHalfDay;
    }

    std::string text = settings.hourLeadingZero ? TwoDigits(hour) : std::to_string(hour);
    text += settings.timeSeparator + TwoDigits(minute) + settings.timeSeparator + TwoDigits(second);

    if (settings.twelveHourClock) {
        const std::string& designator = afternoon ? settings.pmText : settings.amText;
        text = settings.designatorBefore ? designator + ' ' + text : text + ' ' + designator;
    }
    return text;
}

} // namespace core
