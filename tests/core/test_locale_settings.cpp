/*
 * Checks how a locale's long time pattern, its two designators and its decimal separator become a
 * LocaleSettings. Two tables hold the inputs beside the expected result, one with patterns of real
 * locales and one with patterns built for single rules. A test for each table walks its rows and
 * compares whole structures, so a wrong field fails the row. PrintTo then spells out both sides.
 */
#include "core/locale_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace core {
// Readable failures: gtest finds this beside the type.
inline void PrintTo(const LocaleSettings& s, std::ostream* os) {
    *os << "{zero " << s.hourLeadingZero << ", 12h " << s.twelveHourClock << ", before "
        << s.designatorBefore << ", '" << s.amText << "', '" << s.pmText << "', sep '"
        << s.timeSeparator << "', dec '" << s.decimalSeparator << "'}";
}
} // namespace core

namespace {

using core::LocaleSettings;
using core::SettingsFromTimePattern;

// One row: the arguments of SettingsFromTimePattern and the settings they must give. The name
// serves only to identify the row in a failure.
struct PatternCase {
    const char* name;
    const char* pattern;
    const char* am;
    const char* pm;
    const char* decimal;
    // Holds the designators even where the clock is 24-hour: the C row has no designator in its
    // pattern, yet AM and PM are kept.
    LocaleSettings expected;
};

// Builds the expected value in one expression, so that it fits in a table row. The three flags
// come first and the four texts after them; swapping two of the same type still compiles, so keep
// to the order of the parameters.
LocaleSettings Settings(bool leadingZero, bool twelveHour, bool before, std::string am,
                        std::string pm, std::string separator, std::string decimal) {
    LocaleSettings s;
    s.hourLeadingZero = leadingZero;
    s.twelveHourClock = twelveHour;
    s.designatorBefore = before;
    s.amText = std::move(am);
    s.pmText = std::move(pm);
    s.timeSeparator = std::move(separator);
    s.decimalSeparator = std::move(decimal);
    return s;
}

// The long time patterns, designators and decimal separators that the system's locale data
// gives for these locales.
const PatternCase realLocales[] = {
    {"C", "HH:mm:ss t", "AM", "PM", ".", Settings(true, false, false, "AM", "PM", ":", ".")},
    {"en_US", "h:mm:ss AP t", "AM", "PM", ".", Settings(false, true, false, "AM", "PM", ":", ".")},
    {"ru_RU", "HH:mm:ss t", "AM", "PM", ",", Settings(true, false, false, "AM", "PM", ":", ",")},
    {"de_DE", "HH:mm:ss t", "AM", "PM", ",", Settings(true, false, false, "AM", "PM", ":", ",")},
    {"fi_FI", "H.mm.ss t", "ap.", "ip.", ",",
     Settings(false, false, false, "ap.", "ip.", ".", ",")},
    {"ko_KR", "AP h시 m분 s초 t", "오전", "오후", ".",
     Settings(false, true, true, "오전", "오후", ":", ".")},
    {"zh_CN", "t HH:mm:ss", "上午", "下午", ".",
     Settings(true, false, false, "上午", "下午", ":", ".")},
    {"zh_TW", "Bh:mm:ss [t]", "上午", "下午", ".",
     Settings(false, true, true, "上午", "下午", ":", ".")},
    {"ar_EG", "h:mm:ss AP t", "ص", "م", "٫", Settings(false, true, false, "ص", "م", ":", "٫")},
    {"en_GB", "HH:mm:ss t", "am", "pm", ".", Settings(true, false, false, "am", "pm", ":", ".")},
    {"fr_CA", "HH 'h' mm 'min' ss 's' t", "a.m.", "p.m.", ",",
     Settings(true, false, false, "a.m.", "p.m.", ":", ",")},
    {"ja_JP", "H時mm分ss秒 t", "午前", "午後", ".",
     Settings(false, false, false, "午前", "午後", ":", ".")},
};

// The 12-hour clock needs both h and a designator, and B in the zh_TW row counts as one, while t
// does not. A letter between hour and minute is no separator: ja_JP has 時 there and fr_CA a quoted
// h, and both get a colon. In fi_FI the dot is taken as it stands.
TEST(SettingsFromTimePattern, ReadsTheLocalesPatterns) {
    for (const PatternCase& c : realLocales) {
        // Adds the row's name to a failure, which would otherwise point at the same line for all
        // rows.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsFromTimePattern(c.pattern, c.am, c.pm, c.decimal), c.expected);
    }
}

// Patterns no locale above has, each aimed at one part of the rule.
const PatternCase constructedPatterns[] = {
    {"quoted letters are literal", "'h' HH 'a':mm", "x", "y", ".",
     Settings(true, false, false, "x", "y", ":", ".")},
    {"a doubled quote is a quote", "H''mm", "x", "y", ".",
     Settings(false, false, false, "x", "y", "'", ".")},
    {"a quoted separator", "H'-'mm", "x", "y", ".",
     Settings(false, false, false, "x", "y", "-", ".")},
    {"spaces around the separator", "H - mm", "x", "y", ".",
     Settings(false, false, false, "x", "y", "-", ".")},
    {"a multi-byte separator", "HH：mm：ss", "x", "y", ".",
     Settings(true, false, false, "x", "y", "：", ".")},
    {"two characters fall back", "H::mm", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
    {"a digit falls back", "H'0'mm", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
    {"no literal falls back", "Hmm", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
    {"lower-case designator", "hh:mm a", "x", "y", ".",
     Settings(true, true, false, "x", "y", ":", ".")},
    {"designator ap", "ap h.mm", "x", "y", ".", Settings(false, true, true, "x", "y", ".", ".")},
    {"h without a designator is 24-hour", "h:mm:ss", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
    {"H with a designator is 24-hour", "H:mm:ss AP", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
    {"the first hour token decides", "h:mm HH", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
    {"empty texts take the defaults", "h:mm:ss AP", "", "", "",
     Settings(false, true, false, "am", "pm", ":", ".")},
    {"no hour at all", "mm:ss", "x", "y", ",", Settings(false, false, false, "x", "y", ":", ",")},
    {"an unterminated quote", "H'.mm", "x", "y", ".",
     Settings(false, false, false, "x", "y", ":", ".")},
};

// A separator is taken when one suitable character is left after quotes and surrounding spaces are
// removed: H'-'mm and H - mm both give "-", and a full-width colon counts as one character despite
// its several bytes. Two colons, a digit or nothing give ":". In h:mm HH the first token decides,
// so there is no leading zero. Empty texts become am, pm and a dot.
TEST(SettingsFromTimePattern, FollowsTheRuleOnConstructedPatterns) {
    for (const PatternCase& c : constructedPatterns) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SettingsFromTimePattern(c.pattern, c.am, c.pm, c.decimal), c.expected);
    }
}

} // namespace
