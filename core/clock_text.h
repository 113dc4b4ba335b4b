#pragma once
// The text of the clock label.

#include "core/clock.h"
#include "core/locale_settings.h"

#include <string>

namespace core {

// The time of day of a reading of the clock in the long time format of the given settings; it
// cannot fail. The caller reads the clock once and hands the same reading to whatever else
// needs it.
std::string ClockText(const LocalInstant& reading, const LocaleSettings& settings);

} // namespace core
