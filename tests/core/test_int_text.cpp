/*
 * Checks conversion between text and 32-bit integers in both directions. Two parameterised suites
 * pass one string per test to core::TextToInt: the first expects a value, the second an
 * EConvertError that quotes the string. Plain tests cover the NUL case and core::IntToText. They
 * share no state, so their order does not matter.
 */
#include "core/convert_error.h"
#include "core/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

// Rows show what they hold, not their bytes, in failures and in the names of the tests.
void PrintTo(const Accepted& a, std::ostream* out) {
    *out << '"' << a.text << "\" is " << a.value;
}

class TextToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(TextToIntAccepts, GivesTheValue) {
    EXPECT_EQ(core::TextToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hexadecimal digits fill the 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is the minimum,
// while a sign negates the number after it: -$10 is -16. The minimum is written -2147483647 - 1
// because 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    IntText, TextToIntAccepts,
    testing::Values(Accepted{"2015", 2015}, Accepted{" 2015", 2015}, Accepted{"   2015", 2015},
                    Accepted{"+7", 7}, Accepted{"-1", -1}, Accepted{"0", 0}, Accepted{"-0", 0},
                    Accepted{"002015", 2015}, Accepted{"$7E0", 2016}, Accepted{"0x7e0", 2016},
                    Accepted{"0X7E0", 2016}, Accepted{"x7E0", 2016}, Accepted{"X7e0", 2016},
                    Accepted{"$FFFFFFFF", -1}, Accepted{"$80000000", -2147483647 - 1},
                    Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$000000007E0", 2016},
                    Accepted{"$0", 0}, Accepted{"-$10", -16}, Accepted{"+$10", 16},
                    Accepted{" -0x10", -16}, Accepted{"2147483647", 2147483647},
                    Accepted{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    Accepted{"0002147483647", 2147483647}));

class TextToIntRefuses : public testing::TestWithParam<std::string> {};

TEST_P(TextToIntRefuses, WithTheTextInTheMessage) {
    const std::string& text = GetParam();
    try {
        const std::int32_t value = core::TextToInt(text);
        // Reached only when nothing was thrown; FAIL also returns from the test.
        FAIL() << '"' << text << "\" gave " << value;
    } catch (const core::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
}

// Leading spaces are accepted above, but a trailing space or a leading tab is refused here. The
// limits are missed by one: 2147483648, -2147483649, and $100000000, which needs 33 bits.
INSTANTIATE_TEST_SUITE_P(IntText, TextToIntRefuses,
                         testing::Values("", " ", "+", "-", "2015 ", "2 015", "2,015", "1e3",
                                         "2147483648", "-2147483649", "99999999999999999999",
                                         "$100000000", "$123456789", "$", "0x", "x", "$G", "0x7e0 ",
                                         "--1", "+-1", "- 1", "\t2015", "12a", "$-1", "0$10",
                                         "0xx10", "2015.0", "２０１５"));

// The message carries the text as a C string, so a NUL byte is checked apart.
TEST(TextToInt, RefusesAnEmbeddedNul) {
    std::string text = "2015";
    // Overwriting a character keeps the size at four, whereas building the string from a literal
    // with a NUL would stop at "20".
    text[2] = '\0';
    EXPECT_THROW(core::TextToInt(text), core::EConvertError);
}

TEST(IntToText, WritesPlainDecimal) {
    EXPECT_EQ(core::IntToText(2024), "2024");
    EXPECT_EQ(core::IntToText(0), "0");
    EXPECT_EQ(core::IntToText(-1), "-1");
    EXPECT_EQ(core::IntToText(1234567), "1234567");
    // The magnitude 2147483648 has no positive 32-bit counterpart, so negating before writing the
    // digits would overflow.
    EXPECT_EQ(core::IntToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

} // namespace
