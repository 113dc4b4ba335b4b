#include "core/locale_settings.h"

#include "core/utf8.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace core {

namespace {

// One element of a time pattern: a field (a run of one pattern letter, or a designator such as
// "AP") or literal text (everything else, quoted text with its quotes removed).
struct PatternToken {
    bool isField = false;
    char letter = 0;      // the field's letter; for a designator 'a', 'A' or 'B'
    std::size_t size = 0; // how many letters the field has
    std::string literal;  // the text of a literal
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits a pattern into fields and literals. A field is a run of one ASCII letter, except that
// a designator is 'a' or 'A' with an optional 'p' or 'P' after it ("AP", "ap"). Text between
// single quotes is literal, and two quotes stand for one quote, inside or outside quoted text.
// An unterminated quote makes the rest of the pattern literal.
std::vector<PatternToken> Tokenise(const std::string& pattern) {
    std::vector<PatternToken> tokens;
    auto addLiteral = [&tokens](const std::string& text) {
        if (text.empty())
            return;
        if (tokens.empty() || tokens.back().isField)
            tokens.push_back({});
        tokens.back().literal += text;
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                addLiteral("'");
                i += 2;
                continue;
            }
            std::string quoted;
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] == '\'') {
                    if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                        quoted += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                quoted += pattern[i++];
            }
            addLiteral(quoted);
        } else if (IsAsciiLetter(c)) {
            PatternToken field{true, c, 1, {}};
            ++i;
            if (c == 'a' || c == 'A') {
                if (i < pattern.size() && (pattern[i] == 'p' || pattern[i] == 'P')) {
                    field.size = 2;
                    ++i;
                }
            } else {
                while (i < pattern.size() && pattern[i] == c) {
                    ++field.size;
                    ++i;
                }
            }
            tokens.push_back(field);
        } else {
            addLiteral(std::string(1, c));
            ++i;
        }
    }
    return tokens;
}

bool IsDesignatorField(const PatternToken& token) {
    // 'B' is the day period of some locales ("Bh:mm:ss"); it names morning and afternoon
    // too, and the display can only show it as the am/pm designator.
    return token.isField && (token.letter == 'a' || token.letter == 'A' || token.letter == 'B');
}

// Space-like text around a separator: the ASCII space and tab, and the no-break spaces
// U+00A0 and U+202F that some locales put between fields.
constexpr const char* SpaceForms[] = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF"};

std::string TrimSpaces(std::string text) {
    for (bool trimmed = true; trimmed && !text.empty();) {
        trimmed = false;
        for (const std::string form : SpaceForms) {
            if (text.starts_with(form)) {
                text.erase(0, form.size());
                trimmed = true;
            }
            if (text.ends_with(form)) {
                text.erase(text.size() - form.size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The one code point that a text holds in UTF-8, or nothing when it holds none, more than one
// or a malformed sequence.
std::optional<char32_t> SingleCodePoint(const std::string& text) {
    const std::optional<CodePoint> decoded = DecodeUtf8Front(text);
    if (!decoded || decoded->length != text.size())
        return std::nullopt;
    return decoded->value;
}

// Whether a code point may separate hours and minutes: a punctuation mark or symbol, never a
// letter or digit of any script. Outside ASCII the standard library cannot classify
// characters without a locale, so only the punctuation blocks below are accepted; any other
// character counts as a letter or digit and the separator falls back to ":".
bool IsSeparatorCharacter(char32_t c) {
    if (c < 0x80)
        return c > 0x20 && c < 0x7F && !IsAsciiLetter(static_cast<char>(c)) &&
               !(c >= '0' && c <= '9');
    struct Range {
        char32_t first, last;
    };
    static constexpr Range punctuation[] = {
        {0x00A1, 0x00A9}, {0x00AB, 0x00B1}, {0x00B4, 0x00B4}, {0x00B6, 0x00B8}, {0x00BB, 0x00BB},
        {0x00BF, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x060C, 0x060C}, {0x061B, 0x061B},
        {0x061F, 0x061F}, {0x066A, 0x066D}, {0x2010, 0x2027}, {0x2030, 0x205E}, {0x3001, 0x3003},
        {0x3008, 0x3011}, {0x3014, 0x301F}, {0x30FB, 0x30FB}, {0xFE50, 0xFE6B}, {0xFF01, 0xFF0F},
        {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
    };
    for (const Range& r : punctuation)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

} // namespace

// The clock is 12-hour only when the hour is written with 'h' (1-12) and a designator field
// exists. 'h' without a designator cannot tell morning from afternoon, so such a pattern is
// read as a 24-hour clock. 'H' (0-23) with a designator is read as a 24-hour clock too: the
// letter fixes the hour's range, and a 24-hour hour needs no designator; showing "1:04:05 PM"
// would contradict the pattern's hour, and "13:04:05 PM" cannot be expressed by the settings.
LocaleSettings SettingsFromTimePattern(const std::string& pattern, const std::string& amText,
                                       const std::string& pmText,
                                       const std::string& decimalSeparator) {
    const std::vector<PatternToken> tokens = Tokenise(pattern);

    std::optional<std::size_t> hour, designator, minute;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const PatternToken& t = tokens[i];
        if (!hour && t.isField && (t.letter == 'h' || t.letter == 'H'))
            hour = i;
        else if (!designator && IsDesignatorField(t))
            designator = i;
        else if (hour && !minute && t.isField && t.letter == 'm')
            minute = i;
    }

    LocaleSettings settings;
    settings.amText = amText.empty() ? "am" : amText;
    settings.pmText = pmText.empty() ? "pm" : pmText;
    settings.decimalSeparator = decimalSeparator.empty() ? "." : decimalSeparator;
    if (!hour)
        return settings;

    const PatternToken& hourToken = tokens[*hour];
    settings.hourLeadingZero = hourToken.size >= 2;
    settings.twelveHourClock = hourToken.letter == 'h' && designator.has_value();
    settings.designatorBefore = settings.twelveHourClock && *designator < *hour;

    // The separator is the literal right between the hour and the minutes; another field in
    // between (or no minutes at all) leaves the fallback.
    if (minute && *minute == *hour + 2 && !tokens[*hour + 1].isField) {
        const std::string separator = TrimSpaces(tokens[*hour + 1].literal);
        const std::optional<char32_t> c = SingleCodePoint(separator);
        if (c && IsSeparatorCharacter(*c))
            settings.timeSeparator = separator;
    }
    return settings;
}

} // namespace core
