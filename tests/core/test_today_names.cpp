#include "core/date_ops.h"
#include "core/today_names.h"
#include "core/unit1_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TodayNames : public testing::Test {
protected:
    void SetUp() override { core::ResetUnit1State(); }
    void TearDown() override { core::ResetUnit1State(); }
};

// The names as the window's list and drop-down box spell them, written out again so that a
// slip in the table shows.
TEST_F(TodayNames, EveryDayOfAWeekGetsItsName) {
    struct Case {
        int day; // of January 2014, which began on a Wednesday
        const char* name;
    };
    for (const Case c :
         {Case{5, "Воскресенье"}, Case{6, "Понедельник"}, Case{7, "Вторник"}, Case{1, "Среда"},
          Case{2, "Четверг"}, Case{3, "Пятница"}, Case{4, "Суббота"}}) {
        core::StoreDayName(core::BuildDate(2014, 1, static_cast<std::uint16_t>(c.day)));
        EXPECT_EQ(core::DayName, c.name) << "January " << c.day;
    }
}

TEST_F(TodayNames, EveryMonthGetsItsName) {
    const char* const names[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                 "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    for (std::uint16_t month = 1; month <= 12; ++month) {
        core::StoreTodayParts(core::BuildDate(2024, month, 29));
        core::StoreMonthName();
        EXPECT_EQ(core::MonthName, names[month - 1]) << month;
        EXPECT_EQ(core::TodayYear, 2024);
        EXPECT_EQ(core::TodayMonth, month);
        EXPECT_EQ(core::TodayDay, 29);
    }
}

TEST_F(TodayNames, TheTablesAnswerOnlyForTheirNumbers) {
    EXPECT_EQ(core::DayNameOf(1), "Воскресенье");
    EXPECT_EQ(core::DayNameOf(7), "Суббота");
    EXPECT_EQ(core::MonthNameOf(5), "Май");
    for (const int outside : {0, 8, -1}) {
        EXPECT_FALSE(core::DayNameOf(outside).has_value()) << outside;
    }
    for (const int outside : {0, 13, -1}) {
        EXPECT_FALSE(core::MonthNameOf(outside).has_value()) << outside;
    }
}

TEST_F(TodayNames, DayZeroIsSaturdayAndTheNextDaySunday) {
    core::StoreDayName(0);
    EXPECT_EQ(core::DayName, "Суббота");
    core::StoreDayName(1);
    EXPECT_EQ(core::DayName, "Воскресенье");
}

// A value with no date gives numbers outside both tables: the names stay as they were.
TEST_F(TodayNames, ADateOutsideTheCalendarLeavesTheNamesAlone) {
    core::DayName = "Среда";
    core::MonthName = "Март";
    core::StoreTodayParts(-693'594); // the day before 1 January 1
    core::StoreDayName(-693'594);
    core::StoreMonthName();
    EXPECT_EQ(core::TodayMonth, 0);
    EXPECT_EQ(core::DayName, "Среда");
    EXPECT_EQ(core::MonthName, "Март");
}

} // namespace
