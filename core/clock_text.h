#pragma once
// The text of the clock label.

#include <string>

namespace core {

// The current time of day in the locale's long time format; it cannot fail.
std::string ClockText();

} // namespace core
