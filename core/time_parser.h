#pragma once
// Text to a time of day.

#include "core/date_time.h"
#include "core/locale_settings.h"

#include <string>

namespace core {

// Reads "[designator] hours [sep minutes [sep seconds [decimal milliseconds]]] [designator]",
// spaces allowed before every element, and gives the time as a fraction of a day. Throws
// EConvertError("'<text>' is not a valid time") for anything else.
TDateTimeValue ParseTimeOfDay(const std::string& text, const LocaleSettings& settings);

} // namespace core
