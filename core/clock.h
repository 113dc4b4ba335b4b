#pragma once
// The system clock, read anew on every call, behind a seam that tests can set.

#include "core/date_time.h"

#include <functional>

namespace core {

// A local wall-clock reading, as the system's time zone gives it.
struct LocalInstant {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

using ClockSource = std::function<LocalInstant()>;

// Replaces the system clock for tests; an empty function brings the system clock back.
void SetClockSource(ClockSource source);

// Today's local date as whole days, time of day 0.
TDateTimeValue Today();

// The local time of day as a fraction of a day, with no date part.
TDateTimeValue TimeOfDayNow();

} // namespace core
