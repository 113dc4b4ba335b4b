#pragma once
// The date and time value every part of the program passes around, and its unit constants.

#include <cstdint>

namespace core {

// Days since 30 December 1899 at midnight: the whole part is the date, the fraction the time.
using TDateTimeValue = double;
// The calendar's own date has the same form.
using TDate = TDateTimeValue;

inline constexpr double HoursPerDay = 24;
inline constexpr double MinutesPerDay = HoursPerDay * 60;
inline constexpr double SecondsPerDay = MinutesPerDay * 60;
inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;
inline constexpr std::int64_t MillisecondsPerHour = 3'600'000;
inline constexpr std::int64_t MillisecondsPerMinute = 60'000;
inline constexpr std::int64_t MillisecondsPerSecond = 1'000;

inline constexpr double OneSecond = 1.0 / SecondsPerDay;

// A calendar date as three unsigned 16-bit numbers.
struct DateParts {
    std::uint16_t year = 0;
    std::uint16_t month = 0; // 1-12
    std::uint16_t day = 0;   // 1-31
    friend bool operator==(const DateParts&, const DateParts&) = default;
};

} // namespace core
