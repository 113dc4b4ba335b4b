#include "ui/system_locale.h"

#include "ui/core_boundary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <initializer_list>

namespace ui {

namespace {

// A POSIX locale name, "language[_territory][.codeset][@modifier]", as a QLocale. The codeset
// says nothing about the formats and the modifier ("@euro") names no CLDR locale of its own, so
// both are dropped. "C" and "POSIX" are the C locale; so is a name Qt does not know.
QLocale LocaleFromPosixName(const QString& posixName) {
    QString name = posixName;
    if (const qsizetype at = name.indexOf(u'@'); at >= 0)
        name.truncate(at);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.truncate(dot);
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return QLocale::c();
    return QLocale(name);
}

// The first of the variables that is set and not empty decides, as for every program on the
// system (and as Qt's own system locale on Unix).
QLocale LocaleFromVariables(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return LocaleFromPosixName(value);
    }
    return QLocale::c();
}

} // namespace

QLocale TimeLocaleFromEnvironment() {
    return LocaleFromVariables({"LC_ALL", "LC_TIME", "LANG"});
}

QLocale NumericLocaleFromEnvironment() {
    return LocaleFromVariables({"LC_ALL", "LC_NUMERIC", "LANG"});
}

// The settings are read from the locale's data, never by formatting a time with it: QLocale
// would write the digits of the locale's own script (Arabic-Indic ones for ar_EG, say).
core::LocaleSettings LocaleSettingsFor(const QLocale& timeLocale, const QLocale& numericLocale) {
    return core::SettingsFromTimePattern(ToUtf8(timeLocale.timeFormat(QLocale::LongFormat)),
                                         ToUtf8(timeLocale.amText()), ToUtf8(timeLocale.pmText()),
                                         ToUtf8(numericLocale.decimalPoint()));
}

core::LocaleSettings ReadSystemLocaleSettings() {
    return LocaleSettingsFor(TimeLocaleFromEnvironment(), NumericLocaleFromEnvironment());
}

LocaleWatcher::LocaleWatcher(OnChange onChange, QObject* parent)
    : QObject(parent)
    , onChange_(std::move(onChange)) {
    read();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        reload();
    return false;
}

void LocaleWatcher::read() {
    timeLocale_ = TimeLocaleFromEnvironment();
    settings_ = LocaleSettingsFor(timeLocale_, NumericLocaleFromEnvironment());
}

void LocaleWatcher::reload() {
    read();
    if (onChange_)
        onChange_(timeLocale_);
}

} // namespace ui
