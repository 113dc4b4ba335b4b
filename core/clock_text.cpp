#include "core/clock_text.h"

#include "core/clock.h"
#include "core/time_display.h"

namespace core {

std::string ClockText(const LocalInstant& reading, const LocaleSettings& settings) {
    return TimeDisplay(TimeOfDayOf(reading), settings);
}

} // namespace core
