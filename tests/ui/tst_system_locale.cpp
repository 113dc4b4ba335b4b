// The locale settings as read from the environment through Qt's locale data, and their
// re-reading when the application is told the locale changed.

#include "environment_variable.h"

#include "core/locale_settings.h"
#include "core/time_display.h"
#include "ui/core_boundary.h"
#include "ui/system_locale.h"

#include <QWidget>
#include <QtTest>

#include <list>
#include <optional>

namespace {

// Sets the locale variables of the process, has the settings read from them, and compares the
// single fields as well as the time texts made with them. init takes hold of the four variables
// listed here before a test changes them, and cleanup lets go of them, so the list must name every
// variable that SetEnvironment writes. The first two tests read the settings directly, one row per
// locale or per combination of variables. The last keeps a LocaleWatcher alive and checks that it
// reads again only when the application itself receives a locale change.
const char* const LocaleVariables[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LANG"};

// Gives a time as a fraction of a day: 13:04:05 is 47045 seconds, and 47045 / 86400 is about
// 0.5445.
double Hms(int h, int m, int s) {
    return (h * 3600.0 + m * 60.0 + s) / 86400.0;
}

// Converts the UTF-8 result to QString, so that Korean, Chinese and Arabic designators can be
// compared with the literals in the rows.
QString TimeText(double value, const core::LocaleSettings& settings) {
    return ui::FromUtf8(core::TimeDisplay(value, settings));
}

} // namespace

class TstSystemLocale : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsTheLocale_data();
    void readsTheLocale();
    void variablePrecedence_data();
    void variablePrecedence();
    void watcherReReadsOnLocaleChange();

private:
    // Sets the four variables at once; a null array unsets one.
    static void SetEnvironment(const QByteArray& all, const QByteArray& time,
                               const QByteArray& numeric, const QByteArray& lang) {
        SetEnvironmentVariable("LC_ALL", all);
        SetEnvironmentVariable("LC_TIME", time);
        SetEnvironmentVariable("LC_NUMERIC", numeric);
        SetEnvironmentVariable("LANG", lang);
    }

    // A list builds its elements in place and does not move them when it grows.
    std::list<EnvironmentVariable> held_; // the environment as it was before the test
};

void TstSystemLocale::init() {
    // Anything still held must go before the current values are taken, otherwise the new entries
    // could record values left by an earlier test.
    held_.clear();
    for (const char* name : LocaleVariables)
        held_.emplace_back(name);
}

void TstSystemLocale::cleanup() {
    held_.clear();
}

void TstSystemLocale::readsTheLocale_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<bool>("leadingZero");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QString>("am");
    QTest::addColumn<QString>("pm");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("decimal");
    // The two times cover the edges of the clock: just after midnight, where a 12-hour clock shows
    // 12 and a 24-hour clock 0 or 00, and an afternoon hour, where it shows 1 instead of 13.
    QTest::addColumn<QString>("at000459");
    QTest::addColumn<QString>("at130405");

    // clang-format off
    QTest::newRow("C") << QByteArray("C") << true << false << false << "AM" << "PM" << ":" << "."
                       << "00:04:59" << "13:04:05";
    QTest::newRow("POSIX") << QByteArray("POSIX") << true << false << false << "AM" << "PM" << ":"
                           << "." << "00:04:59" << "13:04:05";
    QTest::newRow("C.UTF-8") << QByteArray("C.UTF-8") << true << false << false << "AM" << "PM"
                             << ":" << "." << "00:04:59" << "13:04:05";
    // A name with no locale data is expected to give the same settings as C.
    QTest::newRow("unknown name") << QByteArray("xx_YY.UTF-8") << true << false << false << "AM"
                                  << "PM" << ":" << "." << "00:04:59" << "13:04:05";
    QTest::newRow("ru_RU") << QByteArray("ru_RU.UTF-8") << true << false << false << "AM" << "PM"
                           << ":" << "," << "00:04:59" << "13:04:05";
    QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << true << false << false << "AM" << "PM"
                           << ":" << "," << "00:04:59" << "13:04:05";
    // The modifier after @ must not hinder the lookup: the row expects the same values as de_DE.
    QTest::newRow("de_DE@euro") << QByteArray("de_DE@euro") << true << false << false << "AM"
                                << "PM" << ":" << "," << "00:04:59" << "13:04:05";
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << false << true << false << "AM" << "PM"
                           << ":" << "." << "12:04:59 AM" << "1:04:05 PM";
    QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << true << false << false << "am" << "pm"
                           << ":" << "." << "00:04:59" << "13:04:05";
    // The missing leading zero applies to the hour only: 0.04.59 keeps two digits for minutes and
    // seconds. The designators are read although the 24-hour clock does not show them.
    QTest::newRow("fi_FI") << QByteArray("fi_FI.UTF-8") << false << false << false << "ap." << "ip."
                           << "." << "," << "0.04.59" << "13.04.05";
    // The only difference in layout from en_US is the place of the designator, which here goes
    // before the time.
    QTest::newRow("ko_KR") << QByteArray("ko_KR.UTF-8") << false << true << true << "오전" << "오후"
                           << ":" << "." << "오전 12:04:59" << "오후 1:04:05";
    QTest::newRow("zh_TW") << QByteArray("zh_TW.UTF-8") << false << true << true << "上午" << "下午"
                           << ":" << "." << "上午 12:04:59" << "下午 1:04:05";
    QTest::newRow("zh_CN") << QByteArray("zh_CN.UTF-8") << true << false << false << "上午" << "下午"
                           << ":" << "." << "00:04:59" << "13:04:05";
    // The decimal separator and designators are Arabic, but the time is expected in the digits 0
    // to 9.
    QTest::newRow("ar_EG") << QByteArray("ar_EG.UTF-8") << false << true << false << "ص" << "م"
                           << ":" << "٫" << "12:04:59 ص" << "1:04:05 م";
    // clang-format on
}

