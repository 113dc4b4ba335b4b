// The clock label and the year spinner that moves the month calendar, in the window.

#include "test_main.h"
#include "window_fixture.h"

#include "core/unit1_state.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"
#include "ui/tform1.h"

#include <QToolButton>
#include <QtTest>

#include <optional>

namespace {

// What the clock shows under the time locale the test runs in, written out by hand for each
// locale of the test matrix. The time locale is LC_ALL, then LC_TIME, then LANG.
struct ClockTexts {
    const char* c;  // C.UTF-8 and ru_RU: "HH:mm:ss"
    const char* en; // en_US: "h:mm:ss AP"
    const char* fi; // fi_FI: "H.mm.ss"
};

// Picks the text by the first of the three variables that is not empty; unset and empty count
// alike. With LC_ALL empty, LC_TIME=fi_FI.UTF-8 and LANG=en_US.UTF-8, the Finnish text is
// expected.
QString ExpectedClockText(const ClockTexts& texts) {
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.startsWith(QLatin1String("en_US")))
        return QString::fromUtf8(texts.en);
    if (locale.startsWith(QLatin1String("fi_FI")))
        return QString::fromUtf8(texts.fi);
    if (locale.isEmpty() || locale.startsWith(QLatin1String("C")) ||
        locale.startsWith(QLatin1String("ru_RU")))
        return QString::fromUtf8(texts.c);
    // Ends the run, so a locale without a written text cannot pass unnoticed; it is also why no
    // return follows.
    qFatal("no clock text written out for the locale %s", qPrintable(locale));
}

} // namespace

// Each test opens its own window at a chosen instant with start(), moves the clock by hand and
// calls Timer1's tick() instead of waiting for the timer. Steps go through the keyboard or the
// spinner's arrow, and their effect is read from the year field, the calendar and the globals of
// core. Message boxes are gathered by closer(), so a test can check that none appeared or which
// one did.
class TstCalendarClock : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void clockShowsTimeAfterItsFirstTick();
    void tickReadsTheClockOnce();
    void stepsMoveTheCalendar_data();
    void stepsMoveTheCalendar();
    void stepDropsAPickedDay();
    void typingMovesNothingUntilTheNextStep();
    void stepFromATextThatIsNoYear_data();
    void stepFromATextThatIsNoYear();
    void leapDaySequence();
    void acrossMidnight();
    void clockJumpsBack();
    void clockSetToAnotherDayMovesTheTodayMark();
    void extremeDaysAsToday_data();
    void extremeDaysAsToday();

private:
    void start(core::LocalInstant now);
    // The key goes to the year field, not to the spinner, so this also relies on the field passing
    // the arrow keys on as steps.
    void stepUp() { QTest::keyClick(form()->Edit1, Qt::Key_Up); }
    void stepDown() { QTest::keyClick(form()->Edit1, Qt::Key_Down); }
    QDate chosen() const { return ui::DateOf(core::ChosenDate); }

    // Empty until start() and again after cleanup(). The accessors below dereference it unchecked,
    // so a test must call start() first.
    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
    BoxCloser& closer() { return window_->closer(); }
    // Gives the reading itself, not a copy: assigning to one field changes what the next tick sees
    // and leaves the other fields alone.
    core::LocalInstant& now() { return window_->clock().reading(); }
};

// The window is built with the clock already at the given instant, because its initial year and
// date come from it.
void TstCalendarClock::start(core::LocalInstant now) {
    window_.emplace(now);
    QVERIFY(window_->show());
    form()->Edit1->setFocus();
}

// Qt Test calls this after every test and every data row, failed ones too, so the next one does
// not meet an old window.
void TstCalendarClock::cleanup() {
    window_.reset();
}

void TstCalendarClock::clockShowsTimeAfterItsFirstTick() {
    start({2014, 1, 28, 9, 30, 0, 999});
    // The label keeps its caption until a tick writes the time.
    QCOMPARE(form()->Label2->text(), QStringLiteral("Time"));
    form()->Timer1->tick();
    // The milliseconds are cut, not rounded.
    QCOMPARE(form()->Label2->text(), ExpectedClockText({"09:30:00", "9:30:00 AM", "9.30.00"}));
    QCOMPARE(form()->Label2->pos(), QPoint(146, 83));
    // The label has resized itself to the new text while its corner stayed in place.
    QCOMPARE(form()->Label2->size(), form()->Label2->sizeHint());
    // The clock runs on behind a hidden group.
    window_input::ClickMark(form()->CheckBox2);
    // Only the minute changes, so the clock now stands at 09:31:00.999.
    now().minute = 31;
    form()->Timer1->tick();
    QCOMPARE(form()->Label2->text(), ExpectedClockText({"09:31:00", "9:31:00 AM", "9.31.00"}));
}

