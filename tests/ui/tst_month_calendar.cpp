// The month calendar: its date as days since 30 December 1899, moving to the date's month, a
// refused date, no week numbers, the locale's first weekday, no tab stop, the today mark and the
// footer, clicks on days, arrows and the footer, the held arrow, the wheel, the keys, the first
// and last years, and what a screen reader hears.

#include "paint_recorder.h"
#include "test_main.h"

#include "tests/support/scoped_clock.h"
#include "ui/controls/month_calendar.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// The clock's reading at noon of a day.
core::LocalInstant NoonOf(QDate day) {
    return {day.year(), day.month(), day.day(), 12, 0, 0, 0};
}

bool ShowsTodayMark(ui::TMonthCalendar& calendar) {
    const QImage image = calendar.grab().toImage();
    const QRgb mark = ui::TMonthCalendar::todayMarkColor().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == mark)
                return true;
    return false;
}

// A calendar at the window's size, shown on a page, in either layout direction.
struct ShownCalendar {
    explicit ShownCalendar(QDate selected, bool rightToLeft = false) {
        calendar.resize(191, 154);
        calendar.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        calendar.setSelectedDate(selected);
        calendar.show();
        exposed = QTest::qWaitForWindowExposed(&calendar);
    }
    QDate page() const { return QDate(calendar.yearShown(), calendar.monthShown(), 1); }
    void click(QPoint at) { QTest::mouseClick(&calendar, Qt::LeftButton, {}, at); }
    void click(QDate day) { click(calendar.dayRect(day).center()); }

    ui::TMonthCalendar calendar;
    bool exposed = false;
};

// The program's day numbers of a few dates, for reading the tables.
constexpr double FirstOfJanuary1900 = 2;
constexpr double LeapDay2024 = 45351;
constexpr double FirstOfJanuaryYear1 = -693593;
constexpr double LastOfDecember9999 = 2958465;

const QDate FirstDay(1, 1, 1);
const QDate LastDay(9999, 12, 31);

} // namespace

class TstMonthCalendar : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void setDateDropsWhatTheUserPicked();
    void refusedDateKeepsThePrevious_data();
    void refusedDateKeepsThePrevious();
    void sevenColumnsNoWeekNumbers();
    void firstDayFollowsTheLocale_data();
    void firstDayFollowsTheLocale();
    void notATabStop();
    void todayIsMarked_data();
    void todayIsMarked();
    void windowColourDoesNotReachIt();
    void clickSelectsADay_data();
    void clickSelectsADay();
    void arrowTurnsThePage_data();
    void arrowTurnsThePage();
    void heldArrowRepeatsUntilReleased();
    void repeatStopsWhenTheCalendarCannotBeReached_data();
    void repeatStopsWhenTheCalendarCannotBeReached();
    void destroyedWhileAnArrowIsHeld();
    void footerClickGoesToToday();
    void todayMovesAtMidnight();
    void refreshShowsANewDayOnly_data();
    void refreshShowsANewDayOnly();
    void footerText_data();
    void footerText();
    void keys_data();
    void keys();
    void wheelTurnsThePage_data();
    void wheelTurnsThePage();
    void firstAndLastYears();
    void screenReaderHearsTheDate();
};

void TstMonthCalendar::roundTrip_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("day");
    QTest::newRow("day 0") << 0.0 << QDate(1899, 12, 30);
    QTest::newRow("1 January 1900") << FirstOfJanuary1900 << QDate(1900, 1, 1);
    QTest::newRow("29 February 2024") << LeapDay2024 << QDate(2024, 2, 29);
    QTest::newRow("1 January of year 1") << FirstOfJanuaryYear1 << QDate(1, 1, 1);
    QTest::newRow("31 December 9999") << LastOfDecember9999 << QDate(9999, 12, 31);
    // A time of day plays no part: the whole part is the day, for negative values too.
    QTest::newRow("evening") << LeapDay2024 + 0.75 << QDate(2024, 2, 29);
    QTest::newRow("before day 0 at noon") << -1.5 << QDate(1899, 12, 29);
}

