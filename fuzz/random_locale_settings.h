#pragma once
// Locale settings drawn from the input: the realistic ones that a system's locale gives, and
// odd ones that none gives but that the conversions must still survive.

#include "fuzz_check.h"

#include "core/locale_settings.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>

namespace fuzz {

struct DesignatorPair {
    std::string_view morning;
    std::string_view afternoon;
};

// Designators of real locales: English, Finnish, Korean, Japanese, Russian, German, Greek.
inline constexpr DesignatorPair RealisticDesignators[] = {
    {"am", "pm"},     {"AM", "PM"}, {"a.m.", "p.m."},    {"ap.", "ip."},  {"오전", "오후"},
    {"午前", "午後"}, {"ДП", "ПП"}, {"vorm.", "nachm."}, {"π.μ.", "μ.μ."}};
inline constexpr std::string_view RealisticTimeSeparators[] = {":", ".", ",", "-", "："};
inline constexpr std::string_view RealisticDecimalSeparators[] = {".", ",", "٫"};

// Realistic settings hold neither spaces nor ASCII letters in a separator and never an empty
// text, so that the parser's grammar gives every text one reading.
inline core::LocaleSettings RealisticSettings(FuzzedDataProvider& data) {
    core::LocaleSettings settings;
    settings.hourLeadingZero = data.ConsumeBool();
    settings.twelveHourClock = data.ConsumeBool();
    settings.designatorBefore = data.ConsumeBool();
    const DesignatorPair designators = data.PickValueInArray(RealisticDesignators);
    settings.amText = designators.morning;
    settings.pmText = designators.afternoon;
    settings.timeSeparator = data.PickValueInArray(RealisticTimeSeparators);
    settings.decimalSeparator = data.PickValueInArray(RealisticDecimalSeparators);
    return settings;
}

// Empty, equal and overlapping designators, and separators that are empty, spaces, digits or
// longer than one character.
inline core::LocaleSettings OddSettings(FuzzedDataProvider& data) {
    static constexpr std::string_view Designators[] = {"",   " ",  "a",    "A",  "am", "AM",
                                                       "pm", "오", "오전", "12", ":",  "a.m."};
    static constexpr std::string_view Separators[] = {"", " ", "::", "0", ":", ".", "am", "오"};
    core::LocaleSettings settings;
    settings.hourLeadingZero = data.ConsumeBool();
    settings.twelveHourClock = data.ConsumeBool();
    settings.designatorBefore = data.ConsumeBool();
    settings.amText = data.PickValueInArray(Designators);
    settings.pmText = data.PickValueInArray(Designators);
    settings.timeSeparator = data.PickValueInArray(Separators);
    settings.decimalSeparator = data.PickValueInArray(Separators);
    return settings;
}

inline std::string Describe(const core::LocaleSettings& settings) {
    return std::string("settings {leading zero ") + (settings.hourLeadingZero ? "yes" : "no") +
           ", 12-hour " + (settings.twelveHourClock ? "yes" : "no") + ", designator " +
           (settings.designatorBefore ? "before" : "after") + ", am " + Quoted(settings.amText) +
           ", pm " + Quoted(settings.pmText) + ", separator " + Quoted(settings.timeSeparator) +
           ", decimal " + Quoted(settings.decimalSeparator) + "}";
}

} // namespace fuzz
