#include "core/clock_text.h"

#include "core/clock.h"
#include "core/time_display.h"

namespace core {

std::string ClockText(const LocalInstant& reading, const LocaleSettings& settings) {
    // Straight from the reading's fields: the same text as its time of day as a fraction of a
    // day would give, without the round trip through a double.
    return TimeOfDayText(MillisecondsOfDayOf(reading), settings);
}

} // namespace core
