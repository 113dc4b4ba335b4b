/*
 * Defines the shared date and name variables, with one reset returning each to its initial zero or
 * empty value.
 */
#include "core/unit1_state.h"

namespace core {

std::uint16_t TodayYear = 0;
std::uint16_t TodayMonth = 0;
std::uint16_t TodayDay = 0;
std::string DayName;
std::string MonthName;
TDateTimeValue CountdownValue = 0;
TDateTimeValue ChosenDate = 0;

void ResetUnit1State() {
    TodayYear = TodayMonth = TodayDay = 0;
    DayName.clear();
    MonthName.clear();
    CountdownValue = 0;
    ChosenDate = 0;
}

} // namespace core