void TstMonthCalendar::roundTrip() {
    QFETCH(double, value);
    QFETCH(QDate, day);
    ui::TMonthCalendar calendar;
    calendar.SetDate(value); // before the widget is shown, as the window's start-up does it
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCOMPARE(calendar.selectedDate(), day);
    QCOMPARE(calendar.Date(), std::trunc(value));
    QCOMPARE(calendar.yearShown(), day.year());
    QCOMPARE(calendar.monthShown(), day.month());
}

// A day the user clicked and a month the user browsed to give way to the date set.
void TstMonthCalendar::setDateDropsWhatTheUserPicked() {
    ShownCalendar shown(QDate(2024, 2, 29));
    QVERIFY(shown.exposed);
    shown.click(QDate(2024, 2, 15));
    QCOMPARE(shown.calendar.selectedDate(), QDate(2024, 2, 15));
    shown.click(shown.calendar.nextArrowRect().center());
    QCOMPARE(shown.calendar.monthShown(), 3);

    shown.calendar.SetDate(LeapDay2024 + 366); // 1 March 2025
    QCOMPARE(shown.calendar.selectedDate(), QDate(2025, 3, 1));
    QCOMPARE(shown.calendar.Date(), LeapDay2024 + 366);
    QCOMPARE(shown.page(), QDate(2025, 3, 1));
}

void TstMonthCalendar::refusedDateKeepsThePrevious_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("31 December of year 0") << FirstOfJanuaryYear1 - 1;
    QTest::newRow("1 January 10000") << LastOfDecember9999 + 1;
    QTest::newRow("far beyond") << 1e300;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
}

void TstMonthCalendar::refusedDateKeepsThePrevious() {
    QFETCH(double, value);
    ui::TMonthCalendar calendar;
    calendar.SetDate(LeapDay2024);
    calendar.setCurrentPage(2024, 5); // browsed away: a refused date does not bring it back
    QString message;
    try {
        calendar.SetDate(value);
    } catch (const std::runtime_error& error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, QStringLiteral("Failed to set calendar date or time"));
    QCOMPARE(calendar.Date(), LeapDay2024);
    QCOMPARE(calendar.monthShown(), 5);
}

// Six weeks of seven days, the first column at the calendar's left edge: no column is left for
// the week numbers.
void TstMonthCalendar::sevenColumnsNoWeekNumbers() {
    ShownCalendar shown(QDate(2024, 2, 29));
    QVERIFY(shown.exposed);
    QSet<int> columns;
    QSet<int> rows;
    QDate day = QDate(2024, 2, 1).addDays(-7);
    for (; !shown.calendar.dayRect(day).isValid(); day = day.addDays(1)) {
    }
    const QRect first = shown.calendar.dayRect(day);
    for (; shown.calendar.dayRect(day).isValid(); day = day.addDays(1)) {
        columns << shown.calendar.dayRect(day).left();
        rows << shown.calendar.dayRect(day).top();
    }
    QCOMPARE(columns.size(), 7);
    QCOMPARE(rows.size(), 6);
    QVERIFY(first.left() < first.width() / 2);
}

void TstMonthCalendar::firstDayFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::newRow("ru_RU") << "ru_RU" << Qt::Monday;
    QTest::newRow("en_US") << "en_US" << Qt::Sunday;
    QTest::newRow("ar_EG") << "ar_EG" << Qt::Saturday;
}

