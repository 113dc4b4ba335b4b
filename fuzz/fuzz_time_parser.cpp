// ParseTimeOfDay on random settings and texts.
//
// Every outcome is a value in [0, 1) that is a whole number of milliseconds, or a conversion
// error whose message is "'<text>' is not a valid time". On realistic settings the outcome
// does not change when spaces are put around the text or the case of its ASCII letters is
// changed, and a parsed value shown by TimeDisplay reads back as its whole seconds.
//
// The first byte modulo 5 picks the kind of input: 0 the rest of the bytes as the text, on
// realistic settings; 1 the same on odd settings (empty, overlapping designators, odd
// separators); 2 a text of pieces (digit runs, separators, designators, spaces, stray bytes);
// 3 a valid time written with random spaces, leading zeros and designator forms, whose value
// is known; 4 such a time with one defect that makes it invalid. Settings are taken from the
// end of the input, the text from its front.

#include "conversion_outcome.h"
#include "expected_time_display.h"
#include "fuzz_check.h"
#include "random_locale_settings.h"

#include "core/time_display.h"
#include "core/time_parser.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzz::Describe;
using fuzz::Quoted;

struct TimeText {
    std::string text;
    std::int64_t milliseconds = 0; // the time of day the text stands for, when it is valid
};

std::string DescribeOutcome(const std::string& text, const core::LocaleSettings& settings,
                            const fuzz::Outcome<double>& outcome) {
    char value[64] = "";
    if (outcome.value) {
        std::snprintf(value, sizeof value, "%.17g", *outcome.value);
    }
    return "text " + Quoted(text) + " on " + Describe(settings) + " gave " +
           (outcome.value ? std::string(value) : "the error " + Quoted(outcome.error));
}

fuzz::Outcome<double> Parse(const std::string& text, const core::LocaleSettings& settings) {
    return fuzz::Attempt([&] { return core::ParseTimeOfDay(text, settings); });
}

double ValueOf(std::int64_t milliseconds) {
    return static_cast<double>(milliseconds) / static_cast<double>(fuzz::MillisecondsPerDay);
}

std::string FlipAsciiCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The properties of every outcome, whatever the text and the settings.
fuzz::Outcome<double> CheckOutcome(const std::string& text, const core::LocaleSettings& settings) {
    const auto outcome = Parse(text, settings);
    if (!outcome.value) {
        FUZZ_CHECK(outcome.error == fuzz::AsCarried("'" + text + "' is not a valid time"),
                   DescribeOutcome(text, settings, outcome));
        return outcome;
    }
    const double value = *outcome.value;
    FUZZ_CHECK(value >= 0 && value < 1, DescribeOutcome(text, settings, outcome));
    const double milliseconds = std::round(value * static_cast<double>(fuzz::MillisecondsPerDay));
    FUZZ_CHECK(ValueOf(static_cast<std::int64_t>(milliseconds)) == value,
               DescribeOutcome(text, settings, outcome) + ": not a whole millisecond");
    return outcome;
}

// What holds on settings that give every text one reading.
void CheckRealistic(const std::string& text, const core::LocaleSettings& settings) {
    const auto outcome = CheckOutcome(text, settings);
    for (const std::string& variant : {" " + text + "  ", FlipAsciiCase(text)}) {
        const auto other = CheckOutcome(variant, settings);
        FUZZ_CHECK(other.value == outcome.value, DescribeOutcome(variant, settings, other) +
                                                     ", while " +
                                                     DescribeOutcome(text, settings, outcome));
    }
    if (!outcome.value) {
        return;
    }
    // The display cuts the milliseconds off and parses back as the whole seconds.
    const auto milliseconds =
        std::llround(*outcome.value * static_cast<double>(fuzz::MillisecondsPerDay));
    const std::int64_t wholeSeconds = milliseconds - milliseconds % fuzz::MillisecondsPerSecond;
    const std::string shown = core::TimeDisplay(*outcome.value, settings);
    FUZZ_CHECK(shown == fuzz::ExpectedTimeDisplay(milliseconds, settings),
               DescribeOutcome(text, settings, outcome) + ", shown as " + Quoted(shown));
    const auto back = CheckOutcome(shown, settings);
    FUZZ_CHECK(back.value == ValueOf(wholeSeconds), DescribeOutcome(shown, settings, back) +
                                                        " after " +
                                                        DescribeOutcome(text, settings, outcome));
}

std::string Spaces(FuzzedDataProvider& data) {
    return std::string(data.ConsumeIntegralInRange<std::size_t>(0, 2), ' ');
}

std::string Padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