// The clock's text and the calendar's today mark come from one reading a tick, which therefore
// agree: a tick at the last instant of a day shows its time and leaves the mark on that day.
void TstCalendarClock::tickReadsTheClockOnce() {
    start({2014, 1, 28, 23, 59, 59, 999});
    int readings = 0;
    core::LocalInstant reading = now();
    // Takes the place of the fixture's clock after the window is up, so the readings made while it
    // opened are not counted.
    core::SetClockSource([&] {
        const core::LocalInstant given = reading;
        // A second reading within the tick would already be on the next day.
        reading = {2014, 1, 29, 0, 0, 0, 0};
        ++readings;
        return given;
    });
    form()->Timer1->tick();
    QCOMPARE(readings, 1);
    QCOMPARE(form()->Label2->text(), ExpectedClockText({"23:59:59", "11:59:59 PM", "23.59.59"}));
    // Lets a pending update of the calendar run. A mark taken from a second reading would land on
    // the 29th.
    QCoreApplication::processEvents();
    QCOMPARE(form()->MonthCalendar1->todayShown(), QDate(2014, 1, 28));
    // The window lives on until cleanup() and may read the clock again, when the variables
    // captured above are gone.
    core::SetClockSource([] { return core::LocalInstant{2014, 1, 29, 0, 0, 0, 0}; }); // no locals
}

// The spinner runs from 1900 to 2110 and wraps at both ends: from 2109 one step up gives 2110 and
// the next gives 1900.
void TstCalendarClock::stepsMoveTheCalendar_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("next"); // after one more step the same way
    QTest::newRow("up") << "2014" << true << 2015 << 2016;
    QTest::newRow("down") << "2014" << false << 2013 << 2012;
    QTest::newRow("up to the top") << "2109" << true << 2110 << 1900;
    QTest::newRow("up past the top wraps") << "2110" << true << 1900 << 1901;
    QTest::newRow("down to the bottom") << "1901" << false << 1900 << 2110;
    QTest::newRow("down past the bottom wraps") << "1900" << false << 2110 << 2109;
}

void TstCalendarClock::stepsMoveTheCalendar() {
    QFETCH(QString, field);
    QFETCH(bool, up);
    QFETCH(int, year);
    QFETCH(int, next);
    start({2014, 1, 28, 9, 30, 0, 0});
    // No date has been chosen before the first step; the handler sets this value when a step
    // succeeds.
    QCOMPARE(core::ChosenDate, 0.0);
    form()->Edit1->setText(field);
    up ? stepUp() : stepDown();
    QVERIFY(closer().boxes().isEmpty());
    QCOMPARE(form()->Edit1->text(), QString::number(year));
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(year, 1, 28));
    QCOMPARE(form()->MonthCalendar1->yearShown(), year);
    QCOMPARE(chosen(), QDate(year, 1, 28));
    // The step moves the year kept in core as well, not just the controls.
    QCOMPARE(core::TodayYear, year);

    // A click on the spinner's arrow steps too.
    auto* arrow = form()->UpDown1->findChild<QToolButton*>(up ? "UpButton" : "DownButton");
    // The buttons are found by object name; a renamed one gives null and stops the test here.
    QVERIFY(arrow);
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(form()->Edit1->text(), QString::number(next));
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(next, 1, 28));
}

void TstCalendarClock::stepDropsAPickedDay() {
    start({2014, 1, 28, 9, 30, 0, 0});
    form()->MonthCalendar1->setSelectedDate(QDate(2014, 3, 5));
    // Turns the page to March too, so that the check of the month shown proves the step brought it
    // back to January.
    form()->MonthCalendar1->setCurrentPage(2014, 3);
    stepUp();
    // The step combines the new year with today's month and day, 28 January, and ignores the day
    // that was picked.
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2015, 1, 28));
    QCOMPARE(form()->MonthCalendar1->monthShown(), 1);
    QCOMPARE(chosen(), QDate(2015, 1, 28));
}

void TstCalendarClock::typingMovesNothingUntilTheNextStep() {
    start({2014, 1, 28, 9, 30, 0, 0});
    // Selected text is replaced by the typing; otherwise the digits would be added to the 2014
    // already there.
    form()->Edit1->selectAll();
    QTest::keyClicks(form()->Edit1, "2050");
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2014, 1, 28));
    QCOMPARE(core::ChosenDate, 0.0);
    // The step counts from the typed 2050, not from the 2014 the calendar still shows.
    stepUp();
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2051, 1, 28));
}

void TstCalendarClock::stepFromATextThatIsNoYear_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("letters") << "abc";
    QTest::newRow("out of the range") << "99999";
    QTest::newRow("empty") << "";
}

void TstCalendarClock::stepFromATextThatIsNoYear() {
    QFETCH(QString, field);
    start({2014, 1, 28, 9, 30, 0, 0});
    form()->Edit1->setText(field);
    stepUp();
    // The step starts from the spinner's own value and writes a year the handler can read.
    const int year = form()->UpDown1->position();
    QCOMPARE(form()->Edit1->text(), QString::number(year));
    // The exact year is left open; what counts is that field, spinner and calendar agree on one
    // within the range.
    QVERIFY(year >= 1900 && year <= 2110);
    QVERIFY(closer().boxes().isEmpty());
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(year, 1, 28));
}