void TstMonthCalendar::firstDayFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(Qt::DayOfWeek, firstDay);
    // The first column holds that weekday: 4 to 10 March 2024 are Monday to Sunday.
    const auto firstColumnDay = [](const ui::TMonthCalendar& calendar) {
        int left = calendar.width();
        int weekday = 0;
        for (QDate day(2024, 3, 4); day <= QDate(2024, 3, 10); day = day.addDays(1))
            if (calendar.dayRect(day).left() < left) {
                left = calendar.dayRect(day).left();
                weekday = day.dayOfWeek();
            }
        return weekday;
    };
    {
        ui::TMonthCalendar calendar;
        calendar.setLocale(QLocale(locale));
        calendar.resize(191, 154);
        calendar.setSelectedDate(QDate(2024, 3, 1));
        QCOMPARE(calendar.firstDayOfWeek(), firstDay);
        QCOMPARE(firstColumnDay(calendar), int(firstDay));
    }
    {
        // Like any widget, a calendar without a locale of its own takes its window's.
        QWidget window;
        window.setLocale(QLocale(locale));
        auto* calendar = new ui::TMonthCalendar(&window);
        calendar->resize(191, 154);
        calendar->setSelectedDate(QDate(2024, 3, 1));
        QCOMPARE(calendar->firstDayOfWeek(), firstDay);
        QCOMPARE(firstColumnDay(*calendar), int(firstDay));
    }
    // A locale given while the calendar is in use is read again: its first column moves.
    ui::TMonthCalendar calendar;
    calendar.setLocale(QLocale(firstDay == Qt::Monday ? "en_US" : "ru_RU"));
    calendar.resize(191, 154);
    calendar.setSelectedDate(QDate(2024, 3, 1));
    QVERIFY(calendar.firstDayOfWeek() != firstDay);
    calendar.setLocale(QLocale(locale));
    QCOMPARE(calendar.firstDayOfWeek(), firstDay);
    QCOMPARE(firstColumnDay(calendar), int(firstDay));
}

// Tab passes over the calendar; a click still gives it the focus, so the keys work inside it.
void TstMonthCalendar::notATabStop() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* calendar = new ui::TMonthCalendar(&window);
    auto* after = new QLineEdit(&window);
    calendar->setGeometry(0, 30, 191, 154);
    after->move(0, 220);
    window.resize(260, 260);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == before || focus == after, qPrintable(focus->objectName()));
    }
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      calendar->mapTo(&window, calendar->rect().center()));
    QCOMPARE(QApplication::focusWidget(), calendar);
}

void TstMonthCalendar::todayIsMarked_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("page"); // year and month in view
    QTest::addColumn<bool>("marked");
    QTest::newRow("today's month") << QDate(2023, 3, 15) << QDate(2023, 3, 1) << true;
    QTest::newRow("two months on") << QDate(2023, 3, 15) << QDate(2023, 5, 1) << false;
    QTest::newRow("same month, next year") << QDate(2023, 3, 15) << QDate(2024, 3, 1) << false;
    QTest::newRow("leap day") << QDate(2024, 2, 29) << QDate(2024, 2, 1) << true;
    QTest::newRow("shown in the next month's page")
        << QDate(2023, 3, 31) << QDate(2023, 4, 1) << true;
    QTest::newRow("today selected") << QDate(2024, 6, 8) << QDate(2024, 6, 1) << true;
}

// The mark stands on the day the program's clock gives, whether that day is selected or not.
void TstMonthCalendar::todayIsMarked() {
    QFETCH(QDate, today);
    QFETCH(QDate, page);
    QFETCH(bool, marked);
    ScopedClock clock(NoonOf(today));
    ui::TMonthCalendar calendar;
    calendar.resize(250, 180);
    calendar.SetDate(LeapDay2024 + 100); // 8 June 2024
    calendar.setCurrentPage(page.year(), page.month());
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCOMPARE(ShowsTodayMark(calendar), marked);

    // The mark follows the clock: off the page when today is months away.
    clock.set(NoonOf(page.addMonths(3)));
    calendar.update();
    QVERIFY(!ShowsTodayMark(calendar));
}

