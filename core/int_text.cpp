#include "core/int_text.h"
// placeholder
namespace core {
std::int32_t TextToInt(const std::string&) { return 0; }
std::string IntToText(std::int32_t v) { return std::to_string(v); }
} // namespace core
