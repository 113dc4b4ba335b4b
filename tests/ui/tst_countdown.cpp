// The countdown in the window: Go, Stop and the ticks of Timer2, with the masked field's text,
// under whatever locale the test runs in.

#include "test_main.h"
#include "window_fixture.h"

#include "core/locale_settings.h"
#include "core/time_display.h"
#include "core/unit1_state.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"
#include "ui/system_locale.h"
#include "ui/tform1.h"

#include <QElapsedTimer>
#include <QtTest>

#include <optional>

namespace {

// The expected text comes from the same formatter with the system's current settings, so no test
// needs a literal time whose separator depends on the locale.
QString ShownAs(double value) {
    return ui::FromUtf8(core::TimeDisplay(value, ui::ReadSystemLocaleSettings()));
}

// Times are fractions of a day, and a day has 1440 minutes: 00:05 is 5 * Minute, about 0.00347.
constexpr double Minute = 1.0 / 1440;

} // namespace

// Each test and each data row works on a window of its own, made in init and destroyed in cleanup.
// Most tests call tick() directly, so their counts don't depend on elapsed time; the rhythm and
// message box tests set a short interval and let the timer run.
class TstCountdown : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void goWithTheUntouchedFieldRefuses();
    void goStartsAndTicksCount_data();
    void goStartsAndTicksCount();
    void refusedTextKeepsARunningCountdown_data();
    void refusedTextKeepsARunningCountdown();
    void goWhileRunningKeepsTheRhythm();
    void stopKeepsValueAndLabel();
    void keepsCountingBehindAMessageBox();
    void keepsCountingWhileItsGroupIsHidden();
    void fieldShowsTheLocaleSeparator();

private:
    void typeTime(const QString& digits);
    void clickGo() { QTest::mouseClick(form()->Button2, Qt::LeftButton); }

    // An optional lets the window be rebuilt for each test while the test object lives on. form()
    // and closer() dereference it unchecked, so they may be called just between init and cleanup.
    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
    BoxCloser& closer() { return window_->closer(); }
};

void TstCountdown::init() {
    window_.emplace();
    QVERIFY(window_->show());
}

// Qt Test runs this after a failed test too, so a check that returns early leaves no window behind
// for the next one.
void TstCountdown::cleanup() {
    window_.reset();
}

// Types the digits into the masked field from its first cell.
void TstCountdown::typeTime(const QString& digits) {
    // Four digits from cell 0 replace whatever an earlier call left, which the tests that type a
    // second time rely on.
    form()->MaskEdit1->setFocus();
    form()->MaskEdit1->setCursorPosition(0);
    QTest::keyClicks(form()->MaskEdit1, digits);
}

void TstCountdown::goWithTheUntouchedFieldRefuses() {
    clickGo();
    QCOMPARE(closer().texts(), QStringList{"Неккоректное время!"});
    QCOMPARE(closer().boxes().first().icon, ui::MessageDialog::Icon::None);
    QCOMPARE(form()->Label4->text(), QStringLiteral("Timer"));
    QVERIFY(!form()->Timer2->Enabled());
    QCOMPARE(core::CountdownValue, 0.0);
}

void TstCountdown::goStartsAndTicksCount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("start");
    QTest::newRow("five minutes") << "0005" << 5 * Minute;
    // The first tick takes the value below zero, to minus one second.
    QTest::newRow("zero counts up") << "0000" << 0.0;
    QTest::newRow("the largest time") << "2359" << 1439 * Minute;
    // With the first cell blank, 9 lands on the hours' units and 30 in the minutes: 9 * 60 + 30 =
    // 570.
    QTest::newRow("hour cell left empty") << " 930" << 570 * Minute;
}

void TstCountdown::goStartsAndTicksCount() {
    QFETCH(QString, typed);
    QFETCH(double, start);
    if (typed.startsWith(' ')) {
        // The tens of hours stay empty: the cursor starts on the hours' units.
        form()->MaskEdit1->setFocus();
        form()->MaskEdit1->setCursorPosition(1);
        QTest::keyClicks(form()->MaskEdit1, typed.mid(1));
    } else {
        typeTime(typed);
    }
    clickGo();
    QVERIFY(closer().boxes().isEmpty());
    QVERIFY(form()->Timer2->Enabled());
    QCOMPARE(core::CountdownValue, start);
    QCOMPARE(form()->Label4->text(), QStringLiteral("Timer")); // Go itself shows nothing

    form()->Timer2->tick();
    QCOMPARE(form()->Label4->text(), ShownAs(start - core::OneSecond));
    // A tick must also leave the label at the size its new text asks for.
    QCOMPARE(form()->Label4->size(), form()->Label4->sizeHint());
    form()->Timer2->tick();
    QCOMPARE(form()->Label4->text(), ShownAs(start - 2 * core::OneSecond));
}

