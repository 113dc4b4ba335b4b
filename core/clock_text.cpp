#include "core/clock_text.h"

#include "core/clock.h"
#include "core/time_display.h"

namespace core {

std::string ClockText() {
    return ClockText(ReadClock());
}

std::string ClockText(const LocalInstant& now) {
    return TimeDisplay(TimeOfDayOf(now));
}

} // namespace core
