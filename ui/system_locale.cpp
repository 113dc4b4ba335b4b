#include "ui/system_locale.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui {

QLocale TimeLocaleFromEnvironment() { return QLocale::c(); }
QLocale NumericLocaleFromEnvironment() { return QLocale::c(); }

core::LocaleSettings LocaleSettingsFor(const QLocale&, const QLocale&) { return {}; }

core::LocaleSettings ReadSystemLocaleSettings() {
    return LocaleSettingsFor(TimeLocaleFromEnvironment(), NumericLocaleFromEnvironment());
}

LocaleWatcher::LocaleWatcher(std::function<void()> onChange, QObject* parent)
    : QObject(parent), onChange_(std::move(onChange)) {
    core::SetCurrentLocaleSettings(ReadSystemLocaleSettings());
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        Reload();
    return false;
}

void LocaleWatcher::Reload() {
    core::SetCurrentLocaleSettings(ReadSystemLocaleSettings());
    if (onChange_)
        onChange_();
}

} // namespace ui
