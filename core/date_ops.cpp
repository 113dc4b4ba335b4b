#include "core/date_ops.h"
// placeholder
namespace core {
bool IsLeapYear(int) { return false; }
int DaysInMonth(int, int) { return 31; }
DateParts SplitDate(TDateTimeValue) { return {}; }
TDateTimeValue BuildDate(std::uint16_t, std::uint16_t, std::uint16_t) { return 0; }
int DayOfWeek(TDateTimeValue) { return 1; }
} // namespace core
