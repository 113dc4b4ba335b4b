#pragma once
// The names of the days of the week and of the months, as the lists of the window spell them.

#include "core/date_time.h"

#include <array>
#include <optional>
#include <string_view>

namespace core {

// Sunday first: the name of day-of-week number n stands at index n - 1.
extern const std::array<std::string_view, 7> DayNames;
// January first: the name of month m stands at index m - 1.
extern const std::array<std::string_view, 12> MonthNames;

// The name for a day-of-week number 1-7 or a month number 1-12; none outside the tables.
std::optional<std::string_view> DayNameOf(int dayOfWeek);
std::optional<std::string_view> MonthNameOf(int month);

// The steps of building the window that fill the module state from today's date:
// the date parts; the day's name; the month's name. A number outside a table leaves the
// stored name as it was.
void StoreTodayParts(TDateTimeValue today);
void StoreDayName(TDateTimeValue today);
void StoreMonthName();

} // namespace core