// The window's colour changes the window and the group boxes, never the calendar, not even
// under the pointer or with an arrow held down.
void TstMonthCalendar::windowColourDoesNotReachIt() {
    ScopedClock clock(NoonOf(QDate(2024, 2, 29)));
    const auto picture = [](const QColor* windowColour, bool pressed) {
        QWidget window;
        if (windowColour) {
            QPalette p = window.palette();
            p.setColor(QPalette::Window, *windowColour);
            window.setPalette(p);
        }
        auto* calendar = new ui::TMonthCalendar(&window);
        calendar->setGeometry(0, 0, 250, 180);
        calendar->SetDate(LeapDay2024);
        calendar->setAutoRepeatDelay(60'000);
        window.resize(250, 180);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        const QPoint arrow = calendar->previousArrowRect().center();
        QTest::mouseMove(calendar, arrow);
        if (pressed)
            QTest::mousePress(calendar, Qt::LeftButton, {}, arrow);
        const QImage image = calendar->grab().toImage();
        if (pressed)
            QTest::mouseRelease(calendar, Qt::LeftButton, {}, arrow);
        return image;
    };
    for (const bool pressed : {false, true}) {
        const QImage plain = picture(nullptr, pressed);
        QVERIFY(!plain.isNull());
        for (const QColor& colour : {QColor(Qt::yellow), QColor(0xa6, 0xca, 0xf0)})
            QVERIFY(picture(&colour, pressed) == plain);
    }
}

void TstMonthCalendar::clickSelectsADay_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QDate>("clicked");
    QTest::addColumn<QDate>("page");
    // The page is February 2024, with 31 January and 1 March on it whatever the first weekday.
    QTest::newRow("day of the month") << false << QDate(2024, 2, 15) << QDate(2024, 2, 1);
    QTest::newRow("day of the month before") << false << QDate(2024, 1, 31) << QDate(2024, 1, 1);
    QTest::newRow("day of the month after") << false << QDate(2024, 3, 1) << QDate(2024, 3, 1);
    QTest::newRow("right to left, month before") << true << QDate(2024, 1, 31) << QDate(2024, 1, 1);
    QTest::newRow("right to left, month after") << true << QDate(2024, 3, 1) << QDate(2024, 3, 1);
}

void TstMonthCalendar::clickSelectsADay() {
    QFETCH(bool, rightToLeft);
    QFETCH(QDate, clicked);
    QFETCH(QDate, page);
    ShownCalendar shown(QDate(2024, 2, 10), rightToLeft);
    QVERIFY(shown.exposed);
    QVERIFY(shown.calendar.dayRect(clicked).isValid());
    // The days run from the first day of the week on the reading side: mirrored right to left.
    const QRect tuesday = shown.calendar.dayRect(QDate(2024, 2, 13));
    const QRect wednesday = shown.calendar.dayRect(QDate(2024, 2, 14));
    QCOMPARE(tuesday.top(), wednesday.top());
    QCOMPARE(wednesday.left() < tuesday.left(), rightToLeft);

    QSignalSpy selection(&shown.calendar, &ui::TMonthCalendar::selectionChanged);
    shown.click(clicked);
    QCOMPARE(shown.calendar.selectedDate(), clicked);
    QCOMPARE(shown.page(), page);
    QCOMPARE(selection.size(), 1);
}

void TstMonthCalendar::arrowTurnsThePage_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<QDate>("page");
    QTest::newRow("next into a new year")
        << false << false << QDate(2023, 12, 5) << QDate(2024, 1, 1);
    QTest::newRow("previous into the old year")
        << false << true << QDate(2024, 1, 5) << QDate(2023, 12, 1);
    QTest::newRow("right to left, previous")
        << true << true << QDate(2024, 1, 5) << QDate(2023, 12, 1);
    QTest::newRow("right to left, next") << true << false << QDate(2024, 1, 5) << QDate(2024, 2, 1);
    QTest::newRow("no page before year 1") << false << true << FirstDay << QDate(1, 1, 1);
    QTest::newRow("no page after 9999") << false << false << LastDay << QDate(9999, 12, 1);
}

