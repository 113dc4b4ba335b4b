#pragma once
// Text to a signed 32-bit integer and back.

#include <cstdint>
#include <string>

namespace core {

// Leading spaces, at most one sign, then decimal digits within the 32-bit range, or after
// "$", "x", "X", "0x" or "0X" at most eight significant hexadecimal digits taken as a 32-bit
// pattern; nothing may follow. Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t TextToInt(const std::string& text);

// Plain decimal digits: a minus sign for negative numbers, no leading zeros, no grouping.
std::string IntToText(std::int32_t value);

} // namespace core