void TstCountdown::refusedTextKeepsARunningCountdown_data() {
    QTest::addColumn<QString>("typed");
    // 24 hours here and 60 minutes in the next row are the first values past each limit.
    QTest::newRow("hours above 23") << "2400";
    QTest::newRow("minutes above 59") << "1260";
}

void TstCountdown::refusedTextKeepsARunningCountdown() {
    QFETCH(QString, typed);
    typeTime("0005");
    clickGo();
    // One tick moves the value to 5 minutes less a second, so the last comparison can tell an
    // untouched countdown from one reloaded with 5 minutes.
    form()->Timer2->tick();
    const double running = core::CountdownValue;

    typeTime(typed);
    clickGo();
    QCOMPARE(closer().texts(), QStringList{"Неккоректное время!"});
    QVERIFY(form()->Timer2->Enabled());
    QCOMPARE(core::CountdownValue, running);
}

void TstCountdown::goWhileRunningKeepsTheRhythm() {
    form()->Timer2->SetInterval(300);
    typeTime("0005");
    QElapsedTimer clock;
    clock.start();
    clickGo();
    QTest::qWait(200);
    typeTime("0010");
    clickGo();
    QCOMPARE(core::CountdownValue, 10 * Minute);
    QSignalSpy ticks(form()->Timer2, &ui::TTimer::ticked);
    QVERIFY(ticks.wait(1000));
    // The first tick keeps the rhythm of the first Go; a restarted period would come at 500 ms.
    QVERIFY2(clock.elapsed() < 450, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(form()->Label4->text(), ShownAs(10 * Minute - core::OneSecond));
}

void TstCountdown::stopKeepsValueAndLabel() {
    typeTime("0005");
    clickGo();
    form()->Timer2->tick();
    const QString shown = form()->Label4->text();
    const double value = core::CountdownValue;

    for (int i = 0; i < 2; ++i) { // Stop, then Stop while stopped
        QTest::mouseClick(form()->Button3, Qt::LeftButton);
        QVERIFY(!form()->Timer2->Enabled());
        QCOMPARE(form()->Label4->text(), shown);
        QCOMPARE(core::CountdownValue, value);
    }
    // No resume: Go starts again from the field.
    clickGo();
    // The full 5 minutes again, not the 5 minutes less a second at which Stop left it.
    QCOMPARE(core::CountdownValue, 5 * Minute);
    QVERIFY(closer().boxes().isEmpty());
}

void TstCountdown::keepsCountingBehindAMessageBox() {
    form()->Timer2->SetInterval(10);
    typeTime("0005");
    clickGo();
    closer().hold();
    QString shownBehind;
    // These steps run from the event loop that QTRY_VERIFY spins. The open box keeps the click at
    // 20 ms from returning, so the step at 300 ms runs while the box is still up, reads the label
    // behind it and then lets it close.
    QTimer::singleShot(0, this, [this] { typeTime("2400"); });
    QTimer::singleShot(20, this, [this] { clickGo(); }); // opens the refusal, held open
    QTimer::singleShot(300, this, [&] {
        shownBehind = form()->Label4->text();
        closer().resume();
    });
    const double before = 5 * Minute;
    QTRY_VERIFY_WITH_TIMEOUT(!closer().boxes().isEmpty(), 3000);
    // At 10 ms a tick, the 280 ms behind the box leave room for about 28 ticks; asking for more
    // than 5 tolerates a slow machine.
    QVERIFY(core::CountdownValue < before - 5 * core::OneSecond);
    QVERIFY(shownBehind != QStringLiteral("Timer"));
    QCOMPARE(closer().texts(), QStringList{"Неккоректное время!"});
}

void TstCountdown::keepsCountingWhileItsGroupIsHidden() {
    typeTime("0005");
    clickGo();
    window_input::ClickMark(form()->CheckBox1);
    QVERIFY(form()->GroupBox2->isHidden());
    for (int i = 0; i < 3; ++i)
        form()->Timer2->tick();
    QVERIFY(form()->Timer2->Enabled());
    window_input::ClickMark(form()->CheckBox1);
    QVERIFY(form()->GroupBox2->isVisible());
    // The label carries the three ticks that came while its group was hidden.
    QCOMPARE(form()->Label4->text(), ShownAs(5 * Minute - 3 * core::OneSecond));
}

void TstCountdown::fieldShowsTheLocaleSeparator() {
    const QString separator = ui::FromUtf8(ui::ReadSystemLocaleSettings().timeSeparator);
    // Empty cells read as blanks around the separator; below, 0930 is typed without one, as the
    // mask supplies it.
    QCOMPARE(form()->MaskEdit1->fieldText(),
             QStringLiteral("  ") + separator + QStringLiteral("  "));
    typeTime("0930");
    QCOMPARE(form()->MaskEdit1->fieldText(),
             QStringLiteral("09") + separator + QStringLiteral("30"));
}

TEMA12_TEST_MAIN(TstCountdown)
#include "tst_countdown.moc"
