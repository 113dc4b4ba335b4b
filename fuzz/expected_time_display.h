#pragma once
// The long time format of a time of day, written from the display rules alone: designator and
// space placement, the hour on the 24- or 12-hour clock, two-digit minutes and seconds.

#include "core/locale_settings.h"

#include <cstdint>
#include <string>

namespace fuzz {

inline constexpr std::int64_t MillisecondsPerHour = 3'600'000;
inline constexpr std::int64_t MillisecondsPerMinute = 60'000;
inline constexpr std::int64_t MillisecondsPerSecond = 1'000;
inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;

inline std::string TwoDigits(std::int64_t value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

// The time of day in whole milliseconds, 0 to one day less a millisecond.
inline std::string ExpectedTimeDisplay(std::int64_t timeOfDay,
                                       const core::LocaleSettings& settings) {
    const std::int64_t hours = timeOfDay / MillisecondsPerHour;
    const std::int64_t minutes = timeOfDay / MillisecondsPerMinute % 60;
    const std::int64_t seconds = timeOfDay / MillisecondsPerSecond % 60;
    std::int64_t shownHour = hours;
    if (settings.twelveHourClock) {
        shownHour = hours % 12 == 0 ? 12 : hours % 12;
    }
    const std::string time =
        (settings.hourLeadingZero ? TwoDigits(shownHour) : std::to_string(shownHour)) +
        settings.timeSeparator + TwoDigits(minutes) + settings.timeSeparator + TwoDigits(seconds);
    if (!settings.twelveHourClock) {
        return time;
    }
    const std::string& designator = hours < 12 ? settings.amText : settings.pmText;
    return settings.designatorBefore ? designator + " " + time : time + " " + designator;
}

} // namespace fuzz
