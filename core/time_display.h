#pragma once
// A date and time value as text in the locale's long time format.

#include "core/date_time.h"
#include "core/locale_settings.h"

#include <cstdint>
#include <string>

namespace core {

// Rounds to whole milliseconds, drops whole days and the sign, cuts off the milliseconds, and
// writes hours, minutes and seconds with the locale's separator, hour form and designator.
std::string TimeDisplay(TDateTimeValue value, const LocaleSettings& settings);

// The same text for a time of day given in whole milliseconds (0 to 86 399 999).
std::string TimeOfDayText(std::int64_t millisecondsOfDay, const LocaleSettings& settings);

} // namespace core
