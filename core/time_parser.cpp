#include "core/time_parser.h"
// placeholder
namespace core {
TDateTimeValue ParseTimeOfDay(const std::string&, const LocaleSettings&) { return 0; }
TDateTimeValue ParseTimeOfDay(const std::string& t) { return ParseTimeOfDay(t, CurrentLocaleSettings()); }
} // namespace core
