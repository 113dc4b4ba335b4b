#pragma once
// The current locale settings held for the length of a test: set them freely, and they are put
// back as they were when the holder goes.

#include "core/locale_settings.h"

class ScopedLocaleSettings {
public:
    ScopedLocaleSettings()
        : saved_(core::CurrentLocaleSettings()) {}
    explicit ScopedLocaleSettings(const core::LocaleSettings& settings)
        : ScopedLocaleSettings() {
        set(settings);
    }
    ~ScopedLocaleSettings() { core::SetCurrentLocaleSettings(saved_); }
    ScopedLocaleSettings(const ScopedLocaleSettings&) = delete;
    ScopedLocaleSettings& operator=(const ScopedLocaleSettings&) = delete;

    void set(const core::LocaleSettings& settings) const {
        core::SetCurrentLocaleSettings(settings);
    }

private:
    core::LocaleSettings saved_;
};
