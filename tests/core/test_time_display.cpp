/*
 * Checks the text that core::TimeDisplay writes for a time held as a fraction of a day, under
 * several locale settings. Ms and Hms turn readable times into such fractions for the table of
 * exact results. A second test takes values too large for their time of day to be foretold
 * usefully, and checks only the shape of the text.
 */
#include "core/time_display.h"

#include "sample_settings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <regex>

namespace {

using namespace samples;

using core::LocaleSettings;
using core::MillisecondsPerDay;
using core::TimeDisplay;

// Converts milliseconds to days. The argument is a double so that rows can sit a fraction of a
// millisecond off a whole second.
double Ms(double milliseconds) {
    return milliseconds / static_cast<double>(MillisecondsPerDay);
}
// Hms(13, 4, 5) is 47045 seconds, passed on as 47045000 milliseconds.
double Hms(int h, int m, int s) {
    return Ms((h * 3600.0 + m * 60.0 + s) * 1000.0);
}

struct DisplayCase {
    const char* name;
    // In days: 0.5 is noon and 9.5 / 24 is half past nine.
    double value;
    LocaleSettings settings;
    const char* text;
};

const DisplayCase displayCases[] = {
    {"half past nine", 9.5 / 24, TwentyFourHour(), "9:30:00"},
    {"five seconds", Hms(0, 0, 5), TwentyFourHour(), "0:00:05"},
    {"midnight", 0, TwentyFourHour(), "0:00:00"},
    {"last second of the day", Hms(23, 59, 59), TwentyFourHour(), "23:59:59"},
    {"leading zero", 9.5 / 24, LeadingZero(), "09:30:00"},
    {"dot separator", Hms(0, 4, 59), DotSeparator(), "0.04.59"},
    // Whole days and the sign are dropped.
    {"minus one second", -Hms(0, 0, 1), TwentyFourHour(), "0:00:01"},
    {"minus a day and a second", -1 - Hms(0, 0, 1), TwentyFourHour(), "0:00:01"},
    {"a date with a time", 45000 + 9.5 / 24, TwentyFourHour(), "9:30:00"},
    {"two and a half days", 2.5, TwentyFourHour(), "12:00:00"},
    {"minus a whole day", -1, TwentyFourHour(), "0:00:00"},
    // Rounding to milliseconds comes first, then the milliseconds are cut off.
    {"0.4 ms below a second", Ms(5000 - 0.4), TwentyFourHour(), "0:00:05"},
    {"0.6 ms below a second", Ms(5000 - 0.6), TwentyFourHour(), "0:00:04"},
    {"999 ms are cut", Ms(5999), TwentyFourHour(), "0:00:05"},
    {"999.6 ms round into the next", Ms(5999.6), TwentyFourHour(), "0:00:06"},
    {"0.4 ms below midnight", 1 - Ms(0.4), TwentyFourHour(), "0:00:00"},
    {"negative, 0.4 ms short", -Ms(5000 - 0.4), TwentyFourHour(), "0:00:05"},
    // The 12-hour clock.
    {"12h midnight", 0, AmPmAfter(), "12:00:00 AM"},
    {"12h 00:04:59", Hms(0, 4, 59), AmPmAfter(), "12:04:59 AM"},
    {"12h last morning second", Hms(11, 59, 59), AmPmAfter(), "11:59:59 AM"},
    {"12h noon", 0.5, AmPmAfter(), "12:00:00 PM"},
    {"12h 13:04:05", Hms(13, 4, 5), AmPmAfter(), "1:04:05 PM"},
    {"12h 23:59:59", Hms(23, 59, 59), AmPmAfter(), "11:59:59 PM"},
    {"12h leading zero", Hms(13, 4, 5), AmPmAfterLeadingZero(), "01:04:05 PM"},
    {"12h negative shows the magnitude", -Hms(13, 4, 5), AmPmAfter(), "1:04:05 PM"},
    {"designator before, morning", Hms(0, 4, 59), KoreanBefore(), "오전 12:04:59"},
    {"designator before, afternoon", Hms(13, 4, 5), KoreanBefore(), "오후 1:04:05"},
    // Values with no time of day, or too large for an integer count of milliseconds.
    {"NaN", std::numeric_limits<double>::quiet_NaN(), TwentyFourHour(), "0:00:00"},
    {"infinity", std::numeric_limits<double>::infinity(), TwentyFourHour(), "0:00:00"},
    {"minus infinity", -std::numeric_limits<double>::infinity(), AmPmAfter(), "12:00:00 AM"},
    // Where whole milliseconds stop being exact in a double, both sides of 2^53 ms.
    {"just below 2^53 ms", 104249991.37431702, TwentyFourHour(), "8:59:00"},
    {"2^53 ms", 104249991.37431704, TwentyFourHour(), "8:59:00"},
    {"minus, just below 2^53 ms", -104249991.37431702, TwentyFourHour(), "8:59:00"},
    {"largest double", DBL_MAX, TwentyFourHour(), "0:00:00"},
    {"2^40 days", std::ldexp(1.0, 40), TwentyFourHour(), "0:00:00"},
    {"minus 2^40 days", -std::ldexp(1.0, 40), TwentyFourHour(), "0:00:00"},
};

// The order of the steps matters. 4999.6 ms rounds to 5000 and shows second 5, while 4999.4 ms
// rounds to 4999 and is cut to second 4. Just before midnight, 86399999.6 ms rounds up to a full
// day and must wrap to 0:00:00, not show 24:00:00.
TEST(TimeDisplay, WritesTheTimeOfDay) {
    for (const DisplayCase& c : displayCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeDisplay(c.value, c.settings), c.text);
    }
}

// At 1e15 days the count of milliseconds is about 8.64e22, beyond a 64-bit integer, so a plain
// conversion to one would be undefined.
TEST(TimeDisplay, HugeValuesStillGiveATimeOfDay) {
    // regex_match needs the whole text to fit, so an hour of 24, a minus sign or a leading zero on
    // the hour fails.
    const std::regex shape("([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]");
    // DBL_MIN is the smallest positive normal double, not the most negative one, so the last two
    // values lie next to zero on either side.
    for (double value : {1e15 + 0.3, 1e19, -1e19, 1e300, -1e300, DBL_MIN, -DBL_MIN}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(std::regex_match(TimeDisplay(value, TwentyFourHour()), shape));
    }
}

} // namespace
