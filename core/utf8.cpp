/*
 * Decodes one code point from the front of a byte string: the lead byte fixes the length and the
 * smallest allowed value, continuation bytes add six bits each, and range checks come last.
 */
#include "core/utf8.h"

namespace core {

namespace {

constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;

} // namespace

std::optional<CodePoint> DecodeUtf8Front(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0; // below this the sequence is an overlong form
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop, so that byte(i) never reads past the end of a cut-off sequence.
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        // For the bytes D0 96, 0x10 shifted left by six, joined with 0x16, gives 0x416.
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    if (value < smallest || value > LastCodePoint ||
        (value >= FirstSurrogate && value <= LastSurrogate))
        return std::nullopt;
    return CodePoint{value, length};
}

} // namespace core