void TstSystemLocale::readsTheLocale() {
    QFETCH(QByteArray, lcAll);
    QFETCH(bool, leadingZero);
    QFETCH(bool, twelveHour);
    QFETCH(bool, before);
    QFETCH(QString, am);
    QFETCH(QString, pm);
    QFETCH(QString, separator);
    QFETCH(QString, decimal);
    QFETCH(QString, at000459);
    QFETCH(QString, at130405);

    // LC_TIME and LANG say otherwise, so only LC_ALL can give these results.
    SetEnvironment(lcAll, "en_US.UTF-8", "en_US.UTF-8", "fi_FI.UTF-8");
    const core::LocaleSettings s = ui::ReadSystemLocaleSettings();
    // The fields are compared before the texts, so a wrong setting is reported by its own name
    // rather than as a wrong time.
    QCOMPARE(s.hourLeadingZero, leadingZero);
    QCOMPARE(s.twelveHourClock, twelveHour);
    QCOMPARE(s.designatorBefore, before);
    QCOMPARE(ui::FromUtf8(s.amText), am);
    QCOMPARE(ui::FromUtf8(s.pmText), pm);
    QCOMPARE(ui::FromUtf8(s.timeSeparator), separator);
    QCOMPARE(ui::FromUtf8(s.decimalSeparator), decimal);
    QCOMPARE(TimeText(Hms(0, 4, 59), s), at000459);
    QCOMPARE(TimeText(Hms(13, 4, 5), s), at130405);
}

void TstSystemLocale::variablePrecedence_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcTime");
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("at130405");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");

    // A null array, which SetEnvironment turns into an unset variable. This differs from
    // QByteArray(""), used below for a variable that is set but empty.
    const QByteArray unset;
    const QByteArray ru = "ru_RU.UTF-8", en = "en_US.UTF-8", fi = "fi_FI.UTF-8", ar = "ar_EG.UTF-8";
    // clang-format off
    QTest::newRow("nothing set is C") << unset << unset << unset << unset << "13:04:05" << "."
                                      << Qt::Monday;
    QTest::newRow("LANG alone") << unset << unset << unset << ru << "13:04:05" << ","
                                << Qt::Monday;
    // Only the time category is Russian; with no LC_NUMERIC, LC_ALL or LANG the decimal separator
    // stays that of C.
    QTest::newRow("LC_TIME ru_RU") << unset << ru << unset << unset << "13:04:05" << "."
                                   << Qt::Monday;
    QTest::newRow("LC_TIME en_US") << unset << en << unset << unset << "1:04:05 PM" << "."
                                   << Qt::Sunday;
    QTest::newRow("LC_TIME ar_EG") << unset << ar << unset << unset << "1:04:05 م" << "."
                                   << Qt::Saturday;
    // The categories are resolved separately: the time follows LC_TIME, en_US, while the decimal
    // comma still comes from LANG, ru_RU.
    QTest::newRow("LC_TIME beats LANG") << unset << en << unset << ru << "1:04:05 PM" << ","
                                        << Qt::Sunday;
    QTest::newRow("LC_NUMERIC beats LANG") << unset << unset << en << ru << "13:04:05" << "."
                                           << Qt::Monday;
    QTest::newRow("LC_ALL before LC_TIME") << en << ru << unset << unset << "1:04:05 PM" << "."
                                           << Qt::Sunday;
    QTest::newRow("LC_ALL beats both") << fi << en << en << ru << "13.04.05" << ","
                                       << Qt::Monday;
    // If the empty value were taken as a locale, the result would be that of C. Instead LC_TIME
    // supplies the clock and LANG the comma.
    QTest::newRow("empty LC_ALL counts as unset") << QByteArray("") << en << unset << ru
                                                  << "1:04:05 PM" << "," << Qt::Sunday;
    QTest::newRow("empty LC_TIME counts as unset") << unset << QByteArray("") << unset << en
                                                   << "1:04:05 PM" << "." << Qt::Sunday;
    // clang-format on
}

