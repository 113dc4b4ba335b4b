#pragma once
// What the program's rounding of a value to whole milliseconds may give, for the oracles of the
// fuzz targets that turn a value into a date or a time of day; how those targets step a value
// along the double grid near a half, and how such a value is named in a report.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz {

// How many steps of the double grid the targets move a value off a half millisecond, and so how
// near a half a count must lie for both of its neighbours to be possible roundings.
inline constexpr int WidestGridSteps = 4;

// A value moved along the double grid: up for a positive number of steps, down for a negative.
inline double StepAlongGrid(double value, int steps) {
    for (int i = 0; i < std::abs(steps); ++i) {
        value = std::nextafter(value, steps > 0 ? INFINITY : -INFINITY);
    }
    return value;
}

// The whole counts a count of milliseconds may round to: halves away from zero, and both
// neighbours where the count lies so close to a half that the product that made it may have
// tipped it either way.
inline std::vector<double> RoundingsOf(double count) {
    const double fraction = std::fabs(count - std::trunc(count));
    const double grid = std::fabs(std::nextafter(count, 0.0) - count);
    if (std::fabs(fraction - 0.5) <= WidestGridSteps * grid) {
        return {std::floor(count), std::ceil(count)};
    }
    return {std::round(count)};
}

// A value to the last bit: its shortest exact decimal form and its bits.
inline std::string DescribeValue(double value) {
    char text[80];
    std::snprintf(text, sizeof text, "%.17g (bits %016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

} // namespace fuzz
