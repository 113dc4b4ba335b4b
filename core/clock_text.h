#pragma once
// The text of the clock label.

#include "core/locale_settings.h"

#include <string>

namespace core {

// The current time of day in the long time format of the given settings; it cannot fail.
std::string ClockText(const LocaleSettings& settings);

} // namespace core
