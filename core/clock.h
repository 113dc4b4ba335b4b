#pragma once
// The system clock, read anew on every call, behind a seam that tests can set.

#include "core/date_time.h"

#include <cstdint>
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
    friend bool operator==(const LocalInstant&, const LocalInstant&) = default;
};

// The local reading of an instant given as seconds since 1 January 1970 UTC and microseconds
// past that second (0 to 999 999), in the system's time zone; the milliseconds are cut off,
// not rounded. The system clock is read through it.
LocalInstant LocalTimeAt(std::int64_t unixSeconds, int microseconds);

using ClockSource = std::function<LocalInstant()>;

// The system's time zone is read again before each reading of the system clock, so that a
// change of it shows at the next one. With the zone watched, it is read again only after
// ZoneMayHaveChanged(): the watch (the program's runtime) tells of every change of the zone's
// files, and a reading is spared the look at them. Unwatched is the default.
void SetZoneWatched(bool watched);
void ZoneMayHaveChanged();

// Replaces the system clock for tests; an empty function brings the system clock back.
void SetClockSource(ClockSource source);

// One reading of the clock: the installed source, or the system clock. A caller that needs
// both the date and the time of the same moment (the clock's tick) reads once and splits the
// reading, so both agree across midnight and the clock is read once.
LocalInstant ReadClock();

// A reading's date as whole days, time of day 0; throws EConvertError("Invalid argument to date
// encode") for a reading that is no valid date.
TDateTimeValue DateOf(const LocalInstant& reading);

// A reading's time of day in whole milliseconds, 0 to 86 399 999; an impossible reading (hour
// 25, a negative second) is wrapped into one day.
std::int64_t MillisecondsOfDayOf(const LocalInstant& reading);

// A reading's time of day as a fraction of a day, with no date part, wrapped as above.
TDateTimeValue TimeOfDayOf(const LocalInstant& reading);

// Today's local date as whole days, time of day 0.
TDateTimeValue Today();

// The local time of day as a fraction of a day, with no date part.
TDateTimeValue TimeOfDayNow();

} // namespace core
