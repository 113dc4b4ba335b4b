#pragma once
// A date and time value as text in the locale's long time format.

#include "core/date_time.h"
#include "core/locale_settings.h"

#include <string>

namespace core {

// Rounds to whole milliseconds, drops whole days and the sign, cuts off the milliseconds, and
// writes hours, minutes and seconds with the locale's separator, hour form and designator.
std::string TimeDisplay(TDateTimeValue value, const LocaleSettings& settings);

} // namespace core
