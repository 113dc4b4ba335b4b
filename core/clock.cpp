#include "core/clock.h"
// placeholder
namespace core {
void SetClockSource(ClockSource) {}
TDateTimeValue Today() { return 0; }
TDateTimeValue TimeOfDayNow() { return 0; }
} // namespace core
