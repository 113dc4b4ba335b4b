#include "core/clock_text.h"

#include "core/clock.h"
#include "core/time_display.h"

namespace core {

std::string ClockText(const LocaleSettings& settings) {
    return TimeDisplay(TimeOfDayNow(), settings);
}

} // namespace core
