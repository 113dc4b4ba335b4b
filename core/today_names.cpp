/*
 * Turns today's date into stored date parts and names. Both name lookups go through one
 * bounds-checked helper over fixed tables. The day's name is worked out from the date passed in,
 * but the month's name comes from the stored month, so the parts must be stored first.
 */
#include "core/today_names.h"

#include "core/date_ops.h"
#include "core/unit1_state.h"

#include <cstddef>

namespace core {

const std::array<std::string_view, 7> DayNames{
    "Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота",
};

const std::array<std::string_view, 12> MonthNames{
    "Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
    "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь",
};

namespace {

// The entry for a number counted from 1, or none when the number lies outside the table.
template <std::size_t N>
std::optional<std::string_view> NameAt(const std::array<std::string_view, N>& table, int number) {
    // Zero needs the first test: cast to size_t it would pass the second and then index before the
    // table.
    if (number < 1 || static_cast<std::size_t>(number) > N) {
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(number - 1)];
}

} // namespace

std::optional<std::string_view> DayNameOf(int dayOfWeek) {
    return NameAt(DayNames, dayOfWeek);
}

std::optional<std::string_view> MonthNameOf(int month) {
    return NameAt(MonthNames, month);
}

void StoreTodayParts(TDateTimeValue today) {
    const DateParts parts = SplitDate(today);
    TodayYear = parts.year;
    TodayMonth = parts.month;
    TodayDay = parts.day;
}

void StoreDayName(TDateTimeValue today) {
    if (const auto name = DayNameOf(DayOfWeek(today))) {
        DayName = *name;
    }
}

// While TodayMonth is still 0 the lookup finds nothing; month 5 reads index 4, "Май".
void StoreMonthName() {
    if (const auto name = MonthNameOf(TodayMonth)) {
        MonthName = *name;
    }
}

} // namespace core