// The time text, the decimal separator, and the calendar's first column, which comes from the
// time locale the window hands it.
void TstSystemLocale::variablePrecedence() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcTime);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(QString, at130405);
    QFETCH(QString, decimal);
    QFETCH(Qt::DayOfWeek, firstDay);

    // Null arrays unset their variables, so a row does not depend on what the environment held
    // when the test began.
    SetEnvironment(lcAll, lcTime, lcNumeric, lang);
    const core::LocaleSettings s = ui::ReadSystemLocaleSettings();
    QCOMPARE(TimeText(Hms(13, 4, 5), s), at130405);
    QCOMPARE(ui::FromUtf8(s.decimalSeparator), decimal);
    // Read through a function of its own, which must pick the same locale as the time text above:
    // Sunday goes with en_US, Saturday with ar_EG.
    QCOMPARE(ui::TimeLocaleFromEnvironment().firstDayOfWeek(), firstDay);
}

void TstSystemLocale::watcherReReadsOnLocaleChange() {
    SetEnvironment("ru_RU.UTF-8", {}, {}, {});
    // A widget, so that the application passes the change on to it as well: the settings must
    // still be read once per change, not once per receiver.
    QWidget widget;
    int calls = 0;
    QString seenByCallback;
    QLocale passedToCallback;
    // Declared empty first, so that the callback can refer to the watcher it belongs to. That
    // works only if the callback does not run during construction, when the optional holds no
    // value yet; the zero count below confirms it.
    std::optional<ui::LocaleWatcher> watcher;
    watcher.emplace([&](const QLocale& timeLocale) {
        ++calls;
        // Reads the settings from inside the callback, to prove that they are already the new ones
        // when it is called.
        seenByCallback = TimeText(Hms(13, 4, 5), watcher->settings());
        passedToCallback = timeLocale;
    });
    QCOMPARE(calls, 0);
    QCOMPARE(watcher->timeLocale().name(), QStringLiteral("ru_RU"));
    QCOMPARE(TimeText(Hms(13, 4, 5), watcher->settings()), QString("13:04:05"));
    QCOMPARE(watcher->settings().decimalSeparator, std::string(","));

    qputenv("LC_ALL", "en_US.UTF-8");
    // Changing the variable alone has no effect: the watcher keeps the settings it has read until
    // the event arrives.
    QCOMPARE(TimeText(Hms(13, 4, 5), watcher->settings()), QString("13:04:05"));
    // A posted event belongs to Qt, which deletes it after delivery, so it must be created with
    // new. sendPostedEvents delivers it at once, without an event loop.
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::LocaleChange));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(calls, 1);
    QCOMPARE(seenByCallback, QString("1:04:05 PM"));
    QCOMPARE(passedToCallback.name(), QStringLiteral("en_US"));
    QCOMPARE(watcher->settings().amText, std::string("AM"));
    QVERIFY(watcher->settings().twelveHourClock);

    // A change told to one widget only is not the system's announcement.
    qputenv("LC_ALL", "fi_FI.UTF-8");
    // sendEvent does not take ownership, so this event can live on the stack.
    QEvent toWidget(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&widget, &toWidget);
    QCOMPARE(calls, 1);
    // Still the en_US text; a fresh reading would have given 13.04.05.
    QCOMPARE(TimeText(Hms(13, 4, 5), watcher->settings()), QString("1:04:05 PM"));
}

// The watcher test creates a QWidget, which needs the QApplication that this macro sets up.
QTEST_MAIN(TstSystemLocale)
#include "tst_system_locale.moc"
