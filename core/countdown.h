#pragma once
// The countdown: a tick counter on CountdownValue that never reads the clock.

#include "core/date_time.h"
#include "core/locale_settings.h"

#include <string>

namespace core {

// Parses the field's text as a time of day and only then stores it in CountdownValue.
// Throws EConvertError for a text that is no time, leaving CountdownValue as it was.
TDateTimeValue StartCountdown(const std::string& text, const LocaleSettings& settings);

// One tick: CountdownValue less one second, subtracted in extended precision and stored back
// as a double. No lower bound: past zero the value turns negative. Returns the new value.
TDateTimeValue TickCountdown();

} // namespace core