// An arrow turns the page and leaves the selection where it was.
void TstMonthCalendar::arrowTurnsThePage() {
    QFETCH(bool, rightToLeft);
    QFETCH(bool, previous);
    QFETCH(QDate, selected);
    QFETCH(QDate, page);
    ShownCalendar shown(selected, rightToLeft);
    QVERIFY(shown.exposed);
    const QRect arrow =
        previous ? shown.calendar.previousArrowRect() : shown.calendar.nextArrowRect();
    // The arrow back in time stands on the side the text starts from.
    const bool onTheLeft = arrow.center().x() < shown.calendar.width() / 2;
    QCOMPARE(onTheLeft, previous != rightToLeft);
    shown.click(arrow.center());
    QCOMPARE(shown.page(), page);
    QCOMPARE(shown.calendar.selectedDate(), selected);
}

// Held down, an arrow keeps turning the page; it pauses while the pointer is off it and stops
// on the release.
void TstMonthCalendar::heldArrowRepeatsUntilReleased() {
    ShownCalendar shown(QDate(2024, 2, 10));
    QVERIFY(shown.exposed);
    ui::TMonthCalendar& calendar = shown.calendar;
    calendar.setAutoRepeatDelay(20);
    calendar.setAutoRepeatInterval(5);
    const auto months = [&] { return calendar.yearShown() * 12 + calendar.monthShown(); };
    const int start = months();
    const QPoint arrow = calendar.nextArrowRect().center();

    QTest::mousePress(&calendar, Qt::LeftButton, {}, arrow);
    QCOMPARE(months(), start + 1); // the press turns at once
    QTRY_VERIFY(months() >= start + 4);

    QTest::mouseMove(&calendar, calendar.rect().center());
    int held = months();
    QTest::qWait(40);
    QCOMPARE(months(), held);
    QTest::mouseMove(&calendar, arrow);
    QTRY_VERIFY(months() > held);

    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, arrow);
    held = months();
    QTest::qWait(40);
    QCOMPARE(months(), held);
    QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 10));
}

void TstMonthCalendar::repeatStopsWhenTheCalendarCannotBeReached_data() {
    QTest::addColumn<bool>("inAWindow");
    QTest::addColumn<bool>("modalBox"); // or else the calendar is hidden
    QTest::newRow("a modal box over its window") << true << true;
    QTest::newRow("a modal box over the calendar alone") << false << true;
    QTest::newRow("its window hidden") << true << false;
}

// The release then goes elsewhere, or never comes: the repeat must not outlive the press.
void TstMonthCalendar::repeatStopsWhenTheCalendarCannotBeReached() {
    QFETCH(bool, inAWindow);
    QFETCH(bool, modalBox);
    QWidget window;
    auto* calendar = new ui::TMonthCalendar(inAWindow ? &window : nullptr);
    std::unique_ptr<ui::TMonthCalendar> alone(inAWindow ? nullptr : calendar);
    calendar->resize(191, 154);
    calendar->setAutoRepeatDelay(5);
    calendar->setAutoRepeatInterval(5);
    QWidget* top = inAWindow ? &window : calendar;
    top->show();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    const auto months = [&] { return calendar->yearShown() * 12 + calendar->monthShown(); };
    const int start = months();
    QTest::mousePress(calendar, Qt::LeftButton, {}, calendar->nextArrowRect().center());
    QTRY_VERIFY(months() >= start + 2);

    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    if (modalBox)
        box.show();
    else
        top->hide();
    const int held = months();
    QTest::qWait(40);
    QCOMPARE(months(), held);
    box.hide();
    QTest::mouseRelease(calendar, Qt::LeftButton, {}, calendar->nextArrowRect().center());
}

