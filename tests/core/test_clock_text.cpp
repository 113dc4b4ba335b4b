#include "core/clock_text.h"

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

} // namespace
