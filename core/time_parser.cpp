#include "core/time_parser.h"

#include "core/case_fold.h"
#include "core/convert_error.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace core {

namespace {

constexpr int LargestHour = 23;
constexpr int LargestMinute = 59;
constexpr int LargestSecond = 59;
constexpr int LargestMillisecond = 999;
constexpr int FirstHalfDayHour = 1;
constexpr int LastHalfDayHour = 12;
// A number is read digit by digit while it is below this bound, so that a long run of digits
// can never overflow: "0001" reads 1, "1000" reads 1000 (then fails its range), and in
// "10000" the last zero is left over and the text is refused for it.
constexpr int NumberReadBound = 1000;

enum class HalfDay { Morning, Afternoon };

class TimeScanner {
public:
    TimeScanner(const std::string& text, const LocaleSettings& settings)
        : text_(text)
        , settings_(settings) {}

    void SkipSpaces() {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

    bool AtEnd() const { return at_ == text_.size(); }

    // The longest of the locale's designators and "AM" and "PM" that the text holds here, in
    // any case (MatchIgnoringCase says which folding).
    std::optional<HalfDay> Designator() {
        const struct {
            const std::string& text;
            HalfDay half;
        } candidates[] = {{settings_.amText, HalfDay::Morning},
                          {settings_.pmText, HalfDay::Afternoon},
                          {am_, HalfDay::Morning},
                          {pm_, HalfDay::Afternoon}};
        std::optional<HalfDay> found;
        std::size_t foundSize = 0;
        const std::string_view rest = std::string_view(text_).substr(at_);
        for (const auto& c : candidates) {
            const std::size_t size = MatchIgnoringCase(rest, c.text);
            if (size > foundSize) {
                found = c.half;
                foundSize = size;
            }
        }
        at_ += foundSize;
        return found;
    }

    // Exact match; an empty separator matches nothing.
    bool Literal(const std::string& what) {
        if (what.empty() || text_.compare(at_, what.size(), what) != 0)
            return false;
        at_ += what.size();
        return true;
    }

    std::optional<int> Number() {
        if (at_ == text_.size() || !IsDigit(text_[at_]))
            return std::nullopt;
        int n = 0;
        while (at_ < text_.size() && IsDigit(text_[at_]) && n < NumberReadBound)
            n = n * 10 + (text_[at_++] - '0');
        return n;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    const std::string& text_;
    const LocaleSettings& settings_;
    const std::string am_ = "AM";
    const std::string pm_ = "PM";
    std::size_t at_ = 0;
};

struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    std::optional<HalfDay> half;
};

// Reads the elements in their order; nothing about ranges yet.
std::optional<TimeParts> ScanTime(const std::string& text, const LocaleSettings& settings) {
    TimeScanner scan(text, settings);
    TimeParts parts;

    scan.SkipSpaces();
    parts.half = scan.Designator();

    scan.SkipSpaces();
    const std::optional<int> hour = scan.Number();
    if (!hour)
        return std::nullopt;
    parts.hour = *hour;

    // Each later field comes only after the one before it, and a separator promises digits.
    int* const fields[] = {&parts.minute, &parts.second, &parts.millisecond};
    const std::string* const separators[] = {&settings.timeSeparator, &settings.timeSeparator,
                                             &settings.decimalSeparator};
    for (std::size_t i = 0; i < 3; ++i) {
        scan.SkipSpaces();
        if (!scan.Literal(*separators[i]))
            break;
        scan.SkipSpaces();
        const std::optional<int> n = scan.Number();
        if (!n)
            return std::nullopt;
        *fields[i] = *n;
    }

    if (!parts.half) {
        scan.SkipSpaces();
        parts.half = scan.Designator();
    }
    scan.SkipSpaces();
    if (!scan.AtEnd())
        return std::nullopt;
    return parts;
}

// The hour on the 24-hour clock, or nothing when the parts are out of range.
std::optional<int> CheckedHour(const TimeParts& parts) {
    if (parts.minute > LargestMinute || parts.second > LargestSecond ||
        parts.millisecond > LargestMillisecond)
        return std::nullopt;
    if (!parts.half)
        return parts.hour <= LargestHour ? std::optional<int>(parts.hour) : std::nullopt;
    if (parts.hour < FirstHalfDayHour || parts.hour > LastHalfDayHour)
        return std::nullopt;
    const int hour = parts.hour % LastHalfDayHour; // 12 counts as 0
    return *parts.half == HalfDay::Afternoon ? hour + LastHalfDayHour : hour;
}

} // namespace

// Milliseconds are read like every other number: the digits form a whole count of
// milliseconds, not a decimal fraction, so "1:02:03,5" is 5 ms past the second and
// "1:02:03,456" is 456 ms.
TDateTimeValue ParseTimeOfDay(const std::string& text, const LocaleSettings& settings) {
    const std::optional<TimeParts> parts = ScanTime(text, settings);
    const std::optional<int> hour = parts ? CheckedHour(*parts) : std::nullopt;
    if (!hour)
        throw EConvertError("'" + text + "' is not a valid time");
    const std::int64_t milliseconds = *hour * MillisecondsPerHour +
                                      parts->minute * MillisecondsPerMinute +
                                      parts->second * MillisecondsPerSecond + parts->millisecond;
    return static_cast<double>(milliseconds) / static_cast<double>(MillisecondsPerDay);
}

} // namespace core
