#pragma once
// Locale settings the core tests share, each named for what it exercises.

#include "core/locale_settings.h"

namespace samples {

// "h:mm:ss" with ":" and ".", designators "am" and "pm" (not shown on a 24-hour clock).
inline core::LocaleSettings TwentyFourHour() {
    return {};
}

inline core::LocaleSettings LeadingZero() {
    core::LocaleSettings s;
    s.hourLeadingZero = true;
    return s;
}

inline core::LocaleSettings AmPmAfter() {
    core::LocaleSettings s;
    s.twelveHourClock = true;
    s.amText = "AM";
    s.pmText = "PM";
    return s;
}

inline core::LocaleSettings AmPmAfterLeadingZero() {
    core::LocaleSettings s = AmPmAfter();
    s.hourLeadingZero = true;
    return s;
}

// A 12-hour clock with its designator before the time.
inline core::LocaleSettings KoreanBefore() {
    core::LocaleSettings s;
    s.twelveHourClock = true;
    s.designatorBefore = true;
    s.amText = "오전";
    s.pmText = "오후";
    return s;
}

// Korean designators on a 24-hour clock: what the parser accepts besides AM and PM.
inline core::LocaleSettings KoreanDesignators() {
    core::LocaleSettings s;
    s.amText = "오전";
    s.pmText = "오후";
    return s;
}

inline core::LocaleSettings DotSeparator() {
    core::LocaleSettings s;
    s.timeSeparator = ".";
    return s;
}

inline core::LocaleSettings CommaDecimal() {
    core::LocaleSettings s;
    s.decimalSeparator = ",";
    return s;
}

inline core::LocaleSettings Finnish() {
    core::LocaleSettings s;
    s.timeSeparator = ".";
    s.decimalSeparator = ",";
    s.amText = "ap.";
    s.pmText = "ip.";
    return s;
}

inline core::LocaleSettings FullwidthColon() {
    core::LocaleSettings s;
    s.timeSeparator = "：";
    return s;
}

// Designators in Cyrillic and in Greek letters, on a 24-hour clock: their case is folded like
// that of AM and PM.
inline core::LocaleSettings UkrainianDesignators() {
    core::LocaleSettings s;
    s.amText = "дп";
    s.pmText = "пп";
    return s;
}

inline core::LocaleSettings GreekDesignators() {
    core::LocaleSettings s;
    s.decimalSeparator = ",";
    s.amText = "π.μ.";
    s.pmText = "μ.μ.";
    return s;
}

} // namespace samples