// The window it watched for modal boxes goes on without it.
void TstMonthCalendar::destroyedWhileAnArrowIsHeld() {
    QWidget window;
    auto* calendar = new ui::TMonthCalendar(&window);
    calendar->resize(191, 154);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pages(calendar, &ui::TMonthCalendar::currentPageChanged);
    QTest::mousePress(calendar, Qt::LeftButton, {}, calendar->nextArrowRect().center());
    QCOMPARE(pages.size(), 1);
    delete calendar;
    QCOMPARE(pages.size(), 1);
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QTest::qWait(20);
    box.hide();
    QTest::mouseRelease(&window, Qt::LeftButton);
}

void TstMonthCalendar::footerClickGoesToToday() {
    ScopedClock clock(NoonOf(QDate(2023, 3, 15)));
    ShownCalendar shown(QDate(2024, 2, 29));
    QVERIFY(shown.exposed);
    shown.calendar.setCurrentPage(2024, 5);
    shown.click(shown.calendar.footerRect().center());
    QCOMPARE(shown.calendar.selectedDate(), QDate(2023, 3, 15));
    QCOMPARE(shown.page(), QDate(2023, 3, 1));
}

// Idle across midnight: the mark and the footer move to the new day at midnight, with nothing
// else happening, and the calendar is repainted once for it.
void TstMonthCalendar::todayMovesAtMidnight() {
    ScopedClock clock({2024, 2, 28, 23, 59, 59, 700});
    ShownCalendar shown(QDate(2024, 2, 10));
    QVERIFY(shown.exposed);
    QTRY_COMPARE(shown.calendar.todayShown(), QDate(2024, 2, 28));
    PaintRecorder paints;
    paints.watch(&shown.calendar);
    clock.set({2024, 2, 29, 0, 0, 0, 10}); // what the clock will say when the calendar wakes
    QTRY_COMPARE_WITH_TIMEOUT(shown.calendar.todayShown(), QDate(2024, 2, 29), 2000);
    QCOMPARE(paints.regions(&shown.calendar).size(), 1);
    QVERIFY(ShowsTodayMark(shown.calendar));
    QCOMPARE(shown.calendar.selectedDate(), QDate(2024, 2, 10)); // the selection stays
}

// After the system clock was set, refreshToday() moves the mark; while the day is the same it
// repaints nothing.
void TstMonthCalendar::refreshShowsANewDayOnly_data() {
    QTest::addColumn<QDate>("setTo");
    QTest::addColumn<int>("paints");
    QTest::newRow("the same day") << QDate(2023, 3, 15) << 0;
    QTest::newRow("a day later") << QDate(2023, 3, 16) << 1;
    QTest::newRow("a year back") << QDate(2022, 3, 15) << 1;
}

void TstMonthCalendar::refreshShowsANewDayOnly() {
    QFETCH(QDate, setTo);
    QFETCH(int, paints);
    ScopedClock clock(NoonOf(QDate(2023, 3, 15)));
    ShownCalendar shown(QDate(2023, 3, 1));
    QVERIFY(shown.exposed);
    QTRY_COMPARE(shown.calendar.todayShown(), QDate(2023, 3, 15));
    PaintRecorder painted;
    painted.watch(&shown.calendar);
    clock.set(NoonOf(setTo));
    shown.calendar.refreshToday();
    if (paints > 0) {
        QTRY_COMPARE(painted.regions(&shown.calendar).size(), paints);
    }
    QTest::qWait(50); // and no paint follows
    QCOMPARE(painted.regions(&shown.calendar).size(), paints);
    QCOMPARE(shown.calendar.todayShown(), setTo);
}

void TstMonthCalendar::footerText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("ru_RU") << "ru_RU" << QStringLiteral("Сегодня: 15.03.2023");
    QTest::newRow("en_US") << "en_US" << QStringLiteral("Today: 3/15/23");
    QTest::newRow("fi_FI") << "fi_FI" << QStringLiteral("Today: 15.3.2023");
}

