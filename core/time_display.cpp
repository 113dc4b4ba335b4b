#include "core/time_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace core {

namespace {

constexpr int HoursPerHalfDay = 12;

// The time of day of a value in whole milliseconds, 0 to 86 399 999.
//
// The value is rounded to the nearest millisecond (halves away from zero, so a negative value
// rounds exactly like its magnitude), then whole days and the sign are dropped. Below 2^53
// milliseconds (about 104 000 days either side) the truncation and its remainder are exact,
// and integers do the rounding and the remainder: the countdown's value, each second, without
// the maths library. Beyond, both are done on doubles: std::fmod is exact, and a double above
// 2^53 is a whole number already, so even the largest finite values get the time of day of
// their magnitude and no out-of-range conversion to an integer can happen. NaN and the
// infinities have no time of day; they show as midnight. So does a finite value whose
// millisecond count overflows the double range (beyond about 2e300 days).
std::int64_t TimeOfDayMilliseconds(TDateTimeValue value) {
    constexpr double ExactBelow = 9'007'199'254'740'992.0; // 2^53
    const double scaled = value * static_cast<double>(MillisecondsPerDay);
    if (scaled > -ExactBelow && scaled < ExactBelow) {
        auto whole = static_cast<std::int64_t>(scaled); // toward zero
        const double fraction = scaled - static_cast<double>(whole);
        if (fraction >= 0.5)
            ++whole;
        else if (fraction <= -0.5)
            --whole;
        return (whole < 0 ? -whole : whole) % MillisecondsPerDay;
    }
    const double milliseconds = std::round(scaled);
    if (!std::isfinite(milliseconds))
        return 0;
    const double timeOfDay =
        std::fmod(std::fabs(milliseconds), static_cast<double>(MillisecondsPerDay));
    return static_cast<std::int64_t>(timeOfDay);
}

// The pieces of a text joined into one string with a single allocation and no growing: the
// clock joins a time's pieces every second.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces)
        length += piece.size();
    std::string text(length, '\0');
    char* end = text.data();
    for (const std::string_view piece : pieces)
        end = std::copy(piece.begin(), piece.end(), end);
    return text;
}

} // namespace

std::string TimeDisplay(TDateTimeValue value, const LocaleSettings& settings) {
    return TimeOfDayText(TimeOfDayMilliseconds(value), settings);
}

std::string TimeOfDayText(std::int64_t timeOfDay, const LocaleSettings& settings) {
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

    const char digits[] = {
        static_cast<char>('0' + hour / 10),   static_cast<char>('0' + hour % 10),
        static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10),
        static_cast<char>('0' + second / 10), static_cast<char>('0' + second % 10)};
    const bool oneHourDigit = !settings.hourLeadingZero && hour < 10;
    const std::string_view hours(digits + (oneHourDigit ? 1 : 0), oneHourDigit ? 1 : 2);
    const std::string_view minutes(digits + 2, 2), seconds(digits + 4, 2);
    const std::string_view separator = settings.timeSeparator;
    if (!settings.twelveHourClock)
        return Joined({hours, separator, minutes, separator, seconds});
    const std::string_view designator = afternoon ? settings.pmText : settings.amText;
    if (settings.designatorBefore)
        return Joined({designator, " ", hours, separator, minutes, separator, seconds});
    return Joined({hours, separator, minutes, separator, seconds, " ", designator});
}

} // namespace core
