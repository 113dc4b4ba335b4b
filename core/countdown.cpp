#include "core/countdown.h"
// placeholder
namespace core {
TDateTimeValue StartCountdown(const std::string&, const LocaleSettings&) { return 0; }
TDateTimeValue TickCountdown() { return 0; }
} // namespace core
