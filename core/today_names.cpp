#include "core/today_names.h"
// placeholder
namespace core {
const std::array<std::string_view, 7> DayNames{};
const std::array<std::string_view, 12> MonthNames{};
std::optional<std::string_view> DayNameOf(int) { return {}; }
std::optional<std::string_view> MonthNameOf(int) { return {}; }
void StoreTodayParts(TDateTimeValue) {}
void StoreDayName(TDateTimeValue) {}
void StoreMonthName() {}
} // namespace core
