#pragma once
// Calendar arithmetic on the proleptic Gregorian calendar, years 1 to 9999.

#include "core/date_time.h"

namespace core {

// February has 29 days in a year divisible by 4 and either not by 100 or by 400.
bool IsLeapYear(int year);
// The length of a month 1-12 of the year; 0 for any other month number.
int DaysInMonth(int year, int month);

// The date of a value, after rounding it to the nearest millisecond (halves away from zero);
// the time of day is ignored. The whole part is the date for negative values too, so -0.25
// is day 0 and -1.5 day -1. A value before 1 January of year 1, after 31 December 65535 (the
// last year the 16-bit part holds) or not a finite number gives 0, 0, 0.
DateParts SplitDate(TDateTimeValue value);

// The whole number of days of a date. Throws EConvertError("Invalid argument to date encode")
// unless 1 <= year <= 9999, 1 <= month <= 12 and the day exists in that month.
TDateTimeValue BuildDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);

// 1 = Sunday, 2 = Monday ... 7 = Saturday, for the day of the value as SplitDate sees it;
// 0, a number outside every table, for a value that SplitDate gives 0, 0, 0.
int DayOfWeek(TDateTimeValue value);

} // namespace core
