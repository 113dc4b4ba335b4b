#pragma once
// What the time display and the time parser take from the user's locale, as a plain value.

#include <string>

namespace core {

struct LocaleSettings {
    bool hourLeadingZero = false;  // "hh" rather than "h"
    bool twelveHourClock = false;  // a designator is shown and the hour runs 12, 1 ... 11
    bool designatorBefore = false; // the designator and a space come before the time
    std::string amText = "am";     // morning designator, hours 0-11
    std::string pmText = "pm";     // afternoon designator, hours 12-23
    std::string timeSeparator = ":";
    std::string decimalSeparator = ".";
    friend bool operator==(const LocaleSettings&, const LocaleSettings&) = default;
};

// Derives the settings from a long time format pattern in the notation of Unicode's CLDR
// ("h:mm:ss a", "HH:mm:ss", "AP h:mm:ss" ...) with its designator texts and decimal
// separator. Empty designators fall back to "am" and "pm"; a separator that is not exactly
// one character other than a letter or digit falls back to ":".
LocaleSettings SettingsFromTimePattern(const std::string& pattern, const std::string& amText,
                                       const std::string& pmText,
                                       const std::string& decimalSeparator);

} // namespace core
