#include "core/countdown.h"

#include "core/convert_error.h"
#include "core/time_display.h"
#include "core/unit1_state.h"

#include "sample_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace samples;

using core::CountdownValue;
using core::LocaleSettings;
using core::StartCountdown;
using core::TickCountdown;
using core::TimeDisplay;

// The display of a whole number of seconds, worked out on integers alone.
std::string ExpectedDisplay(long long seconds) {
    const long long timeOfDay = std::llabs(seconds) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", timeOfDay / 3600, timeOfDay / 60 % 60,
                  timeOfDay % 60);
    return text;
}

class Countdown : public ::testing::Test {
protected:
    void SetUp() override { core::ResetUnit1State(); }
    void TearDown() override { core::ResetUnit1State(); }

    std::string Tick(int times = 1, const LocaleSettings& settings = TwentyFourHour()) {
        for (int i = 0; i < times; ++i)
            TickCountdown();
        return TimeDisplay(CountdownValue, settings);
    }
};

TEST_F(Countdown, StartStoresTheParsedTime) {
    EXPECT_EQ(StartCountdown(" 9:30", TwentyFourHour()), 19.0 / 48.0);
    EXPECT_EQ(CountdownValue, 19.0 / 48.0);
}

TEST_F(Countdown, RefusedTextLeavesTheValue) {
    StartCountdown("00:05", TwentyFourHour());
    Tick(7);
    const double running = CountdownValue;
    for (const char* text : {"  :  ", "24:00", "12:60"})
        EXPECT_THROW(StartCountdown(text, TwentyFourHour()), core::EConvertError);
    EXPECT_EQ(CountdownValue, running);
}

TEST_F(Countdown, FiveMinutesRunDownAndPastZero) {
    StartCountdown("00:05", TwentyFourHour());
    EXPECT_EQ(Tick(), "0:04:59");
    EXPECT_EQ(Tick(), "0:04:58");
    EXPECT_EQ(Tick(297), "0:00:01");
    EXPECT_EQ(Tick(), "0:00:00");
    EXPECT_EQ(Tick(), "0:00:01");
    EXPECT_EQ(Tick(), "0:00:02");
    EXPECT_LT(CountdownValue, 0);
}

TEST_F(Countdown, FirstTickShowsOneSecondLess) {
    StartCountdown("00:00", TwentyFourHour());
    EXPECT_EQ(Tick(), "0:00:01");
    StartCountdown("23:59", TwentyFourHour());
    EXPECT_EQ(Tick(), "23:58:59");
}

TEST_F(Countdown, TwelveHourClock) {
    StartCountdown("00:05", AmPmAfter());
    EXPECT_EQ(Tick(1, AmPmAfter()), "12:04:59 AM");
    StartCountdown("13:00", AmPmAfter());
    EXPECT_EQ(Tick(1, AmPmAfter()), "12:59:59 PM");
}

// A whole day of ticks from the largest start: every display is exact, through zero and into
// the negative values, and the day below zero wraps to midnight.
TEST_F(Countdown, StaysExactOverAWholeDay) {
    constexpr long long start = 23 * 3600 + 59 * 60;
    StartCountdown("23:59", TwentyFourHour());
    for (long long k = 1; k <= 86400; ++k) {
        const std::string shown = Tick();
        if (shown != ExpectedDisplay(start - k)) {
            FAIL() << "tick " << k << " shows " << shown << ", expected "
                   << ExpectedDisplay(start - k);
        }
    }
}

// Starts whose ticks store another double when the second is taken off in extended precision
// (the 64-bit significand of long double) than when it is taken off in double. The values were
// worked out in exact rational arithmetic, rounding to 64 significant bits and then to 53; a
// tick done in double alone would store the value in the last column.
struct PrecisionCase {
    const char* name;
    const char* start;
    int ticks;
    double stored;
    double storedInDouble;
};

const PrecisionCase precisionCases[] = {
    {"one second down to just below zero", "0:00:01", 1, -0x1.5b8p-71, 0.0},
    {"three seconds, last bit", "0:00:03", 1, 0x1.845c8a0ce5129p-16, 0x1.845c8a0ce512ap-16},
    {"Go with 00:05, two seconds left", "00:05", 298, 0x1.845c8a0ce60b3p-16, 0x1.845c8a0ce60b4p-16},
};

TEST_F(Countdown, TicksInExtendedPrecision) {
    for (const PrecisionCase& c : precisionCases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.stored, c.storedInDouble);
        StartCountdown(c.start, TwentyFourHour());
        Tick(c.ticks);
        EXPECT_EQ(CountdownValue, c.stored);
    }
}

TEST_F(Countdown, WrapsToMidnightADayBelowZero) {
    StartCountdown("00:00", TwentyFourHour());
    EXPECT_EQ(Tick(86399), "23:59:59");
    EXPECT_EQ(Tick(), "0:00:00");
    EXPECT_EQ(Tick(), "0:00:01");
}

} // namespace
