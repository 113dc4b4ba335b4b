#include "core/clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace core {

// A reading as a failed comparison shows it: date and time of day, not the struct's bytes.
void PrintTo(const LocalInstant& r, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", r.year, r.month, r.day,
                  r.hour, r.minute, r.second, r.millisecond);
    *out << text;
}

} // namespace core

namespace {

// The time zone the readings are made in, for one test; the process's zone comes back after.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ"))
            before_ = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> before_;
};

struct ReadingCase {
    const char* what;
    const char* zone;
    std::int64_t unixSeconds;
    int microseconds;
    core::LocalInstant reading;
};

// Seconds since 1970 of the first instants of a few days, worked out from the day numbers of
// the proleptic Gregorian calendar (1 January 1970 is day 719 162 after 1 January of year 1).
constexpr std::int64_t SecondsPerDay = 86'400;
constexpr std::int64_t DaysFromYear1To1970 = 719'162;
constexpr std::int64_t StartOfYear1 = -DaysFromYear1To1970 * SecondsPerDay;
constexpr std::int64_t StartOf10000 = 253'402'300'800;
constexpr std::int64_t Midsummer9999 = 253'385'020'800; // 15 June 9999, 00:00 UTC
constexpr std::int64_t FirstOf1677 = -9'246'096'000;    // 1 January 1677, before 1677-09-21
constexpr std::int64_t FirstOf2263 = 9'246'182'400;     // 1 January 2263, after 2262-04-11

const ReadingCase readingCases[] = {
    {"the start of 1970", "UTC", 0, 0, {1970, 1, 1, 0, 0, 0, 0}},
    {"a second before", "UTC", -1, 999'999, {1969, 12, 31, 23, 59, 59, 999}},
    {"milliseconds are cut off", "UTC", 0, 1'999, {1970, 1, 1, 0, 0, 0, 1}},
    {"the first instant of year 1", "UTC", StartOfYear1, 0, {1, 1, 1, 0, 0, 0, 0}},
    {"the last instant of 9999", "UTC", StartOf10000 - 1, 999'999, {9999, 12, 31, 23, 59, 59, 999}},
    {"midsummer 9999 at noon",
     "UTC",
     Midsummer9999 + 12 * 3600 + 34 * 60 + 56,
     789'000,
     {9999, 6, 15, 12, 34, 56, 789}},
    {"before nanoseconds reach", "UTC", FirstOf1677, 0, {1677, 1, 1, 0, 0, 0, 0}},
    {"after nanoseconds reach", "UTC", FirstOf2263, 0, {2263, 1, 1, 0, 0, 0, 0}},
    {"three hours east", "MSK-3", Midsummer9999 + 22 * 3600, 0, {9999, 6, 16, 1, 0, 0, 0}},
    {"five hours west", "EST5", StartOfYear1 + 3600, 0, {0, 12, 31, 20, 0, 0, 0}},
    {"microseconds held to their second", "UTC", 0, 1'000'000, {1970, 1, 1, 0, 0, 0, 999}},
};

TEST(LocalTimeAt, GivesEveryInstantItsOwnReading) {
    for (const ReadingCase& c : readingCases) {
        SCOPED_TRACE(c.what);
        const TimeZone zone(c.zone);
        EXPECT_EQ(core::LocalTimeAt(c.unixSeconds, c.microseconds), c.reading);
    }
}

// A change of the time zone shows at the next reading, with nothing else told of it: each
// reading reads the zone again (tzset), as a clock tick after the system's zone was changed.
TEST(LocalTimeAt, ReadsTheZoneAgainEachTime) {
    const TimeZone utc("UTC");
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 0);
    setenv("TZ", "JST-9", 1); // no tzset here: the reading must do it
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 9);
}

// With the zone watched, a reading reads it again only once the watch has told of a change:
// the zone the readings show moves at the first reading after that, and not before.
TEST(LocalTimeAt, ReadsAWatchedZoneAgainOnlyWhenToldOfAChange) {
    const TimeZone utc("UTC");
    core::SetZoneWatched(true);
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 0); // watching starts with one reading of the zone
    setenv("TZ", "JST-9", 1);
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 0);
    core::ZoneMayHaveChanged();
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 9);
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 9);
    setenv("TZ", "EST5", 1);
    core::SetZoneWatched(false); // unwatched again: every reading reads the zone
    EXPECT_EQ(core::LocalTimeAt(0, 0).hour, 19);
}

} // namespace