std::string PaddedAtRandom(FuzzedDataProvider& data, int value, std::size_t widest) {
    const std::size_t natural = std::to_string(value).size();
    return Padded(value, data.ConsumeIntegralInRange(natural, std::max(natural, widest)));
}

// A designator as the parser must take it: the locale's text or the fixed "AM" and "PM", its
// ASCII letters in any case.
std::string DesignatorText(FuzzedDataProvider& data, const core::LocaleSettings& settings,
                           bool afternoon) {
    std::string text = data.ConsumeBool() ? (afternoon ? settings.pmText : settings.amText)
                                          : (afternoon ? "PM" : "AM");
    for (char& c : text) {
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && data.ConsumeBool()) {
            c = static_cast<char>(c ^ 0x20);
        }
    }
    return text;
}

enum class Defect {
    None,
    HourOutOfRange,
    MinuteOutOfRange,
    SecondOutOfRange,
    MillisecondOutOfRange,
    DanglingTimeSeparator,
    DanglingDecimalSeparator,
    TwoDesignators,
    TrailingJunk,
    NoHours,
};

enum class Place { None, Before, After };

// "[designator] hours [sep minutes [sep seconds [decimal milliseconds]]] [designator]" with
// spaces before every element; the defect, if any, is the only thing wrong with it. Hours have
// at most four digits and minutes and seconds at most two. Milliseconds have one to three
// digits that count whole milliseconds, as the parser documents (",5" is 5 ms, not 500).
TimeText BuildTimeText(FuzzedDataProvider& data, const core::LocaleSettings& settings,
                       Defect defect) {
    const auto place = static_cast<Place>(data.ConsumeIntegralInRange(0, 2));
    const bool designated = place != Place::None || defect == Defect::TwoDesignators;
    const bool afternoon = data.ConsumeBool();
    int hours = data.ConsumeIntegralInRange(0, 23);
    int shownHour = hours;
    if (designated) {
        shownHour = data.ConsumeIntegralInRange(1, 12);
        hours = shownHour % 12 + (afternoon ? 12 : 0);
    }
    if (defect == Defect::HourOutOfRange) {
        shownHour = designated ? (data.ConsumeBool() ? 0 : data.ConsumeIntegralInRange(13, 99))
                               : data.ConsumeIntegralInRange(24, 99);
    }
    // 0 hours only, 1 with minutes, 2 with seconds, 3 with milliseconds.
    int depth = data.ConsumeIntegralInRange(0, 3);
    if (defect == Defect::MinuteOutOfRange) {
        depth = std::max(depth, 1);
    } else if (defect == Defect::SecondOutOfRange) {
        depth = std::max(depth, 2);
    } else if (defect == Defect::MillisecondOutOfRange) {
        depth = 3;
    } else if (defect == Defect::DanglingTimeSeparator) {
        depth = std::min(depth, 2);
    } else if (defect == Defect::DanglingDecimalSeparator) {
        depth = 2;
    }
    const int minutes = defect == Defect::MinuteOutOfRange ? data.ConsumeIntegralInRange(60, 99)
                                                           : data.ConsumeIntegralInRange(0, 59);
    const int seconds = defect == Defect::SecondOutOfRange ? data.ConsumeIntegralInRange(60, 99)
                                                           : data.ConsumeIntegralInRange(0, 59);
    const int milliseconds = defect == Defect::MillisecondOutOfRange
                                 ? data.ConsumeIntegralInRange(1000, 9999)
                                 : data.ConsumeIntegralInRange(0, 999);

    TimeText result;
    std::string& text = result.text;
    text += Spaces(data);
    if (place == Place::Before || defect == Defect::TwoDesignators) {
        text += DesignatorText(data, settings, afternoon) + Spaces(data);
    }
    if (defect != Defect::NoHours) {
        text += PaddedAtRandom(data, shownHour, 4);
    }
    if (depth >= 1) {
        text +=
            Spaces(data) + settings.timeSeparator + Spaces(data) + PaddedAtRandom(data, minutes, 2);
    }
    if (depth >= 2) {
        text +=
            Spaces(data) + settings.timeSeparator + Spaces(data) + PaddedAtRandom(data, seconds, 2);
    }
    if (depth >= 3) {
        text += Spaces(data) + settings.decimalSeparator + Spaces(data) +
                PaddedAtRandom(data, milliseconds, 3);
    }
    if (defect == Defect::DanglingTimeSeparator) {
        text += Spaces(data) + settings.timeSeparator;
    } else if (defect == Defect::DanglingDecimalSeparator) {
        text += Spaces(data) + settings.decimalSeparator;
    }
    if (place == Place::After || (defect == Defect::TwoDesignators && place != Place::Before)) {
        text += Spaces(data) + DesignatorText(data, settings, afternoon);
    } else if (defect == Defect::TwoDesignators) {
        text += Spaces(data) + DesignatorText(data, settings, data.ConsumeBool());
    }
    text += Spaces(data);
    if (defect == Defect::TrailingJunk) {
        static constexpr std::string_view Junk[] = {"x", "#", "*", "/", "é", "\t", "a"};
        text += data.PickValueInArray(Junk);
        text += Spaces(data);
    }
    result.milliseconds =
        ((static_cast<std::int64_t>(hours) * 60 + (depth >= 1 ? minutes : 0)) * 60 +
         (depth >= 2 ? seconds : 0)) *
            fuzz::MillisecondsPerSecond +
        (depth >= 3 ? milliseconds : 0);
    return result;
}

