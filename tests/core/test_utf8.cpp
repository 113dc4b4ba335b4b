/*
 * Checks that core::DecodeUtf8Front reads one code point from the front of a text and reports how
 * many bytes it took, or returns nothing for malformed input. The table covers both sides of the
 * encoding's limits, and one loop judges its rows.
 */
#include "core/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// Above 0x10FFFF, the last code point, so no decoded value equals it. Zero would not do, since a
// NUL byte decodes to 0.
constexpr char32_t Invalid = 0xFFFFFFFF;

struct DecodeCase {
    const char* name;
    // A view with its own length, so a NUL byte inside the text does not end it.
    std::string_view text;
    char32_t value; // or Invalid
    // Bytes taken, not the text's size: "ab" gives 1. Rows marked Invalid hold 0, which is not
    // compared.
    std::size_t length;
};

// The bytes are written out by hand from the UTF-8 encoding table.
const DecodeCase decodeCases[] = {
    {"ASCII letter, the rest left", "ab"sv, U'a', 1},
    {"NUL byte", "\0x"sv, 0, 1},
    {"two bytes, smallest", "\xC2\x80"sv, 0x80, 2},
    {"two bytes, Cyrillic", "\xD0\x96"sv, 0x416, 2},
    {"three bytes, smallest", "\xE0\xA0\x80"sv, 0x800, 3},
    {"three bytes, before the surrogates", "\xED\x9F\xBF"sv, 0xD7FF, 3},
    {"three bytes, after the surrogates", "\xEE\x80\x80"sv, 0xE000, 3},
    {"four bytes, smallest", "\xF0\x90\x80\x80"sv, 0x10000, 4},
    {"four bytes, last code point", "\xF4\x8F\xBF\xBF"sv, 0x10FFFF, 4},
    {"empty text", ""sv, Invalid, 0},
    {"stray continuation byte", "\x80"sv, Invalid, 0},
    {"overlong two bytes", "\xC1\xBF"sv, Invalid, 0},
    {"overlong three bytes", "\xE0\x9F\xBF"sv, Invalid, 0},
    {"overlong four bytes", "\xF0\x8F\xBF\xBF"sv, Invalid, 0},
    {"first surrogate", "\xED\xA0\x80"sv, Invalid, 0},
    {"last surrogate", "\xED\xBF\xBF"sv, Invalid, 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80"sv, Invalid, 0},
    {"lead byte F5", "\xF5\x80\x80\x80"sv, Invalid, 0},
    {"lead byte FF", "\xFF"sv, Invalid, 0},
    {"cut short", "\xE2\x80"sv, Invalid, 0},
    {"continuation replaced by ASCII", "\xD0\x41"sv, Invalid, 0},
};

TEST(DecodeUtf8Front, ReadsShortestFormsAndRefusesTheRest) {
    for (const DecodeCase& c : decodeCases) {
        SCOPED_TRACE(c.name);
        const std::optional<core::CodePoint> decoded = core::DecodeUtf8Front(c.text);
        if (c.value == Invalid) {
            EXPECT_FALSE(decoded.has_value());
        } else {
            // ASSERT ends the test here, because the next lines dereference the result.
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->value, c.value);
            EXPECT_EQ(decoded->length, c.length);
        }
    }
}

} // namespace