void TstMonthCalendar::footerText() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    ui::TMonthCalendar calendar;
    calendar.setLocale(QLocale(locale));
    QCOMPARE(calendar.todayText(QDate(2023, 3, 15)), text);
}

void TstMonthCalendar::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("page"); // shown before the key; the start's month when invalid
    QTest::addColumn<QDate>("expected");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const auto row = [](const char* name, Qt::Key key, int modifiers, QDate start, QDate expected,
                        bool rightToLeft = false, QDate page = {}) {
        QTest::newRow(name) << int(key) << modifiers << rightToLeft << start << page << expected;
    };
    row("Left", Qt::Key_Left, none, QDate(2024, 3, 1), QDate(2024, 2, 29));
    row("Right", Qt::Key_Right, none, QDate(2024, 2, 29), QDate(2024, 3, 1));
    row("Up", Qt::Key_Up, none, QDate(2024, 3, 5), QDate(2024, 2, 27));
    row("Down", Qt::Key_Down, none, QDate(2024, 2, 27), QDate(2024, 3, 5));
    row("keypad Down", Qt::Key_Down, Qt::KeypadModifier, QDate(2024, 2, 27), QDate(2024, 3, 5));
    row("PageUp onto a shorter month", Qt::Key_PageUp, none, QDate(2024, 3, 31),
        QDate(2024, 2, 29));
    row("PageDown onto a shorter month", Qt::Key_PageDown, none, QDate(2023, 1, 31),
        QDate(2023, 2, 28));
    row("Ctrl+PageUp from a leap day", Qt::Key_PageUp, ctrl, QDate(2024, 2, 29),
        QDate(2023, 2, 28));
    row("Ctrl+PageDown", Qt::Key_PageDown, ctrl, QDate(2023, 12, 31), QDate(2024, 12, 31));
    row("Home", Qt::Key_Home, none, QDate(2024, 2, 15), QDate(2024, 2, 1));
    row("End", Qt::Key_End, none, QDate(2024, 2, 15), QDate(2024, 2, 29));
    row("Home in a month browsed to", Qt::Key_Home, none, QDate(2024, 2, 15), QDate(2024, 5, 1),
        false, QDate(2024, 5, 1));
    row("Left, right to left", Qt::Key_Left, none, QDate(2024, 2, 15), QDate(2024, 2, 16), true);
    row("Right, right to left", Qt::Key_Right, none, QDate(2024, 2, 15), QDate(2024, 2, 14), true);
    row("Shift+Left moves nothing", Qt::Key_Left, Qt::ShiftModifier, QDate(2024, 2, 15),
        QDate(2024, 2, 15));
    row("Left on the first day", Qt::Key_Left, none, FirstDay, FirstDay);
    row("Up near the first day", Qt::Key_Up, none, QDate(1, 1, 3), FirstDay);
    row("PageUp in January of year 1", Qt::Key_PageUp, none, QDate(1, 1, 20), FirstDay);
    row("Ctrl+PageUp in year 1", Qt::Key_PageUp, ctrl, QDate(1, 6, 15), FirstDay);
    row("Right on the last day", Qt::Key_Right, none, LastDay, LastDay);
    row("Down near the last day", Qt::Key_Down, none, QDate(9999, 12, 28), LastDay);
    row("Ctrl+PageDown in 9999", Qt::Key_PageDown, ctrl, QDate(9999, 6, 15), LastDay);
}

// The keys move the selection and the page follows it.
void TstMonthCalendar::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, rightToLeft);
    QFETCH(QDate, start);
    QFETCH(QDate, page);
    QFETCH(QDate, expected);
    ShownCalendar shown(start, rightToLeft);
    QVERIFY(shown.exposed);
    if (page.isValid())
        shown.calendar.setCurrentPage(page.year(), page.month());
    QTest::keyClick(&shown.calendar, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shown.calendar.selectedDate(), expected);
    QCOMPARE(shown.page(), QDate(expected.year(), expected.month(), 1));
}

