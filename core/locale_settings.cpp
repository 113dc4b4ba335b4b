#include "core/locale_settings.h"
// placeholder
namespace core {
namespace { LocaleSettings current; }
const LocaleSettings& CurrentLocaleSettings() { return current; }
void SetCurrentLocaleSettings(const LocaleSettings& s) { current = s; }
LocaleSettings SettingsFromTimePattern(const std::string&, const std::string&, const std::string&,
                                       const std::string&) { return {}; }
} // namespace core
