#pragma once
// What the program's rounding of a value to whole milliseconds may give, for the oracles of the
// fuzz targets that turn a value into a date or a time of day, and how such a value is named
// in a report.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fuzz {

// The whole counts a count of milliseconds may round to: halves away from zero, and both
// neighbours where the count lies so close to a half that the product that made it may have
// tipped it either way.
inline std::vector<double> RoundingsOf(double count) {
    const double fraction = std::fabs(count - std::trunc(count));
    const double grid = std::fabs(std::nextafter(count, 0.0) - count);
    if (std::fabs(fraction - 0.5) <= 4 * grid) {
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