void TstMonthCalendar::wheelTurnsThePage_data() {
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QDate>("page");
    QTest::newRow("a notch away goes back") << QList<int>{120} << QDate(2024, 1, 1);
    QTest::newRow("two notches towards go on") << QList<int>{-240} << QDate(2024, 4, 1);
    QTest::newRow("half notches add up") << QList<int>{60, 30, 30} << QDate(2024, 1, 1);
    QTest::newRow("a half notch alone turns nothing") << QList<int>{-60} << QDate(2024, 2, 1);
}

void TstMonthCalendar::wheelTurnsThePage() {
    QFETCH(QList<int>, deltas);
    QFETCH(QDate, page);
    ShownCalendar shown(QDate(2024, 2, 10));
    QVERIFY(shown.exposed);
    const QPointF at = shown.calendar.rect().center();
    for (const int delta : deltas) {
        QWheelEvent wheel(at, shown.calendar.mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&shown.calendar, &wheel);
    }
    QCOMPARE(shown.page(), page);
    QCOMPARE(shown.calendar.selectedDate(), QDate(2024, 2, 10));
}

// Before 1 January of year 1 and after 31 December 9999 the cells stay blank and take no click;
// no page or selection goes beyond them.
void TstMonthCalendar::firstAndLastYears() {
    ShownCalendar shown(FirstDay);
    QVERIFY(shown.exposed);
    ui::TMonthCalendar& calendar = shown.calendar;
    QVERIFY(!calendar.dayRect(FirstDay.addDays(-1)).isValid());
    // The cell before 1 January of year 1, in the first week row or at the end of the one above.
    const QRect first = calendar.dayRect(FirstDay);
    shown.click(first.left() > first.width() ? first.center() - QPoint(first.width(), 0)
                                             : QPoint(calendar.width() - first.width() / 2,
                                                      first.center().y() - first.height()));
    QCOMPARE(calendar.selectedDate(), FirstDay);
    QCOMPARE(shown.page(), FirstDay);

    calendar.setSelectedDate(LastDay);
    QVERIFY(!calendar.dayRect(LastDay.addDays(1)).isValid());
    const QRect last = calendar.dayRect(LastDay);
    shown.click(last.center() + QPoint(last.width(), 0)); // a blank cell or the right margin
    QCOMPARE(calendar.selectedDate(), LastDay);

    // Out of range or invalid: the selection stays and the page is held within the years.
    for (const QDate refused : {QDate(), FirstDay.addDays(-1), LastDay.addDays(1)})
        calendar.setSelectedDate(refused);
    QCOMPARE(calendar.selectedDate(), LastDay);
    calendar.setCurrentPage(0, 5);
    QCOMPARE(shown.page(), QDate(1, 5, 1));
    calendar.setCurrentPage(10000, 2);
    QCOMPARE(shown.page(), QDate(9999, 2, 1));
    calendar.setCurrentPage(2024, 13);
    QCOMPARE(shown.page(), QDate(9999, 2, 1));
}

// A screen reader hears the calendar's name, a table, and the selected date as its value.
void TstMonthCalendar::screenReaderHearsTheDate() {
    ui::TMonthCalendar calendar;
    calendar.setLocale(QLocale("en_US"));
    calendar.setAccessibleName(QStringLiteral("Календарь и часы"));
    calendar.setSelectedDate(QDate(2024, 2, 29));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&calendar);
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::Table);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Календарь и часы"));
    QCOMPARE(node->text(QAccessible::Value), QStringLiteral("Thursday, February 29, 2024"));
    QTest::keyClick(&calendar, Qt::Key_Right);
    QCOMPARE(node->text(QAccessible::Value), QStringLiteral("Friday, March 1, 2024"));
}

TEMA12_TEST_MAIN(TstMonthCalendar)
#include "tst_month_calendar.moc"
