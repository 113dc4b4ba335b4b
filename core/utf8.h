#pragma once
// Reading code points out of UTF-8 text.

#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

struct CodePoint {
    char32_t value;
    std::size_t length; // how many bytes of the text spell it, 1 to 4
};

// The code point at the front of text, or nothing when the bytes there are no valid, shortest
// UTF-8 sequence: an empty text, a byte that starts no sequence, a missing or stray
// continuation byte, an overlong form, a surrogate or a value above U+10FFFF.
std::optional<CodePoint> DecodeUtf8Front(std::string_view text);

} // namespace core
