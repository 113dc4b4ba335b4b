// TimeDisplay on any double, NaN and the infinities included, and random settings.
//
// Every value shows exactly the text that the display rules give for it: round the count of
// milliseconds, drop the sign and whole days, cut the milliseconds off. A value with no count
// of milliseconds (NaN, the infinities, a finite value whose count overflows the double range)
// shows as midnight, as the display documents. Every text also has the format's shape, checked
// on its own without the rules' arithmetic.
//
// The first byte modulo 3 picks the kind of value: 0 any bit pattern; 1 a whole number of
// milliseconds over a wide range of days, either sign; 2 a value a few steps of the double
// grid away from a millisecond boundary, where rounding decides the text. The settings are
// realistic ones, or odd ones (empty designators and separators) when the second byte is odd;
// on odd settings only survival is checked.

#include "expected_time_display.h"
#include "fuzz_check.h"
#include "random_locale_settings.h"
#include "rounded_count.h"

#include "core/time_display.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::Describe;
using fuzz::DescribeValue;
using fuzz::Quoted;

constexpr double MillisecondsPerDay = static_cast<double>(fuzz::MillisecondsPerDay);
constexpr std::int64_t WidestDayCount = 1'000'000'000'000; // far past any date

// The times of day a value may show: the rounding of its count of milliseconds, and both
// neighbours where the count lies so close to a half that the product's own rounding may tip
// it. Midnight when the count is not a finite number.
std::vector<std::int64_t> CandidateTimesOfDay(double value) {
    const double count = value * MillisecondsPerDay;
    if (!std::isfinite(count)) {
        return {0};
    }
    std::vector<std::int64_t> times;
    for (const double whole : fuzz::RoundingsOf(count)) {
        // fmod is exact, so this is the time of day of the whole count even past 2^63.
        times.push_back(static_cast<std::int64_t>(std::fmod(std::fabs(whole), MillisecondsPerDay)));
    }
    return times;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int NumberOf(std::string_view digits) {
    int number = 0;
    for (const char c : digits) {
        number = number * 10 + (c - '0');
    }
    return number;
}

// The shape of the long time format, whatever the time: the designator and its space where the
// settings put them, an hour of the clock in one or two digits, two-digit minutes and seconds.
bool HasTimeShape(std::string_view text, const core::LocaleSettings& settings) {
    if (settings.twelveHourClock) {
        bool found = false;
        for (const std::string& designator : {settings.amText, settings.pmText}) {
            const std::string before = designator + " ";
            const std::string after = " " + designator;
            if (settings.designatorBefore && text.starts_with(before)) {
                text.remove_prefix(before.size());
                found = true;
                break;
            }
            if (!settings.designatorBefore && text.ends_with(after)) {
                text.remove_suffix(after.size());
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
    }
    const std::string_view separator = settings.timeSeparator;
    const std::size_t first = text.find(separator);
    if (first == std::string_view::npos) {
        return false;
    }
    const std::string_view hour = text.substr(0, first);
    const std::string_view rest = text.substr(first + separator.size());
    if (rest.size() != 4 + separator.size() || rest.substr(2, separator.size()) != separator) {
        return false;
    }
    const std::string_view minutes = rest.substr(0, 2);
    const std::string_view seconds = rest.substr(2 + separator.size());
    if (!AllDigits(hour) || hour.size() > 2 || (settings.hourLeadingZero && hour.size() != 2) ||
        (!settings.hourLeadingZero && hour.size() == 2 && hour.front() == '0') ||
        !AllDigits(minutes) || !AllDigits(seconds)) {
        return false;
    }
    const int shownHour = NumberOf(hour);
    const bool hourOnClock =
        settings.twelveHourClock ? shownHour >= 1 && shownHour <= 12 : shownHour <= 23;
    return hourOnClock && NumberOf(minutes) <= 59 && NumberOf(seconds) <= 59;
}

double ValueNearMillisecond(FuzzedDataProvider& data) {
    constexpr std::int64_t WidestCount = WidestDayCount / 1000 * fuzz::MillisecondsPerDay;
    const auto count = data.ConsumeIntegralInRange<std::int64_t>(-WidestCount, WidestCount);
    // Half a millisecond off the count, then a few steps of the grid either way.
    const double value =
        (static_cast<double>(count) + (data.ConsumeBool() ? 0.5 : 0.0)) / MillisecondsPerDay;
    return fuzz::StepAlongGrid(
        value, data.ConsumeIntegralInRange(-fuzz::WidestGridSteps, fuzz::WidestGridSteps));
}

double ValueOfKind(FuzzedDataProvider& data, int kind) {
    switch (kind) {
    case 0:
        return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    case 1: {
        const auto days =
            data.ConsumeIntegralInRange<std::int64_t>(-WidestDayCount, WidestDayCount);
        const auto milliseconds =
            data.ConsumeIntegralInRange<std::int64_t>(0, fuzz::MillisecondsPerDay - 1);
        return static_cast<double>(days) +
               (days < 0 ? -1.0 : 1.0) * static_cast<double>(milliseconds) / MillisecondsPerDay;
    }
    default:
        return ValueNearMillisecond(data);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    FuzzedDataProvider data(bytes + 2, size - 2);
    const bool odd = (bytes[1] & 1) != 0;
    const core::LocaleSettings settings =
        odd ? fuzz::OddSettings(data) : fuzz::RealisticSettings(data);
    const double value = ValueOfKind(data, bytes[0] % 3);
    const std::string shown = core::TimeDisplay(value, settings);
    if (odd) {
        return 0;
    }
    const auto detail = [&] {
        return DescribeValue(value) + " on " + Describe(settings) + " shown as " + Quoted(shown);
    };
    FUZZ_CHECK(HasTimeShape(shown, settings), detail());
    const std::vector<std::int64_t> candidates = CandidateTimesOfDay(value);
    bool matched = false;
    std::string expected;
    for (const std::int64_t timeOfDay : candidates) {
        expected = fuzz::ExpectedTimeDisplay(timeOfDay, settings);
        matched = matched || shown == expected;
    }
    FUZZ_CHECK(matched, detail() + ", expected " + Quoted(expected));
    return 0;
}
