#pragma once
// Stops a fuzz run at the first broken property, naming the property and the values behind it,
// so that the saved crash input comes with a readable account of what went wrong.

#include <cstdio>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void PropertyFailed(const char* property, const std::string& detail,
                                        const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n%s\n", file, line, property, detail.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

// The text in double quotes, every byte outside printable ASCII written as \xNN, so that
// control bytes and broken UTF-8 show up exactly in a report.
inline std::string Quoted(std::string_view text) {
    static constexpr char HexDigits[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            quoted += "\\x";
            quoted += HexDigits[byte >> 4];
            quoted += HexDigits[byte & 0x0f];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace fuzz

// The detail is built only when the property fails.
#define FUZZ_CHECK(property, detail)                                                               \
    do {                                                                                           \
        if (!(property)) {                                                                         \
            ::fuzz::PropertyFailed(#property, (detail), __FILE__, __LINE__);                       \
        }                                                                                          \
    } while (false)
