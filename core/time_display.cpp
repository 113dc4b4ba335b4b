#include "core/time_display.h"
// placeholder
namespace core {
std::string TimeDisplay(TDateTimeValue, const LocaleSettings&) { return "0:00:00"; }
std::string TimeDisplay(TDateTimeValue v) { return TimeDisplay(v, CurrentLocaleSettings()); }
} // namespace core
