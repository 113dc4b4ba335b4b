// TextToInt against a reading of the integer language written apart from the library's own,
// and IntToText back again.
//
// Each input is one of three kinds, chosen by its first byte modulo 3: 0 ('*', for instance)
// takes the rest of the bytes as the text; 1 ('+') builds a text
// from the pieces the language is made of (spaces, signs, prefixes, digit runs, limits) so that
// near misses are common; 2 (',') writes a known integer in one of its valid forms, whose value
// is then known without any reading at all.

#include "conversion_outcome.h"
#include "fuzz_check.h"

#include "core/int_text.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t MaxHexDigits = 8;      // one 32-bit pattern
constexpr std::size_t MaxDecimalDigits = 10; // 2147483648 has ten
constexpr std::int64_t PatternModulus = 1LL << 32;
constexpr std::int64_t Int32Min = -(1LL << 31);
constexpr std::int64_t Int32Max = (1LL << 31) - 1;

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDecimalDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsHexDigit(char c) {
    return HexValue(c) >= 0;
}

// The reference reading: spaces, one optional sign, then a hexadecimal prefix and digits or
// decimal digits, and the end of the text. It counts significant digits instead of watching
// for overflow, so that it shares no arithmetic with the library.
std::optional<std::int32_t> ReferenceTextToInt(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string_view digits = text.substr(at);
    bool hexadecimal = false;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        hexadecimal = true;
        digits.remove_prefix(2);
    } else if (digits.starts_with('$') || digits.starts_with('x') || digits.starts_with('X')) {
        hexadecimal = true;
        digits.remove_prefix(1);
    }
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), hexadecimal ? IsHexDigit : IsDecimalDigit)) {
        return std::nullopt;
    }
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(firstSignificant);
    if (significant.size() > (hexadecimal ? MaxHexDigits : MaxDecimalDigits)) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char c : significant) {
        magnitude = magnitude * (hexadecimal ? 16 : 10) + HexValue(c);
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (hexadecimal) {
        // A pattern of 32 bits, the sign negating it modulo 2^32.
        value = (value % PatternModulus + PatternModulus) % PatternModulus;
        if (value > Int32Max) {
            value -= PatternModulus;
        }
    } else if (value < Int32Min || value > Int32Max) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Decimal text in its one plain form: "0", or an optional minus and no leading zero.
bool IsPlainDecimal(std::string_view text) {
    if (text == "0") {
        return true;
    }
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return !text.empty() && text.front() != '0' &&
           std::all_of(text.begin(), text.end(), IsDecimalDigit);
}

std::string Describe(const std::string& text, const fuzz::Outcome<std::int32_t>& outcome) {
    std::string description = "text " + fuzz::Quoted(text) + " gave ";
    if (outcome.value) {
        description += std::to_string(*outcome.value);
    } else {
        description += "the error " + fuzz::Quoted(outcome.error);
    }
    const auto expected = ReferenceTextToInt(text);
    return description + ", reference " + (expected ? std::to_string(*expected) : "refusal");
}

void CheckAgainstReference(const std::string& text) {
    const auto outcome = fuzz::Attempt([&] { return core::TextToInt(text); });
    const auto expected = ReferenceTextToInt(text);
    FUZZ_CHECK(outcome.value == expected, Describe(text, outcome));
    if (!outcome.value) {
        FUZZ_CHECK(outcome.error == fuzz::AsCarried("'" + text + "' is not a valid integer value"),
                   Describe(text, outcome));
        return;
    }
    const std::string plain = core::IntToText(*outcome.value);
    FUZZ_CHECK(IsPlainDecimal(plain), "IntToText gave " + fuzz::Quoted(plain));
    const auto back = fuzz::Attempt([&] { return core::TextToInt(plain); });
    FUZZ_CHECK(back.value == outcome.value,
               Describe(plain, back) + " after " + Describe(text, outcome));
}

// Pieces that the language is made of, and a few that it is not.
constexpr std::string_view Pieces[] = {
    " ",        "  ",       "+",          "-",          "$",           "x",
    "X",        "0x",       "0X",         "0",          "00000000",    "1",
    "7",        "9",        "a",          "f",          "F",           "g",
    "7e0",      "2015",     "2147483647", "2147483648", "4294967296",  "FFFFFFFF",
    "80000000", "7FFFFFFF", "100000000",  "123456789",  "\t",          std::string_view("\0", 1),
    ".",        ",",        "e",          "\xd0\xb0",   "\xef\xbc\x91"};

std::string PiecedText(FuzzedDataProvider& data) {
    std::string text;
    const int count = data.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < count; ++i) {
        text += data.PickValueInArray(Pieces);
    }
    return text;
}

std::string HexDigitsOf(std::uint32_t pattern, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[pattern % 16]);
        pattern /= 16;
    } while (pattern != 0);
    return text;
}

// A known integer in one of its valid forms: leading spaces, an optional sign, leading zeros,
// decimal or hexadecimal with any prefix and case; the reading must give the integer back.
void CheckKnownInteger(FuzzedDataProvider& data) {
    const auto value = data.ConsumeIntegral<std::int32_t>();
    std::string text(data.ConsumeIntegralInRange<std::size_t>(0, 3), ' ');
    const std::string zeros(data.ConsumeIntegralInRange<std::size_t>(0, 4), '0');
    const bool hexadecimal = data.ConsumeBool();
    const bool negated = data.ConsumeBool();
    const auto pattern = static_cast<std::uint32_t>(value);
    if (hexadecimal) {
        constexpr std::string_view Prefixes[] = {"$", "x", "X", "0x", "0X"};
        const bool upperCase = data.ConsumeBool();
        // "-" followed by the pattern of minus the value gives the value back.
        text += negated ? "-" : (data.ConsumeBool() ? "+" : "");
        text += data.PickValueInArray(Prefixes);
        text += zeros + HexDigitsOf(negated ? 0u - pattern : pattern, upperCase);
    } else {
        const std::int64_t wide = value;
        text += wide < 0 ? "-" : (data.ConsumeBool() ? "+" : "");
        text += zeros + std::to_string(wide < 0 ? -wide : wide);
    }
    const auto outcome = fuzz::Attempt([&] { return core::TextToInt(text); });
    FUZZ_CHECK(outcome.value == value,
               Describe(text, outcome) + ", written from " + std::to_string(value));
    CheckAgainstReference(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) {
        CheckAgainstReference("");
        return 0;
    }
    FuzzedDataProvider data(bytes + 1, size - 1);
    switch (bytes[0] % 3) {
    case 0:
        CheckAgainstReference(data.ConsumeRemainingBytesAsString());
        break;
    case 1:
        CheckAgainstReference(PiecedText(data));
        break;
    default:
        CheckKnownInteger(data);
        break;
    }
    return 0;
}
