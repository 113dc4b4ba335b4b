#include "core/convert_error.h"
#include "core/date_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace core {
// Failures show the date, not its bytes.
void PrintTo(const DateParts& parts, std::ostream* out) {
    *out << parts.year << '-' << parts.month << '-' << parts.day;
}
} // namespace core

namespace {

using core::DateParts;

// A value this far below a whole day rounds up to it: 0.4 ms, under half a millisecond.
constexpr double JustBeforeMidnight = 1.0 - 0.4 / 86'400'000.0;
// 0.6 ms before midnight stays on its own day, the last millisecond of it.
constexpr double LastMillisecond = 1.0 - 0.6 / 86'400'000.0;

constexpr double LastSplitDay = 23'242'572; // 31 December 65535

TEST(IsLeapYear, FollowsTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    for (const Case c : std::vector<Case>{{1, false},
                                          {4, true},
                                          {1900, false},
                                          {2000, true},
                                          {2023, false},
                                          {2024, true},
                                          {2100, false},
                                          {2400, true}}) {
        EXPECT_EQ(core::IsLeapYear(c.year), c.leap) << c.year;
    }
}

TEST(DaysInMonth, FebruaryFollowsLeapYearsOthersAreFixed) {
    EXPECT_EQ(core::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(core::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(core::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(core::DaysInMonth(2023, 12), 31);
    EXPECT_EQ(core::DaysInMonth(2023, 0), 0);
    EXPECT_EQ(core::DaysInMonth(2023, 13), 0);
}

// The day numbers agree with Python's datetime: (date(y, m, d) - date(1899, 12, 30)).days.
struct KnownDay {
    DateParts date;
    double dayNumber;
};

// Rows show what they hold, not their bytes, in failures and in the names of the tests.
void PrintTo(const KnownDay& k, std::ostream* out) {
    core::PrintTo(k.date, out);
    *out << " is day " << k.dayNumber;
}

class BuildKnownDay : public testing::TestWithParam<KnownDay> {};

TEST_P(BuildKnownDay, GivesTheDayNumberAndSplitsBack) {
    const KnownDay& k = GetParam();
    EXPECT_EQ(core::BuildDate(k.date.year, k.date.month, k.date.day), k.dayNumber);
    EXPECT_EQ(core::SplitDate(k.dayNumber), k.date);
}

INSTANTIATE_TEST_SUITE_P(DateOps, BuildKnownDay,
                         testing::Values(KnownDay{{1, 1, 1}, -693'593}, KnownDay{{1899, 12, 30}, 0},
                                         KnownDay{{1899, 12, 31}, 1}, KnownDay{{1900, 1, 1}, 2},
                                         KnownDay{{1900, 3, 1}, 61}, KnownDay{{2014, 1, 1}, 41'640},
                                         KnownDay{{2024, 2, 29}, 45'351},
                                         KnownDay{{2024, 3, 1}, 45'352},
                                         KnownDay{{9999, 12, 31}, 2'958'465}));

class BuildInvalid : public testing::TestWithParam<DateParts> {};

TEST_P(BuildInvalid, ThrowsTheDateEncodeError) {
    const DateParts& p = GetParam();
    try {
        core::BuildDate(p.year, p.month, p.day);
        FAIL() << p.year << '-' << p.month << '-' << p.day << " was accepted";
    } catch (const core::EConvertError& e) {
        EXPECT_STREQ(e.what(), "Invalid argument to date encode");
    }
}

INSTANTIATE_TEST_SUITE_P(DateOps, BuildInvalid,
                         testing::Values(DateParts{1900, 2, 29}, DateParts{2100, 2, 29},
                                         DateParts{2023, 2, 29}, DateParts{0, 1, 1},
                                         DateParts{10000, 1, 1}, DateParts{65535, 12, 31},
                                         DateParts{2024, 0, 1}, DateParts{2024, 13, 1},
                                         DateParts{2024, 1, 0}, DateParts{2024, 1, 32},
                                         DateParts{2024, 4, 31}));

// Every date the build accepts has the next day number after the previous date, splits back
// to itself at noon and steps the day of the week by one. Noon lies away from zero: the whole
// part is the date, also below day 0.
TEST(BuildAndSplit, AgreeOnEveryDayOfYearsOneTo9999) {
    double expected = core::BuildDate(1, 1, 1);
    int expectedWeekday = core::DayOfWeek(expected);
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= core::DaysInMonth(year, month); ++day) {
                const DateParts parts{static_cast<std::uint16_t>(year),
                                      static_cast<std::uint16_t>(month),
                                      static_cast<std::uint16_t>(day)};
                const double built = core::BuildDate(parts.year, parts.month, parts.day);
                ASSERT_EQ(built, expected) << year << '-' << month << '-' << day;
                const double noon = built < 0 ? built - 0.5 : built + 0.5;
                ASSERT_EQ(core::SplitDate(noon), parts) << built;
                ASSERT_EQ(core::DayOfWeek(built), expectedWeekday) << built;
                expected += 1;
                expectedWeekday = expectedWeekday % 7 + 1;
            }
        }
    }
}

// A row's description as a test name: its words run together, each with a capital
// ("before 1 January 1" is Before1January1), everything but letters and digits dropped.
std::string TestName(std::string_view what) {
    std::string name;
    bool wordStart = true;
    for (const char c : what) {
        const bool alphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric) {
            wordStart = true;
            continue;
        }
        name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        wordStart = false;
    }
    return name;
}

struct SplitCase {
    const char* what;
    double value;
    DateParts date;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.what;
}

class Split : public testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesTheDateOfTheRoundedValue) {
    EXPECT_EQ(core::SplitDate(GetParam().value), GetParam().date);
}

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    DateOps, Split,
    testing::Values(
        SplitCase{"time of day dropped", 45'351.75, {2024, 2, 29}},
        SplitCase{"under half a ms before midnight", 45'351 + JustBeforeMidnight, {2024, 3, 1}},
        SplitCase{"the last ms of the day", 45'351 + LastMillisecond, {2024, 2, 29}},
        SplitCase{"into day 0 from below", -0.1 / 86'400'000.0, {1899, 12, 30}},
        SplitCase{"negative: whole part is the date", -1.25, {1899, 12, 29}},
        SplitCase{"negative noon of day 0", -0.5, {1899, 12, 30}},
        SplitCase{"1 January 1", -693'593, {1, 1, 1}},
        SplitCase{"before 1 January 1", -693'594, {0, 0, 0}},
        SplitCase{"after 9999 on the same calendar", 2'958'466, {10000, 1, 1}},
        SplitCase{"last day the year part holds", LastSplitDay, {65535, 12, 31}},
        SplitCase{"past the 16-bit year", LastSplitDay + 1, {0, 0, 0}},
        SplitCase{"rounds past the 16-bit year", LastSplitDay + JustBeforeMidnight, {0, 0, 0}},
        SplitCase{"huge", 1e300, {0, 0, 0}}, SplitCase{"huge negative", -1e300, {0, 0, 0}},
        SplitCase{"largest double", std::numeric_limits<double>::max(), {0, 0, 0}},
        SplitCase{"NaN", Nan, {0, 0, 0}}, SplitCase{"infinity", Inf, {0, 0, 0}},
        SplitCase{"minus infinity", -Inf, {0, 0, 0}}),
    [](const testing::TestParamInfo<SplitCase>& row) { return TestName(row.param.what); });

TEST(DayOfWeek, NumbersTheDaysFromSunday) {
    struct Case {
        double value;
        int dayOfWeek;
    };
    for (const Case c : std::vector<Case>{
             {0, 7},                  // 30 December 1899, a Saturday
             {1, 1},                  // 31 December 1899, a Sunday
             {-1, 6},                 // 29 December 1899, a Friday
             {-693'593, 2},           // 1 January 1, a Monday
             {41'640, 4},             // 1 January 2014, a Wednesday
             {45'351, 5},             // 29 February 2024, a Thursday
             {45'351.9, 5},           // the time of day plays no part
             {JustBeforeMidnight, 1}, // rounds into 31 December 1899
             {-1.75, 6},              // the whole part is the date, as in the split
         }) {
        EXPECT_EQ(core::DayOfWeek(c.value), c.dayOfWeek) << c.value;
    }
}

TEST(DayOfWeek, IsZeroWhereTheSplitHasNoDate) {
    for (const double value : {-693'594.0, LastSplitDay + 1, 1e300, -1e300, Nan, Inf, -Inf}) {
        EXPECT_EQ(core::DayOfWeek(value), 0) << value;
    }
}

} // namespace
