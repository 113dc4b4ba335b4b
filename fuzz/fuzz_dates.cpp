// The date operations against a calendar reckoned apart from the library's own: day numbers
// from whole years, their leap days and the month lengths, and dates found by searching years.
//
// The first byte modulo 4 picks the kind of input: 0 three 16-bit date parts for BuildDate,
// with the leap-year and month-length helpers on any numbers; 1 any double for SplitDate and
// DayOfWeek; 2 a whole day of years 1 to 9999, which must build back from its split and be
// followed by the next day of the week; 3 a value a few milliseconds or steps of the double
// grid from midnight, near the first and last days the split gives, or anywhere in between.

#include "conversion_outcome.h"
#include "expected_time_display.h"
#include "fuzz_check.h"
#include "rounded_count.h"

#include "core/date_ops.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using fuzz::DescribeValue;
using fuzz::MillisecondsPerDay;

constexpr std::int64_t DaysFromYearZeroToOrigin = 693'594; // 31 December of year 0 to day 0
constexpr int DaysPerWeek = 7;
constexpr int MaxBuildYear = 9999;
constexpr std::int64_t MaxSplitYear = 65'535; // the largest year the 16-bit part holds
// Far outside the days of the split, yet small enough that a count of milliseconds is exact.
constexpr double FarOutsideDays = 1e8;

constexpr int CommonMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool ReferenceLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int ReferenceMonthLength(std::int64_t year, std::int64_t month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && ReferenceLeapYear(year) ? 29 : CommonMonthLengths[month - 1];
}

// The day number of 31 December of the year before: whole years and their leap days.
std::int64_t DayBeforeYear(std::int64_t year) {
    const std::int64_t before = year - 1;
    return before * 365 + before / 4 - before / 100 + before / 400 - DaysFromYearZeroToOrigin;
}

std::int64_t ReferenceDayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
    std::int64_t number = DayBeforeYear(year);
    for (std::int64_t m = 1; m < month; ++m) {
        number += ReferenceMonthLength(year, m);
    }
    return number + day;
}

const std::int64_t FirstSplitDay = DayBeforeYear(1) + 1;           // 1 January 1
const std::int64_t LastSplitDay = DayBeforeYear(MaxSplitYear + 1); // 31 December 65535
const std::int64_t LastBuildDay = DayBeforeYear(MaxBuildYear + 1); // 31 December 9999

// The date of a day number, or 0, 0, 0 outside the years the split gives.
core::DateParts ReferenceDateOfDay(std::int64_t dayNumber) {
    if (dayNumber < FirstSplitDay || dayNumber > LastSplitDay) {
        return {};
    }
    std::int64_t low = 1; // the latest year that starts on or before the day
    std::int64_t high = MaxSplitYear;
    while (low < high) {
        const std::int64_t middle = (low + high + 1) / 2;
        if (DayBeforeYear(middle) < dayNumber) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    std::int64_t dayOfYear = dayNumber - DayBeforeYear(low);
    std::int64_t month = 1;
    while (dayOfYear > ReferenceMonthLength(low, month)) {
        dayOfYear -= ReferenceMonthLength(low, month);
        ++month;
    }
    return {static_cast<std::uint16_t>(low), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(dayOfYear)};
}

int ReferenceDayOfWeek(std::int64_t dayNumber) {
    if (dayNumber < FirstSplitDay || dayNumber > LastSplitDay) {
        return 0;
    }
    const std::int64_t shifted = dayNumber + DaysFromYearZeroToOrigin;
    return static_cast<int>((shifted % DaysPerWeek + DaysPerWeek) % DaysPerWeek) + 1;
}

// The whole days a value may stand for: its count of milliseconds rounded, halves away from
// zero, and both neighbours where the count lies so close to a half that the product's own
// rounding may tip it; then the whole part toward zero. None for a value far outside.
std::vector<std::int64_t> CandidateDays(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FarOutsideDays) {
        return {};
    }
    const double count = value * static_cast<double>(MillisecondsPerDay);
    std::vector<std::int64_t> days;
    for (const double whole : fuzz::RoundingsOf(count)) {
        days.push_back(static_cast<std::int64_t>(whole) / MillisecondsPerDay);
    }
    return days;
}

std::string Describe(const core::DateParts& parts) {
    return std::to_string(parts.year) + "-" + std::to_string(parts.month) + "-" +
           std::to_string(parts.day);
}

void CheckBuild(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    const core::DateParts parts{year, month, day};
    const bool valid =
        year >= 1 && year <= MaxBuildYear && day >= 1 && day <= ReferenceMonthLength(year, month);
    const auto built = fuzz::Attempt([&] { return core::BuildDate(year, month, day); });
    if (!valid) {
        FUZZ_CHECK(!built.value, "BuildDate(" + Describe(parts) + ") gave " +
                                     DescribeValue(built.value.value_or(0)));
        FUZZ_CHECK(built.error == "Invalid argument to date encode",
                   "BuildDate(" + Describe(parts) + ") refused with " + fuzz::Quoted(built.error));
        return;
    }
    FUZZ_CHECK(built.value,
               "BuildDate(" + Describe(parts) + ") refused with " + fuzz::Quoted(built.error));
    const double value = *built.value;
    const std::int64_t expected = ReferenceDayNumber(year, month, day);
    FUZZ_CHECK(value == static_cast<double>(expected),
               "BuildDate(" + Describe(parts) + ") gave " + DescribeValue(value) +
                   ", expected day " + std::to_string(expected));
    const core::DateParts split = core::SplitDate(value);
    FUZZ_CHECK(split == parts,
               "SplitDate(BuildDate(" + Describe(parts) + ")) gave " + Describe(split));
    FUZZ_CHECK(core::DayOfWeek(value) == ReferenceDayOfWeek(expected),
               "DayOfWeek(BuildDate(" + Describe(parts) + ")) gave " +
                   std::to_string(core::DayOfWeek(value)));
}

