#include "core/date_ops.h"

#include "core/convert_error.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace core {

namespace {

// Day numbers count from 30 December 1899 (day 0); the day-number formula counts from
// 31 December of year 0 and subtracts this many days to move to that origin.
constexpr std::int64_t DaysFromYearZeroToOrigin = 693'594;

constexpr int MinBuildYear = 1;
constexpr int MaxBuildYear = 9999;
constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;

constexpr std::array<int, MonthsPerYear> CommonYearMonthLengths{31, 28, 31, 30, 31, 30,
                                                                31, 31, 30, 31, 30, 31};

// The Gregorian cycle: an era of 400 years is 146097 days, a century (but the era's last)
// 36524 and a four-year group (but the century's last) 1461.
constexpr std::int64_t DaysPerEra = 146'097;
constexpr std::int64_t YearsPerEra = 400;
constexpr std::int64_t DaysPerCentury = 36'524;
constexpr std::int64_t DaysPerFourYears = 1'461;
constexpr std::int64_t DaysPerCommonYear = 365;

// The civil-from-days arithmetic counts from 1 March of year 0, so that the leap day ends its
// year: day 0 of the program, 30 December 1899, is this many days after that start.
constexpr std::int64_t DaysFromMarchOfYearZeroToOrigin = 693'899;
// From March, months alternate 31 and 30 days in groups of five months of 153 days.
constexpr std::int64_t MonthsPerGroup = 5;
constexpr std::int64_t DaysPerMonthGroup = 153;
constexpr std::int64_t MonthsMarchToDecember = 10;
constexpr std::int64_t March = 3;

// The split gives dates whose year fits the 16-bit year part: 1 January 1 to 31 December
// 65535, the day before 1 January 65536 by the same formula (its +1 and -1 cancel).
constexpr std::int64_t FirstSplitDay = 1 - DaysFromYearZeroToOrigin; // 1 January 1
constexpr std::int64_t MaxSplitYear = 65'535;
constexpr std::int64_t LastSplitDay = MaxSplitYear * DaysPerCommonYear + MaxSplitYear / 4 -
                                      MaxSplitYear / 100 + MaxSplitYear / 400 -
                                      DaysFromYearZeroToOrigin;

// Day 0, 30 December 1899, was a Saturday: the formula adds the days back to year 0.
constexpr std::int64_t DayOfWeekOffset = DaysFromYearZeroToOrigin;

constexpr double MillisecondsPerDayD = static_cast<double>(MillisecondsPerDay);

// Floor division and remainder, so that days before the origin fall into the right cycle.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a % b < 0) != (b < 0)) ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// The day's number within its year, 1 January counting 1; the parts must be valid.
int DayOfYear(int year, int month, int day) {
    int before = 0;
    for (int m = 1; m < month; ++m) {
        before += DaysInMonth(year, m);
    }
    return before + day;
}

// The day number of a valid date: whole years before it, their leap days, its day in the year.
std::int64_t DayNumber(int year, int month, int day) {
    const std::int64_t y = year - 1;
    return y * DaysPerCommonYear + y / 4 - y / 100 + y / 400 + DayOfYear(year, month, day) -
           DaysFromYearZeroToOrigin;
}

// The date of a day number (civil from days): eras of 400 years starting on 1 March.
DateParts CivilFromDays(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + DaysFromMarchOfYearZeroToOrigin;
    const std::int64_t era = FloorDiv(z, DaysPerEra);
    const std::int64_t dayOfEra = z - era * DaysPerEra; // [0, 146096]
    // Take out the leap days before this day of the era, then count whole years of 365.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / (DaysPerFourYears - 1) +
                                    dayOfEra / DaysPerCentury - dayOfEra / (DaysPerEra - 1)) /
                                   DaysPerCommonYear; // [0, 399]
    const std::int64_t dayOfYear =
        dayOfEra - (DaysPerCommonYear * yearOfEra + yearOfEra / 4 - yearOfEra / 100); // [0, 365]
    const std::int64_t monthFromMarch =
        (MonthsPerGroup * dayOfYear + 2) / DaysPerMonthGroup; // [0, 11]
    const std::int64_t day =
        dayOfYear - (DaysPerMonthGroup * monthFromMarch + 2) / MonthsPerGroup + 1; // [1, 31]
    const std::int64_t month = monthFromMarch < MonthsMarchToDecember
                                   ? monthFromMarch + March
                                   : monthFromMarch - MonthsMarchToDecember + 1; // [1, 12]
    // January and February belong to the March-based year before.
    const std::int64_t year = era * YearsPerEra + yearOfEra + (month < March ? 1 : 0);
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(day)};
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
    return days ? CivilFromDays(*days) : DateParts{};
}

TDateTimeValue BuildDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    if (year < MinBuildYear || year > MaxBuildYear || month < 1 || month > MonthsPerYear ||
        day < 1 || day > DaysInMonth(year, month)) {
        throw EConvertError("Invalid argument to date encode");
    }
    return static_cast<TDateTimeValue>(DayNumber(year, month, day));
}

int DayOfWeek(TDateTimeValue value) {
    const auto days = WholeDays(value);
    if (!days) {
        return 0; // no date, no day of the week: outside the table of day names
    }
    return static_cast<int>(FloorMod(*days + DayOfWeekOffset, DaysPerWeek)) + 1;
}

} // namespace core
