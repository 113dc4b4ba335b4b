#include "core/case_fold.h"

#include "core/utf8.h"

#include <locale>
#include <optional>
#include <stdexcept>

namespace core {

namespace {

static_assert(sizeof(wchar_t) >= 4, "a wide character must hold any code point");

constexpr char32_t LastCodePoint = 0x10FFFF;
// A byte that starts no valid sequence stands for itself, above every code point.
constexpr char32_t StrayByteBase = LastCodePoint + 1;

// The code point at the front of a non-empty text; a stray byte when the bytes there are no
// valid, shortest UTF-8 sequence.
CodePoint FrontLetter(std::string_view text) {
    if (const std::optional<CodePoint> decoded = DecodeUtf8Front(text))
        return *decoded;
    return {StrayByteBase + static_cast<unsigned char>(text[0]), 1};
}

// The case tables of C.UTF-8, which hold Unicode's one-to-one mappings; none when the system
// has no such locale.
const std::ctype<wchar_t>* UnicodeCaseTables() {
    static const std::ctype<wchar_t>* const tables = []() -> const std::ctype<wchar_t>* {
        try {
            static const std::locale unicode("C.UTF-8");
            return &std::use_facet<std::ctype<wchar_t>>(unicode);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }();
    return tables;
}

char32_t Folded(char32_t code) {
    if (code < 0x80)
        return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
    const std::ctype<wchar_t>* tables = UnicodeCaseTables();
    if (code > LastCodePoint || tables == nullptr)
        return code;
    const auto wide = static_cast<wchar_t>(code);
    return static_cast<char32_t>(tables->tolower(tables->toupper(wide)));
}

} // namespace

std::size_t MatchIgnoringCase(std::string_view text, std::string_view what) {
    if (what.empty())
        return 0;
    std::size_t at = 0;
    for (std::size_t from = 0; from < what.size();) {
        if (at == text.size())
            return 0;
        const CodePoint wanted = FrontLetter(what.substr(from));
        const CodePoint found = FrontLetter(text.substr(at));
        if (Folded(wanted.value) != Folded(found.value))
            return 0;
        from += wanted.length;
        at += found.length;
    }
    return at;
}

} // namespace core