void CheckValidTime(FuzzedDataProvider& data) {
    const core::LocaleSettings settings = fuzz::RealisticSettings(data);
    const TimeText time = BuildTimeText(data, settings, Defect::None);
    const auto outcome = Parse(time.text, settings);
    FUZZ_CHECK(outcome.value == ValueOf(time.milliseconds),
               DescribeOutcome(time.text, settings, outcome) + ", written from " +
                   std::to_string(time.milliseconds) + " ms");
    CheckRealistic(time.text, settings);

    // The same time on the 24-hour clock with its separator, as the countdown label shows it.
    core::LocaleSettings dayClock = settings;
    dayClock.twelveHourClock = false;
    const std::int64_t hours = time.milliseconds / fuzz::MillisecondsPerHour;
    const std::int64_t minutes = time.milliseconds / fuzz::MillisecondsPerMinute % 60;
    const std::int64_t seconds = time.milliseconds / fuzz::MillisecondsPerSecond % 60;
    const std::string expected =
        (dayClock.hourLeadingZero ? fuzz::TwoDigits(hours) : std::to_string(hours)) +
        dayClock.timeSeparator + fuzz::TwoDigits(minutes) + dayClock.timeSeparator +
        fuzz::TwoDigits(seconds);
    const std::string shown = core::TimeDisplay(ValueOf(time.milliseconds), dayClock);
    FUZZ_CHECK(shown == expected, "the time of " + Quoted(time.text) + " on " + Describe(dayClock) +
                                      " shown as " + Quoted(shown));
}

void CheckInvalidTime(FuzzedDataProvider& data) {
    const core::LocaleSettings settings = fuzz::RealisticSettings(data);
    const auto defect = static_cast<Defect>(data.ConsumeIntegralInRange(
        static_cast<int>(Defect::HourOutOfRange), static_cast<int>(Defect::NoHours)));
    const TimeText time = BuildTimeText(data, settings, defect);
    const auto outcome = CheckOutcome(time.text, settings);
    FUZZ_CHECK(!outcome.value, DescribeOutcome(time.text, settings, outcome) +
                                   ", a text with defect " +
                                   std::to_string(static_cast<int>(defect)));
}

// Pieces of time texts, mostly of the settings' own, so that near misses are common.
std::string PiecedText(FuzzedDataProvider& data, const core::LocaleSettings& settings) {
    static constexpr std::string_view Fixed[] = {
        "0",    "1",     "9", "12", "23", "24", "59", "60", "000", "999",
        "1000", "12345", " ", "  ", "am", "PM", "Am", "x",  "\t",  std::string_view("\0", 1),
        "\xff"};
    std::string text;
    const int count = data.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < count; ++i) {
        switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0:
            text += settings.timeSeparator;
            break;
        case 1:
            text += settings.decimalSeparator;
            break;
        case 2:
            text += data.ConsumeBool() ? settings.amText : settings.pmText;
            break;
        default:
            text += data.PickValueInArray(Fixed);
            break;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    FuzzedDataProvider data(bytes + 1, size - 1);
    switch (bytes[0] % 5) {
    case 0: {
        const core::LocaleSettings settings = fuzz::RealisticSettings(data);
        CheckRealistic(data.ConsumeRemainingBytesAsString(), settings);
        break;
    }
    case 1: {
        const core::LocaleSettings settings = fuzz::OddSettings(data);
        CheckOutcome(data.ConsumeRemainingBytesAsString(), settings);
        break;
    }
    case 2: {
        const core::LocaleSettings settings = fuzz::RealisticSettings(data);
        CheckRealistic(PiecedText(data, settings), settings);
        break;
    }
    case 3:
        CheckValidTime(data);
        break;
    default:
        CheckInvalidTime(data);
        break;
    }
    return 0;
}
