#pragma once
// Texts compared without regard to case, letter by letter, in any script.

#include <cstddef>
#include <string_view>

namespace core {

// How many bytes at the front of text (UTF-8) spell what without regard to case, or 0 when
// they do not; an empty what matches nothing. Each letter is folded to the lower case of its
// upper case, by the Unicode case tables of the C library's C.UTF-8 locale: one letter for one
// (ς, σ and Σ fold alike, so do ſ, s and S), the same whatever the user's locale; a mapping
// that changes the number of letters (ß and SS) is not made. A byte that is not part of a
// valid UTF-8 sequence matches only the same byte. Without a C.UTF-8 locale only ASCII letters
// are folded.
std::size_t MatchIgnoringCase(std::string_view text, std::string_view what);

} // namespace core