void TstCalendarClock::leapDaySequence() {
    start({2024, 2, 29, 12, 0, 0, 0});
    QCOMPARE(form()->Edit1->text(), QStringLiteral("2024"));
    // None of these years has a 29 February, so each step fails to form a date. The field and
    // TodayYear still advance, which is how the fourth step gets to 2028, while the calendar and
    // ChosenDate keep their old values.
    for (const int failing : {2025, 2026, 2027}) {
        // Forgets the box of the round before, so that exactly one is expected each time.
        closer().clear();
        stepUp();
        QCOMPARE(form()->Edit1->text(), QString::number(failing));
        QCOMPARE(closer().texts(), QStringList{"Invalid argument to date encode."});
        QCOMPARE(closer().boxes().first().icon, ui::MessageDialog::Icon::Stop);
        QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2024, 2, 29));
        QCOMPARE(core::TodayYear, failing);
        QCOMPARE(core::ChosenDate, 0.0);
    }
    closer().clear();
    stepUp();
    QVERIFY(closer().boxes().isEmpty());
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2028, 2, 29));
    QCOMPARE(chosen(), QDate(2028, 2, 29));
}

void TstCalendarClock::acrossMidnight() {
    start({2014, 1, 31, 23, 59, 59, 500});
    // Copied before midnight, to be compared with the global after the day has changed.
    const std::string dayAtStart = core::DayName;
    window_->clock().set({2014, 2, 1, 0, 0, 0, 200});
    form()->Timer1->tick();
    QCOMPARE(form()->Label2->text(), ExpectedClockText({"00:00:00", "12:00:00 AM", "0.00.00"}));
    // Retries while events are processed, because the mark may follow the tick a little later.
    QTRY_COMPARE(form()->MonthCalendar1->todayShown(), QDate(2014, 2, 1));
    stepUp();
    // The month and day are those of the new today, 1 February, not of the day the window opened
    // on.
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2015, 2, 1));
    // The questions keep the day the program started on.
    QCOMPARE(core::DayName, dayAtStart);
    // Still January, although the clock has moved on to February.
    QCOMPARE(core::MonthName, std::string("Январь"));
}

void TstCalendarClock::clockJumpsBack() {
    start({2014, 1, 28, 9, 30, 0, 0});
    form()->Timer1->tick();
    now().hour = 8; // the system clock is set back an hour
    form()->Timer1->tick();
    QCOMPARE(form()->Label2->text(), ExpectedClockText({"08:30:00", "8:30:00 AM", "8.30.00"}));
    stepUp();
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2015, 1, 28));
    QVERIFY(closer().boxes().isEmpty());
}

void TstCalendarClock::clockSetToAnotherDayMovesTheTodayMark() {
    start({2014, 1, 28, 9, 30, 0, 0});
    QTRY_COMPARE(form()->MonthCalendar1->todayShown(), QDate(2014, 1, 28));
    window_->clock().set({2014, 1, 30, 9, 30, 1, 0}); // the system clock is set two days on
    form()->Timer1->tick();
    QTRY_COMPARE(form()->MonthCalendar1->todayShown(), QDate(2014, 1, 30));
    // Only the mark follows the clock; the selected day stays where it was.
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2014, 1, 28));
}

void TstCalendarClock::extremeDaysAsToday_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("dayName");
    QTest::newRow("the last day a date can have") << 9999 << 12 << 31 << "Пятница";
    QTest::newRow("the first day") << 1 << 1 << 1 << "Понедельник";
}

void TstCalendarClock::extremeDaysAsToday() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, dayName);
    start({year, month, day, 23, 59, 59, 999});
    // Opening the window on the first or last possible day must not raise an error.
    QVERIFY(closer().boxes().isEmpty());
    QCOMPARE(form()->Edit1->text(), QString::number(year));
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(year, month, day));
    QCOMPARE(ui::FromUtf8(core::DayName), dayName);
    form()->Timer1->tick();
    QCOMPARE(form()->Label2->text(), ExpectedClockText({"23:59:59", "11:59:59 PM", "23.59.59"}));
    // The field holds no year of the spinner's range: the step starts from its own value.
    stepUp();
    QVERIFY(closer().boxes().isEmpty());
    // toInt gives 0 for a text that is no number, which the range check below rejects.
    const int stepped = form()->Edit1->text().toInt();
    QVERIFY(stepped >= 1900 && stepped <= 2110);
    // 31 December and 1 January exist in every year, so this step cannot fail as one from 29
    // February can.
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(stepped, month, day));
}

TEMA12_TEST_MAIN(TstCalendarClock)
#include "tst_calendar_clock.moc"
