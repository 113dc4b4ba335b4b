#include "core/chosen_date.h"
#include "core/clock.h"
#include "core/convert_error.h"
#include "core/date_ops.h"
#include "core/unit1_state.h"
#include "tests/support/scoped_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr const char* DateEncodeError = "Invalid argument to date encode";

// Today stands at 29 February 2024 unless a test moves it.
class ChosenDate : public testing::Test {
protected:
    void SetUp() override { core::ResetUnit1State(); }
    void TearDown() override { core::ResetUnit1State(); }

    // The clock at the last millisecond of a day.
    static core::LocalInstant LastMomentOf(int year, int month, int day) {
        return {year, month, day, 23, 59, 59, 999};
    }
    void SetToday(int year, int month, int day) { clock_.set(LastMomentOf(year, month, day)); }

    ScopedClock clock_{LastMomentOf(2024, 2, 29)};

    // The message of the failure of a step, or "" when the step succeeded.
    static std::string FailureOf(const std::string& yearText) {
        try {
            core::ChooseDate(yearText);
        } catch (const core::EConvertError& e) {
            return e.what();
        }
        return "";
    }

    static void ExpectParts(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
        EXPECT_EQ(core::TodayYear, year);
        EXPECT_EQ(core::TodayMonth, month);
        EXPECT_EQ(core::TodayDay, day);
    }
};

TEST_F(ChosenDate, LandsOnTodaysMonthAndDayInTheYearOfTheText) {
    EXPECT_EQ(core::ChooseDate("2028"), core::BuildDate(2028, 2, 29));
    EXPECT_EQ(core::ChosenDate, core::BuildDate(2028, 2, 29));
    ExpectParts(2028, 2, 29);
    EXPECT_EQ(core::ChooseDate("2000"), core::BuildDate(2000, 2, 29));
    EXPECT_EQ(core::ChooseDate(" $7E0"), core::BuildDate(2016, 2, 29));
}

// The date fails, and the year from the text stays in TodayYear with today's month and day.
TEST_F(ChosenDate, AYearWithoutTodaysDateFailsAndKeepsTheLastChosenDate) {
    const double before = core::ChooseDate("2028");
    struct Case {
        const char* text;
        std::uint16_t storedYear;
    };
    for (const Case c : {Case{"2025", 2025}, Case{"1900", 1900}, Case{"2100", 2100}, Case{"0", 0},
                         Case{"10000", 10000}, Case{"-1", 65535}, Case{"65536", 0}}) {
        EXPECT_EQ(FailureOf(c.text), DateEncodeError) << c.text;
        ExpectParts(c.storedYear, 2, 29);
        EXPECT_EQ(core::ChosenDate, before) << c.text;
    }
    // Only the low 16 bits count: 67560 is 2024 once 65536 is taken away.
    EXPECT_EQ(core::ChooseDate("67560"), core::BuildDate(2024, 2, 29));
}

TEST_F(ChosenDate, ATextThatIsNoIntegerLeavesTodaysParts) {
    core::TodayYear = 1;
    core::TodayMonth = 1;
    core::TodayDay = 1;
    EXPECT_EQ(FailureOf("abc"), "'abc' is not a valid integer value");
    ExpectParts(2024, 2, 29);
    EXPECT_EQ(FailureOf("2015 "), "'2015 ' is not a valid integer value");
    EXPECT_EQ(core::ChosenDate, 0);
}

TEST_F(ChosenDate, StaysZeroUntilTheFirstSuccess) {
    EXPECT_EQ(core::ChosenDate, 0);
    EXPECT_NE(FailureOf("2025"), "");
    EXPECT_NE(FailureOf(""), "");
    EXPECT_EQ(core::ChosenDate, 0);
    EXPECT_EQ(FailureOf("2024"), "");
    EXPECT_EQ(core::ChosenDate, core::BuildDate(2024, 2, 29));
}

// Today is read anew at every step: a step after midnight uses the new month and day.
TEST_F(ChosenDate, EachStepReadsTodayAgain) {
    EXPECT_EQ(FailureOf("2025"), DateEncodeError);
    SetToday(2024, 3, 1);
    EXPECT_EQ(core::ChooseDate("2025"), core::BuildDate(2025, 3, 1));
    ExpectParts(2025, 3, 1);
}

// A clock reading that is no date fails like a date that does not exist, before the text is
// looked at, and leaves the state alone.
TEST_F(ChosenDate, AnImpossibleClockReadingFailsWithoutTouchingTheState) {
    core::ChooseDate("2028");
    for (const core::LocalInstant reading :
         {core::LocalInstant{2024, 13, 1}, core::LocalInstant{2024, 2, 30},
          core::LocalInstant{65536 + 2024, 2, 29}, core::LocalInstant{2024, -1, 1}}) {
        clock_.set(reading);
        EXPECT_EQ(FailureOf("2024"), DateEncodeError);
        ExpectParts(2028, 2, 29);
        EXPECT_EQ(core::ChosenDate, core::BuildDate(2028, 2, 29));
    }
}

} // namespace

namespace {

class Clock : public testing::Test {
protected:
    ScopedClock clock_;
};

TEST_F(Clock, TodayIsTheWholeDayOfTheReading) {
    clock_.set({2024, 2, 29, 23, 59, 59, 999});
    EXPECT_EQ(core::Today(), 45'351);
    clock_.set({2024, 13, 1});
    EXPECT_THROW(core::Today(), core::EConvertError);
}

TEST_F(Clock, TimeOfDayCountsMillisecondsOfTheDay) {
    struct Case {
        core::LocalInstant reading;
        std::int64_t milliseconds;
    };
    for (const Case c : {
             Case{{2024, 2, 29, 0, 0, 0, 0}, 0},
             Case{{2024, 2, 29, 12, 0, 0, 0}, 43'200'000},
             Case{{2024, 2, 29, 9, 30, 5, 250}, 34'205'250},
             Case{{2024, 2, 29, 23, 59, 59, 999}, 86'399'999},
             // Impossible readings wrap into the day rather than leave it.
             Case{{2024, 2, 29, 24, 0, 0, 1}, 1},
             Case{{2024, 2, 29, 0, 0, 0, -1}, 86'399'999},
         }) {
        clock_.set(c.reading);
        EXPECT_EQ(core::TimeOfDayNow(), static_cast<double>(c.milliseconds) / 86'400'000.0)
            << c.milliseconds;
    }
}

// With the seam emptied the system clock answers again: a plausible date and time of day.
TEST_F(Clock, AnEmptySourceBringsTheSystemClockBack) {
    clock_.set({1, 1, 1});
    ASSERT_EQ(core::Today(), core::BuildDate(1, 1, 1));
    core::SetClockSource({});
    const double today = core::Today();
    EXPECT_GT(today, core::BuildDate(2020, 1, 1));
    EXPECT_EQ(today, static_cast<double>(static_cast<std::int64_t>(today)));
    const double timeOfDay = core::TimeOfDayNow();
    EXPECT_GE(timeOfDay, 0.0);
    EXPECT_LT(timeOfDay, 1.0);
}

} // namespace
