#pragma once
// The date that a step of the year spinner moves the calendar to.

#include "core/date_time.h"

#include <string>

namespace core {

// Today's parts into TodayYear, TodayMonth and TodayDay; the year text to an integer; its low
// 16 bits into TodayYear; the date of today's month and day in that year into ChosenDate,
// which is returned. A failure throws EConvertError and leaves what was already written.
TDateTimeValue ChooseDate(const std::string& yearText);

} // namespace core
