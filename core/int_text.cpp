#include "core/int_text.h"

#include "core/convert_error.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

namespace {

constexpr std::size_t MaxSignificantHexDigits = 8; // one 32-bit pattern
constexpr std::uint32_t HexRadix = 16;
constexpr std::uint32_t DecimalRadix = 10;
// The magnitudes the signed 32-bit range allows: 2147483647 upwards, 2147483648 downwards.
constexpr std::uint64_t MaxPositiveMagnitude = 2'147'483'647;
constexpr std::uint64_t MaxNegativeMagnitude = MaxPositiveMagnitude + 1;

// Digits are plain ASCII here, whatever the C locale says.
std::optional<std::uint32_t> DecimalDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    return std::nullopt;
}

std::optional<std::uint32_t> HexDigit(char c) {
    if (const auto digit = DecimalDigit(c)) {
        return digit;
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

// The length of a hexadecimal prefix at the start of the text: "$", "x", "X", "0x" or "0X".
std::size_t HexPrefixLength(std::string_view text) {
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
        return 1;
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return 2;
    }
    return 0;
}

// One or more hexadecimal digits and nothing else, at most eight of them after leading zeros.
std::optional<std::uint32_t> ParseHexPattern(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    std::size_t significant = 0;
    for (const char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        if (significant > 0 || *digit != 0) {
            if (++significant > MaxSignificantHexDigits) {
                return std::nullopt;
            }
        }
        pattern = pattern * HexRadix + *digit; // no overflow: at most eight significant digits
    }
    return pattern;
}

// One or more decimal digits and nothing else, no larger than the limit.
std::optional<std::uint64_t> ParseDecimalMagnitude(std::string_view digits, std::uint64_t limit) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        const auto digit = DecimalDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        magnitude = magnitude * DecimalRadix + *digit; // stays small: checked at every digit
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return magnitude;
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    const std::size_t firstNonSpace = text.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(firstNonSpace);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }
    if (const std::size_t prefix = HexPrefixLength(text); prefix > 0) {
        const auto pattern = ParseHexPattern(text.substr(prefix));
        if (!pattern) {
            return std::nullopt;
        }
        // The digits are a 32-bit pattern and the sign negates it modulo 2^32: "-$10" is -16,
        // "$FFFFFFFF" is -1. Unsigned arithmetic and the modular conversion keep it defined.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }
    const auto magnitude =
        ParseDecimalMagnitude(text, negative ? MaxNegativeMagnitude : MaxPositiveMagnitude);
    if (!magnitude) {
        return std::nullopt;
    }
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(*magnitude) : static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(value); // in range by the limit above
}

} // namespace

std::int32_t TextToInt(const std::string& text) {
    if (const auto value = ParseInt(text)) {
        return *value;
    }
    throw EConvertError("'" + text + "' is not a valid integer value");
}

std::string IntToText(std::int32_t value) {
    return std::to_string(value);
}

} // namespace core