void CheckHelpers(int year, int month) {
    const bool leap = core::IsLeapYear(year);
    FUZZ_CHECK(leap == ReferenceLeapYear(year), "IsLeapYear(" + std::to_string(year) + ")");
    const int length = core::DaysInMonth(year, month);
    FUZZ_CHECK(length == ReferenceMonthLength(year, month), "DaysInMonth(" + std::to_string(year) +
                                                                ", " + std::to_string(month) +
                                                                ") gave " + std::to_string(length));
}

void CheckSplit(double value) {
    const core::DateParts split = core::SplitDate(value);
    const int dayOfWeek = core::DayOfWeek(value);
    std::vector<std::int64_t> candidates = CandidateDays(value);
    if (candidates.empty()) {
        candidates.push_back(FirstSplitDay - 1); // no date: 0, 0, 0 and day of the week 0
    }
    bool matched = false;
    std::string expected;
    for (const std::int64_t day : candidates) {
        const core::DateParts parts = ReferenceDateOfDay(day);
        expected += " " + Describe(parts) + "/" + std::to_string(ReferenceDayOfWeek(day));
        matched = matched || (split == parts && dayOfWeek == ReferenceDayOfWeek(day));
    }
    FUZZ_CHECK(matched, "SplitDate/DayOfWeek(" + DescribeValue(value) + ") gave " +
                            Describe(split) + "/" + std::to_string(dayOfWeek) + ", expected" +
                            expected);
}

void CheckWholeDay(std::int64_t day) {
    const double value = static_cast<double>(day);
    CheckSplit(value);
    const core::DateParts split = core::SplitDate(value);
    const auto built =
        fuzz::Attempt([&] { return core::BuildDate(split.year, split.month, split.day); });
    FUZZ_CHECK(built.value == value, "BuildDate(SplitDate(" + std::to_string(day) + ")) from " +
                                         Describe(split) + " gave " +
                                         DescribeValue(built.value.value_or(-1e300)) + " " +
                                         fuzz::Quoted(built.error));
    if (day < LastBuildDay) {
        const int today = core::DayOfWeek(value);
        const int tomorrow = core::DayOfWeek(value + 1);
        FUZZ_CHECK(tomorrow == today % DaysPerWeek + 1,
                   "DayOfWeek of day " + std::to_string(day) + " is " + std::to_string(today) +
                       ", of the next " + std::to_string(tomorrow));
    }
}

double ValueNearMidnight(FuzzedDataProvider& data) {
    std::int64_t day = 0;
    switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0:
        day = FirstSplitDay + data.ConsumeIntegralInRange(-2, 2);
        break;
    case 1:
        day = LastSplitDay + data.ConsumeIntegralInRange(-2, 2);
        break;
    default:
        day = data.ConsumeIntegralInRange(FirstSplitDay - 2, LastSplitDay + 2);
        break;
    }
    const auto offset = data.ConsumeIntegralInRange<std::int64_t>(-3, 3);
    const double value = (static_cast<double>(day * MillisecondsPerDay + offset) +
                          (data.ConsumeBool() ? 0.5 : 0.0)) /
                         static_cast<double>(MillisecondsPerDay);
    return fuzz::StepAlongGrid(
        value, data.ConsumeIntegralInRange(-fuzz::WidestGridSteps, fuzz::WidestGridSteps));
}

// Date parts mostly near the valid ones, so that both sides of every limit are common.
std::uint16_t PartNear(FuzzedDataProvider& data, std::uint16_t limit) {
    return data.ConsumeBool() ? data.ConsumeIntegral<std::uint16_t>()
                              : data.ConsumeIntegralInRange<std::uint16_t>(0, limit + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    FuzzedDataProvider data(bytes + 1, size - 1);
    switch (bytes[0] % 4) {
    case 0: {
        const std::uint16_t year = PartNear(data, MaxBuildYear);
        const std::uint16_t month = PartNear(data, 12);
        const std::uint16_t day = PartNear(data, 31);
        CheckBuild(year, month, day);
        CheckHelpers(data.ConsumeIntegral<int>(), data.ConsumeIntegralInRange(-1, 14));
        break;
    }
    case 1:
        CheckSplit(std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>()));
        break;
    case 2:
        CheckWholeDay(data.ConsumeIntegralInRange(FirstSplitDay, LastBuildDay));
        break;
    default:
        CheckSplit(ValueNearMidnight(data));
        break;
    }
    return 0;
}
