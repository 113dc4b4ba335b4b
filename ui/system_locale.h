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

// The one owner of the system's locale in the program. It reads the system's settings at once
// and again whenever the application is told the locale changed (QEvent::LocaleChange); after
// each re-read onChange gets the locale that formats dates and times, for the widgets that show
// them. The window hands settings() to every conversion that needs them.
class LocaleWatcher : public QObject {
    Q_OBJECT
public:
    using OnChange = std::function<void(const QLocale& timeLocale)>;
    explicit LocaleWatcher(OnChange onChange = {}, QObject* parent = nullptr);

    // The locale that formats dates and times, as last read.
    QLocale timeLocale() const { return timeLocale_; }
    // What the time display and the parser take from that locale, as last read.
    const core::LocaleSettings& settings() const { return settings_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();
    void reload();
    OnChange onChange_;
    QLocale timeLocale_;
    core::LocaleSettings settings_;
};

} // namespace ui
