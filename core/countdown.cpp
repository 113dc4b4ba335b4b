#include "core/countdown.h"

#include "core/time_parser.h"
#include "core/unit1_state.h"

namespace core {

TDateTimeValue StartCountdown(const std::string& text, const LocaleSettings& settings) {
    // Parsed first: a refused text throws before CountdownValue is touched.
    const TDateTimeValue value = ParseTimeOfDay(text, settings);
    CountdownValue = value;
    return CountdownValue;
}

TDateTimeValue TickCountdown() {
    // The one second is taken off in extended precision, then rounded back to a double once;
    // over a whole day of ticks the error stays far below half a millisecond.
    constexpr long double OneSecondExtended = 1.0L / 86400.0L;
    CountdownValue =
        static_cast<TDateTimeValue>(static_cast<long double>(CountdownValue) - OneSecondExtended);
    return CountdownValue;
}

} // namespace core
