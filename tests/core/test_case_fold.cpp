#include "core/case_fold.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct FoldCase {
    const char* text;
    const char* what;
    std::size_t matched; // bytes of text, 0 for no match
};

const FoldCase foldCases[] = {
    {"PM", "pm", 2},
    {"ПП", "пп", 4},
    {"пП 9", "Пп", 4},
    {"ΜΜ", "μμ", 4},
    {"Σ", "ς", 2}, // final sigma folds with the others
    {"σ", "ς", 2},
    {"S", "ſ", 1},      // long s: one byte against two
    {"\u212A", "k", 3}, // the Kelvin sign is a K
    {"İ", "i", 2},      // one letter for one, in every locale alike
    {"ß", "SS", 0},     // no mapping that changes the number of letters
    {"Ａ", "A", 0},     // a fullwidth letter is another letter
    {"п", "пп", 0},     // the text ends first
    {"ппп", "пп", 4},   // what follows is left
    {"x", "", 0},       // nothing matches nothing
    {"", "x", 0},
    {"\xff", "\xff", 1}, // a stray byte matches only itself
    {"\xfe", "\xff", 0},
    {"\xd0", "\xd0", 1}, // a sequence cut short is a stray byte
    {"\xd0\x9f", "\xd0", 0},
    {"\xc0\xaf", "/", 0},                // an overlong form is no letter
    {"\xed\xa0\x80", "\xed\xa0\x80", 3}, // nor is a surrogate, byte for byte
};

TEST(MatchIgnoringCase, FoldsEveryScriptLetterForLetter) {
    for (const FoldCase& c : foldCases) {
        SCOPED_TRACE(std::string("'") + c.text + "' against '" + c.what + "'");
        EXPECT_EQ(core::MatchIgnoringCase(c.text, c.what), c.matched);
    }
}

} // namespace
