#include "core/chosen_date.h"

#include "core/clock.h"
#include "core/date_ops.h"
#include "core/int_text.h"
#include "core/today_names.h"
#include "core/unit1_state.h"

#include <cstdint>

namespace core {

TDateTimeValue ChooseDate(const std::string& yearText) {
    // Each step reads today anew, so a step after midnight uses the new month and day.
    StoreTodayParts(Today());
    const std::int32_t year = TextToInt(yearText);
    // The low 16 bits, as the year part holds them: -1 becomes 65535, which no date has.
    TodayYear = static_cast<std::uint16_t>(static_cast<std::uint32_t>(year));
    const TDateTimeValue date = BuildDate(TodayYear, TodayMonth, TodayDay);
    ChosenDate = date;
    return date;
}

} // namespace core
