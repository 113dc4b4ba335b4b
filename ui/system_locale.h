#pragma once
// The user's locale settings as Linux programs find them, read into the value the time display
// and the parser take.

#include "core/locale_settings.h"

#include <QLocale>
#include <QObject>

#include <functional>

namespace ui {

// The locale that formats times: LC_ALL, then LC_TIME, then LANG; C when none is set.
QLocale TimeLocaleFromEnvironment();
// The locale of numbers (the decimal separator): LC_ALL, then LC_NUMERIC, then LANG.
QLocale NumericLocaleFromEnvironment();

core::LocaleSettings LocaleSettingsFor(const QLocale& timeLocale, const QLocale& numericLocale);
core::LocaleSettings ReadSystemLocaleSettings();

// Puts the system's settings into core at once and again whenever the application is told the
// locale changed (QEvent::LocaleChange); onChange runs after each re-read.
class LocaleWatcher : public QObject {
    Q_OBJECT
public:
    explicit LocaleWatcher(std::function<void()> onChange = {}, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload();
    std::function<void()> onChange_;
};

} // namespace ui
