// The month calendar: its date as days since 30 December 1899, moving to the date's month, a
// refused date, no week numbers, the locale's first weekday, no tab stop, the today mark.

#include "test_main.h"

#include "core/clock.h"
#include "ui/controls/month_calendar.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Puts back an environment variable when the test ends.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Stands the program's clock still at noon of a day, and brings the system clock back after.
class FixedToday {
public:
    explicit FixedToday(QDate day) { set(day); }
    ~FixedToday() { core::SetClockSource({}); }
    void set(QDate day) {
        core::SetClockSource(
            [day] { return core::LocalInstant{day.year(), day.month(), day.day(), 12, 0, 0, 0}; });
    }
};

QTableView* ViewOf(const ui::TMonthCalendar& calendar) {
    return calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The cell that shows day 15 of the month in view: no neighbouring month shows a 15.
QModelIndex FifteenthOf(const ui::TMonthCalendar& calendar) {
    const QAbstractItemModel* model = ViewOf(calendar)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            if (cell.data().toString() == QLatin1String("15"))
                return cell;
        }
    return {};
}

bool ShowsTodayMark(ui::TMonthCalendar& calendar) {
    const QImage image = calendar.grab().toImage();
    const QRgb mark = ui::TMonthCalendar::TodayMarkColor().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == mark)
                return true;
    return false;
}

// The program's day numbers of a few dates, for reading the tables.
constexpr double FirstOfJanuary1900 = 2;
constexpr double LeapDay2024 = 45351;
constexpr double FirstOfJanuaryYear1 = -693593;
constexpr double LastOfDecember9999 = 2958465;

} // namespace

class TstMonthCalendar : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void setDateDropsWhatTheUserPicked();
    void refusedDateKeepsThePrevious_data();
    void refusedDateKeepsThePrevious();
    void noWeekNumbers();
    void firstDayFollowsTheTimeLocale_data();
    void firstDayFollowsTheTimeLocale();
    void notATabStop();
    void todayIsMarked_data();
    void todayIsMarked();
    void windowColourDoesNotReachIt();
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
    ui::TMonthCalendar calendar;
    calendar.resize(250, 180);
    calendar.SetDate(LeapDay2024);
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));

    QTableView* view = ViewOf(calendar);
    const QRect cell = view->visualRect(FifteenthOf(calendar));
    QVERIFY(cell.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(calendar.selectedDate(), QDate(2024, 2, 15));
    QTest::mouseClick(calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")),
                      Qt::LeftButton);
    QCOMPARE(calendar.monthShown(), 3);

    calendar.SetDate(LeapDay2024 + 366); // 1 March 2025
    QCOMPARE(calendar.selectedDate(), QDate(2025, 3, 1));
    QCOMPARE(calendar.Date(), LeapDay2024 + 366);
    QCOMPARE(calendar.yearShown(), 2025);
    QCOMPARE(calendar.monthShown(), 3);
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

// Seven columns: one for each day of the week, none for the week numbers.
void TstMonthCalendar::noWeekNumbers() {
    ui::TMonthCalendar calendar;
    QCOMPARE(ViewOf(calendar)->model()->columnCount(), 7);
}

void TstMonthCalendar::firstDayFollowsTheTimeLocale_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcTime");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::newRow("ru_RU") << QByteArray() << QByteArray("ru_RU.UTF-8") << Qt::Monday;
    QTest::newRow("en_US") << QByteArray() << QByteArray("en_US.UTF-8") << Qt::Sunday;
    QTest::newRow("ar_EG") << QByteArray() << QByteArray("ar_EG.UTF-8") << Qt::Saturday;
    QTest::newRow("LC_ALL before LC_TIME")
        << QByteArray("en_US.UTF-8") << QByteArray("ru_RU.UTF-8") << Qt::Sunday;
}

void TstMonthCalendar::firstDayFollowsTheTimeLocale() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcTime);
    QFETCH(Qt::DayOfWeek, firstDay);
    {
        EnvironmentVariable all("LC_ALL", lcAll);
        EnvironmentVariable time("LC_TIME", lcTime);
        ui::TMonthCalendar calendar;
        QCOMPARE(calendar.firstDayOfWeek(), firstDay);
    }
    // A locale change announced while the program runs is read again.
    ui::TMonthCalendar calendar;
    EnvironmentVariable all("LC_ALL", lcAll);
    EnvironmentVariable time("LC_TIME", lcTime);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&calendar, &change);
    QCOMPARE(calendar.firstDayOfWeek(), firstDay);
}

// Tab passes over the calendar and everything in it; a click still gives it the focus, so
// the keys work inside it.
void TstMonthCalendar::notATabStop() {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* calendar = new ui::TMonthCalendar(&window);
    auto* after = new QLineEdit(&window);
    calendar->move(0, 30);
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
    QTableView* view = ViewOf(*calendar);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
    QVERIFY(calendar->isAncestorOf(QApplication::focusWidget()));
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
}

// The mark stands on the day the program's clock gives, not on the selected day.
void TstMonthCalendar::todayIsMarked() {
    QFETCH(QDate, today);
    QFETCH(QDate, page);
    QFETCH(bool, marked);
    FixedToday clock(today);
    ui::TMonthCalendar calendar;
    calendar.resize(250, 180);
    calendar.SetDate(LeapDay2024 + 100);
    calendar.setCurrentPage(page.year(), page.month());
    calendar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    QCOMPARE(ShowsTodayMark(calendar), marked);

    // The mark follows the clock: off the page when today is months away.
    clock.set(page.addMonths(3));
    calendar.update();
    QVERIFY(!ShowsTodayMark(calendar));
}

// The window's colour changes the window and the group boxes, never the calendar.
void TstMonthCalendar::windowColourDoesNotReachIt() {
    FixedToday clock(QDate(2024, 2, 29));
    const auto picture = [](const QColor* windowColour) {
        QWidget window;
        if (windowColour) {
            QPalette p = window.palette();
            p.setColor(QPalette::Window, *windowColour);
            window.setPalette(p);
        }
        auto* calendar = new ui::TMonthCalendar(&window);
        calendar->setGeometry(0, 0, 250, 180);
        calendar->SetDate(LeapDay2024);
        window.resize(250, 180);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        // A hovered navigation button draws a frame, from the Window colour in some styles.
        QTest::mouseMove(calendar->findChild<QToolButton*>("qt_calendar_prevmonth"));
        return calendar->grab().toImage();
    };
    const QImage plain = picture(nullptr);
    QVERIFY(!plain.isNull());
    for (const QColor& colour : {QColor(Qt::yellow), QColor(0xa6, 0xca, 0xf0)})
        QVERIFY(picture(&colour) == plain);
}

TEMA12_TEST_MAIN(TstMonthCalendar)
#include "tst_month_calendar.moc"
