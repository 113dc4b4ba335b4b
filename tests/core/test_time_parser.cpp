/*
 * Checks which texts core::ParseTimeOfDay accepts as a time of day, and what fraction of a day it
 * returns. The table gives each expected time in whole milliseconds or marks it as refused; Parsed
 * turns the parser's exception into an empty optional, so one loop can judge both outcomes. A
 * separate test reads the exception's message.
 */
#include "core/time_parser.h"

#include "core/convert_error.h"

#include "sample_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace samples;

using core::LocaleSettings;
using core::ParseTimeOfDay;

// Lies below the accepted results, which start at 0 for midnight, so it cannot be confused with a
// time.
constexpr std::int64_t Refused = -1;

// Counts from midnight: Ms(13, 4, 5) is ((13 * 60 + 4) * 60 + 5) * 1000 = 47045000. It does no
// range check, so a row must name a real time itself.
constexpr std::int64_t Ms(std::int64_t h, std::int64_t m, std::int64_t s = 0, std::int64_t ms = 0) {
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

struct ParseCase {
    const char* text;
    LocaleSettings settings;
    std::int64_t milliseconds; // or Refused
};

// Digits are taken while the number stays below 1000, so 9:0059 reads 59 minutes and 1000 is
// refused. The digits after the decimal separator count milliseconds, not a decimal fraction:
// 1:02:03,5 ends in 5 ms, not 500. With a designator the hour must be 1 to 12; 12 AM becomes 0, 12
// PM stays 12 and 9:30 pm becomes 21:30. AM and PM work even where the settings have designators
// of their own.
const ParseCase parseCases[] = {
    // What the masked field can yield.
    {"  :  ", TwentyFourHour(), Refused},
    {" 9:30", TwentyFourHour(), Ms(9, 30)},
    {"09:30", TwentyFourHour(), Ms(9, 30)},
    {"23:59", TwentyFourHour(), Ms(23, 59)},
    {"00:00", TwentyFourHour(), 0},
    {"24:00", TwentyFourHour(), Refused},
    {"99:59", TwentyFourHour(), Refused},
    {"12:60", TwentyFourHour(), Refused},
    {"12:99", TwentyFourHour(), Refused},
    {" 9.30", Finnish(), Ms(9, 30)},
    {" 9:30", Finnish(), Refused},
    {" 9：30", FullwidthColon(), Ms(9, 30)},
    // Spaces before every element, none elsewhere counted.
    {"9 : 30 : 15", TwentyFourHour(), Ms(9, 30, 15)},
    {"  9:30   ", TwentyFourHour(), Ms(9, 30)},
    {"9", TwentyFourHour(), Ms(9, 0)},
    {"9:5", TwentyFourHour(), Ms(9, 5)},
    {"9: 30", TwentyFourHour(), Ms(9, 30)},
    {"\t9:30", TwentyFourHour(), Refused},
    {"", TwentyFourHour(), Refused},
    {"   ", TwentyFourHour(), Refused},
    // A separator promises digits; nothing may follow the time.
    {"9:", TwentyFourHour(), Refused},
    {"9: ", TwentyFourHour(), Refused},
    {"9:30:", TwentyFourHour(), Refused},
    {"9:30:15.", TwentyFourHour(), Refused},
    {"9:30x", TwentyFourHour(), Refused},
    {"9:30 9", TwentyFourHour(), Refused},
    {"9:30:15:01", TwentyFourHour(), Refused},
    {":30", TwentyFourHour(), Refused},
    // Seconds and milliseconds; the decimal separator only after the seconds.
    {"1:02:03", TwentyFourHour(), Ms(1, 2, 3)},
    {"1:02:03.456", TwentyFourHour(), Ms(1, 2, 3, 456)},
    {"1:02:03,456", CommaDecimal(), Ms(1, 2, 3, 456)},
    {"1:02:03.456", CommaDecimal(), Refused},
    {"1:02:03,5", CommaDecimal(), Ms(1, 2, 3, 5)},
    {"1:02:03,999", CommaDecimal(), Ms(1, 2, 3, 999)},
    {"1:02:03,1000", CommaDecimal(), Refused},
    {"1:02,5", CommaDecimal(), Refused},
    {"1:02:60", TwentyFourHour(), Refused},
    {"1.02.03,004", Finnish(), Ms(1, 2, 3, 4)},
    // Numbers are read while below 1000.
    {"0001:00", TwentyFourHour(), Ms(1, 0)},
    {"000000000009:00", TwentyFourHour(), Ms(9, 0)},
    {"1000", TwentyFourHour(), Refused},
    {"10000", TwentyFourHour(), Refused},
    {"9:0059", TwentyFourHour(), Ms(9, 59)},
    // Designators, before or after, in any case.
    {"9:30 pm", TwentyFourHour(), Ms(21, 30)},
    {"9:30PM", TwentyFourHour(), Ms(21, 30)},
    {"PM 9:30", TwentyFourHour(), Ms(21, 30)},
    {"pM9", TwentyFourHour(), Ms(21, 0)},
    {"am 12:00", TwentyFourHour(), 0},
    {"12 AM", TwentyFourHour(), 0},
    {"12 PM", TwentyFourHour(), Ms(12, 0)},
    {"11:59:59 pm", TwentyFourHour(), Ms(23, 59, 59)},
    {"1 am", TwentyFourHour(), Ms(1, 0)},
    {"0:30 am", TwentyFourHour(), Refused},
    {"13:00 pm", TwentyFourHour(), Refused},
    {"am 9:30 pm", TwentyFourHour(), Refused},
    {"9:30 pm pm", TwentyFourHour(), Refused},
    {"9:30 p", TwentyFourHour(), Refused},
    {"9.30 ip.", Finnish(), Ms(21, 30)},
    {"9.30 IP.", Finnish(), Ms(21, 30)},
    {"ap. 9.30", Finnish(), Ms(9, 30)},
    {"9.30 PM", Finnish(), Ms(21, 30)},
    {"오후 1:04:05", KoreanDesignators(), Ms(13, 4, 5)},
    {"12:00 오전", KoreanDesignators(), 0},
    {"9:30 AM", KoreanDesignators(), Ms(9, 30)},
    // Case is folded in every script, not in ASCII alone.
    {"9:30 пп", UkrainianDesignators(), Ms(21, 30)},
    {"9:30 ПП", UkrainianDesignators(), Ms(21, 30)},
    {"9:30 Пп", UkrainianDesignators(), Ms(21, 30)},
    {"ДП 9:30", UkrainianDesignators(), Ms(9, 30)},
    {"9:30 пм", UkrainianDesignators(), Refused},
    {"9:30 Μ.Μ.", GreekDesignators(), Ms(21, 30)},
    {"9:30 μ.Μ.", GreekDesignators(), Ms(21, 30)},
    {"Π.Μ. 9:30", GreekDesignators(), Ms(9, 30)},
    {"9:30 ΜΜ", GreekDesignators(), Refused},
    {"9:30 \xcf", GreekDesignators(), Refused},
};

// The parsed value, or nothing when the text is refused.
std::optional<double> Parsed(const std::string& text, const LocaleSettings& settings) {
    // Only EConvertError counts as a refusal; another exception passes through and fails the test.
    // An empty optional is needed because 0.0 is a valid result, midnight.
    try {
        return ParseTimeOfDay(text, settings);
    } catch (const core::EConvertError&) {
        return std::nullopt;
    }
}

TEST(ParseTimeOfDay, FollowsTheTimeRules) {
    for (const ParseCase& c : parseCases) {
        // Quotes make leading and trailing spaces in the text visible in a failure.
        SCOPED_TRACE(std::string("'") + c.text + "'");
        const std::optional<double> value = Parsed(c.text, c.settings);
        // The message dereferences the optional, but it is evaluated only when the check fails,
        // and then a value is present. The next branch likewise keeps an empty optional away from
        // the last one. The comparison there is exact, so the parser's result must equal the whole
        // milliseconds divided by the length of a day, to the last bit.
        if (c.milliseconds == Refused)
            EXPECT_FALSE(value.has_value()) << "accepted as " << *value;
        else if (!value)
            ADD_FAILURE() << "refused";
        else
            EXPECT_EQ(*value, static_cast<double>(c.milliseconds) / 86'400'000.0);
    }
}

TEST(ParseTimeOfDay, RefusalNamesTheTextUnchanged) {
    // The leading spaces must survive into the message, and the empty text must give a bare pair
    // of quotes.
    for (const char* text : {"  :  ", " 9:3x", "오후 25:00", ""}) {
        try {
            ParseTimeOfDay(text, KoreanDesignators());
            // Unlike FAIL, this does not return, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const core::EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid time");
        }
    }
}

} // namespace
