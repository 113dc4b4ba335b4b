#include "core/case_fold.h"

#include <locale>
#include <stdexcept>

namespace core {

namespace {

static_assert(sizeof(wchar_t) >= 4, "a wide character must hold any code point");

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;
// A byte that starts no valid sequence stands for itself, above every code point.
constexpr char32_t StrayByteBase = LastCodePoint + 1;

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The code point at the front of a non-empty text; a stray byte when the bytes there are no
// valid, shortest UTF-8 sequence.
Decoded DecodeFront(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const Decoded stray{StrayByteBase + lead, 1};
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0; // below this the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return stray;
    }
    if (text.size() < length)
        return stray;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return stray;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < smallest || code > LastCodePoint ||
        (code >= FirstSurrogate && code <= LastSurrogate))
        return stray;
    return {code, length};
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
        const Decoded wanted = DecodeFront(what.substr(from));
        const Decoded found = DecodeFront(text.substr(at));
        if (Folded(wanted.code) != Folded(found.code))
            return 0;
        from += wanted.length;
        at += found.length;
    }
    return at;
}

} // namespace core
