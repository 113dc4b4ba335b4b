#include "core/clock_text.h"

#include "core/clock.h"
#include "core/time_display.h"

#include "sample_settings.h"
#include "tests/support/scoped_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace samples;

// The clock's text is the reading it is handed in the settings it is handed, milliseconds cut
// off.
TEST(ClockText, ShowsTheReadingInTheGivenSettings) {
    const ScopedClock clock({2014, 1, 28, 13, 4, 5, 999});
    const core::LocalInstant reading = core::ReadClock();
    EXPECT_EQ(core::ClockText(reading, TwentyFourHour()), "13:04:05");
    EXPECT_EQ(core::ClockText(reading, DotSeparator()), "13.04.05");
    EXPECT_EQ(core::ClockText(reading, AmPmAfter()), "1:04:05 PM");
    EXPECT_EQ(core::ClockText(reading, KoreanBefore()), "오후 1:04:05");
}

// The text comes straight from the reading's fields, and is the text its time of day as a
// fraction of a day gives, at every second of a day and for readings no clock gives.
TEST(ClockText, IsTheTimeDisplayOfTheReadingsTimeOfDay) {
    for (int second = 0; second < 86'400; ++second) {
        const core::LocalInstant reading{
            2026, 12, 25, second / 3600, second / 60 % 60, second % 60, second % 1000};
        ASSERT_EQ(core::ClockText(reading, AmPmAfter()),
                  core::TimeDisplay(core::TimeOfDayOf(reading), AmPmAfter()))
            << second;
    }
    for (const core::LocalInstant& odd :
         {core::LocalInstant{1, 1, 1, 25, 0, 0, 0}, core::LocalInstant{1, 1, 1, 0, 0, -1, 0},
          core::LocalInstant{1, 1, 1, 0, 0, 0, 999}}) {
        EXPECT_EQ(core::ClockText(odd, TwentyFourHour()),
                  core::TimeDisplay(core::TimeOfDayOf(odd), TwentyFourHour()));
    }
}

} // namespace
