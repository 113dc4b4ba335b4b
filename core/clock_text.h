#pragma once
// The text of the clock label.

#include "core/clock.h"

#include <string>

namespace core {

// The current time of day in the locale's long time format; it cannot fail.
std::string ClockText();
// The same for a reading already made.
std::string ClockText(const LocalInstant& now);

} // namespace core
