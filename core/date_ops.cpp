#include "core/date_ops.h"

#include "core/convert_error.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace core {

namespace {

constexpr int MinBuildYear = 1;
constexpr int MaxBuildYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;

constexpr std::array<int, MonthsPerYear> CommonYearMonthLengths{31, 28, 31, 30, 31, 30,
                                                                31, 31, 30, 31, 30, 31};

// Days and dates on the proleptic Gregorian calendar by Howard Hinnant's algorithms
// days_from_civil and civil_from_days ("chrono-Compatible Low-Level Date Algorithms"), with
// their own constants. They count days from 1 January 1970 in eras of 400 years (146097 days)
// that start on 1 March, so that the leap day ends its year; 719468 is the count of 1 March of
// year 0 before 1 January 1970.
constexpr std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400; // [0, 399]
    const std::int64_t doy =
        (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1; // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;    // [0, 146096]
    return era * 146097 + doe - 719468;
}

DateParts CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;                                      // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;                          // [1, 31]
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;                           // [1, 12]
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(day)};
}

// Day zero of the program's day numbers, 30 December 1899, on the algorithms' count. It is the
// one origin: building a date subtracts it, splitting one adds it back, the weekday starts
// from it.
constexpr std::int64_t DayZero = DaysFromCivil(1899, 12, 30);

// 1 January 1970, day 0 of the algorithms' count, was a Thursday: 4 days after a Sunday.
constexpr std::int64_t WeekdayOfCountStart = 4;

// The split gives dates whose year fits the 16-bit year part: 1 January 1 to 31 December 65535.
constexpr std::int64_t FirstSplitDay = DaysFromCivil(1, 1, 1) - DayZero;
constexpr std::int64_t LastSplitDay = DaysFromCivil(65'535, 12, 31) - DayZero;

constexpr double MillisecondsPerDayD = static_cast<double>(MillisecondsPerDay);

// Floor division and remainder, so that days before the origin fall into the right week.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a % b < 0) != (b < 0)) ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// The whole days of a value after rounding it to the nearest millisecond, the whole part
// being the date also for negative values (-0.5 is noon of day 0); none when the value has no
// date the split can give, which covers NaN, the infinities and every huge magnitude.
std::optional<std::int64_t> WholeDays(TDateTimeValue value) {
    // A margin of one day on each side keeps the product well inside 64 bits and lets the
    // exact day check below decide the borders.
    if (!(value > static_cast<double>(FirstSplitDay - 1) &&
          value < static_cast<double>(LastSplitDay + 2))) {
        return std::nullopt;
    }
    const std::int64_t milliseconds = std::llround(value * MillisecondsPerDayD);
    const std::int64_t days = milliseconds / MillisecondsPerDay; // toward zero, as the date is
    if (days < FirstSplitDay || days > LastSplitDay) {
        return std::nullopt;
    }
    return days;
}

} // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    if (month < 1 || month > MonthsPerYear) {
        return 0;
    }
    constexpr int February = 2;
    if (month == February && IsLeapYear(year)) {
        return CommonYearMonthLengths[February - 1] + 1;
    }
    return CommonYearMonthLengths[static_cast<std::size_t>(month - 1)];
}

DateParts SplitDate(TDateTimeValue value) {
    const auto days = WholeDays(value);
    return days ? CivilFromDays(*days + DayZero) : DateParts{};
}

TDateTimeValue BuildDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (year < MinBuildYear || year > MaxBuildYear || month < 1 || month > MonthsPerYear ||
        day < 1 || day > DaysInMonth(year, month)) {
        throw EConvertError("Invalid argument to date encode");
    }
    return static_cast<TDateTimeValue>(DaysFromCivil(year, month, day) - DayZero);
}

int DayOfWeek(TDateTimeValue value) {
    const auto days = WholeDays(value);
    if (!days) {
        return 0; // no date, no day of the week: outside the table of day names
    }
    return static_cast<int>(FloorMod(*days + DayZero + WeekdayOfCountStart, DaysPerWeek)) + 1;
}

} // namespace core
