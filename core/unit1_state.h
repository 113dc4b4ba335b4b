#pragma once
// The module state of the window's module: plain variables, zero at start, alive until exit.

#include "core/date_time.h"

#include <cstdint>
#include <string>

namespace core {

extern std::uint16_t TodayYear;
extern std::uint16_t TodayMonth;
extern std::uint16_t TodayDay;
extern std::string DayName;   // UTF-8, like every text of the program
extern std::string MonthName; // UTF-8
extern TDateTimeValue CountdownValue;
extern TDateTimeValue ChosenDate;

// Back to the state at start, for tests that run the window more than once in a process.
void ResetUnit1State();

} // namespace core
