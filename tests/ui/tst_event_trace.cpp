// The event trace: short sessions on the window, each with the lines it writes in order (the
// milliseconds at their start left out), and the trace staying silent and idle while its
// categories are off.

#include "test_main.h"
#include "trace_capture.h"
#include "window_fixture.h"

#include "ui/controls/ttimer.h"
#include "ui/runtime/event_trace.h"
#include "ui/tform1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

namespace {

const QString Both = QStringLiteral("tema12.events*=true");

} // namespace

class TstEventTrace : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void sessions_data();
    void sessions();
    void categories_data();
    void categories();
    void offSnapshotsNothing();
    void aValueChangedAroundAnotherRunKeepsItsFirstAndLastValue();

private:
    // Builds the window at today with the trace capturing; the clock's own timer is stopped and
    // the countdown's slowed down, so that only the session's ticks come.
    void start(const QDate& today);
    void run(const QString& step);
    void clickThroughWindow(QWidget* control);

    std::optional<TraceCapture> capture_;
    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
};

void TstEventTrace::cleanup() {
    window_.reset();
    capture_.reset();
}

void TstEventTrace::start(const QDate& today) {
    capture_.emplace();
    const core::LocalInstant now =
        today.isValid() ? core::LocalInstant{today.year(), today.month(), today.day(), 9, 30, 0, 0}
                        : window_input::TuesdayMorning();
    window_.emplace(now);
    form()->Timer1->SetEnabled(false);
    form()->Timer2->SetInterval(3'600'000);
    QVERIFY(window_->showActive());
}

// A real click, through the window, so that a press meets the focus veto as a person's does.
void TstEventTrace::clickThroughWindow(QWidget* control) {
    QTest::mouseClick(form()->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(form(), control->rect().center()));
}

// One step of a session:
//   "row N"            a click on the day list's row N
//   "list Down"        the key Down in the day list
//   "month X"          X typed into the month box over its whole text
//   "time DIGITS"      the digits typed into the masked field from its first cell
//   "paste TEXT"       the text pasted into the masked field at its first cell (Ctrl+V)
//   "Go", "Stop"       a click on the button
//   "step up"          the spinner's up arrow
//   "tick TimerN"      one tick of the timer
//   "behind the box: STEP; STEP ..."  the steps run while the next box is held open
void TstEventTrace::run(const QString& step) {
    if (step.startsWith(QLatin1String("behind the box: "))) {
        const QStringList inner = step.mid(16).split(QStringLiteral("; "));
        window_->closer().hold();
        QTimer::singleShot(0, this, [this, inner] {
            for (const QString& s : inner)
                run(s);
            window_->closer().resume();
        });
    } else if (step.startsWith(QLatin1String("row "))) {
        ui::TListBox* list = form()->ListBox1;
        const QPoint at = list->visualItemRect(list->item(step.mid(4).toInt())).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    } else if (step == QLatin1String("list Down")) {
        form()->ListBox1->setFocus();
        QTest::keyClick(form()->ListBox1, Qt::Key_Down);
    } else if (step.startsWith(QLatin1String("month "))) {
        form()->ComboBox1->setFocus();
        form()->ComboBox1->lineEdit()->selectAll();
        window_input::TypeLetters(form()->ComboBox1, step.mid(6));
    } else if (step.startsWith(QLatin1String("time "))) {
        form()->MaskEdit1->setFocus();
        form()->MaskEdit1->setCursorPosition(0);
        QTest::keyClicks(form()->MaskEdit1, step.mid(5));
    } else if (step.startsWith(QLatin1String("paste "))) {
        QGuiApplication::clipboard()->setText(step.mid(6));
        form()->MaskEdit1->setFocus();
        form()->MaskEdit1->setCursorPosition(0);
        QTest::keySequence(form()->MaskEdit1, QKeySequence::Paste);
    } else if (step == QLatin1String("Go")) {
        clickThroughWindow(form()->Button2);
    } else if (step == QLatin1String("Stop")) {
        clickThroughWindow(form()->Button3);
    } else if (step == QLatin1String("step up")) {
        QTest::keyClick(form()->Edit1, Qt::Key_Up);
    } else if (step == QLatin1String("tick Timer1")) {
        form()->Timer1->tick();
    } else if (step == QLatin1String("tick Timer2")) {
        form()->Timer2->tick();
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
}

void TstEventTrace::sessions_data() {
    QTest::addColumn<QDate>("today"); // none: Tuesday 28 January 2014
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("trace"); // after FormCreate's line

    QTest::newRow("the day question answered wrongly")
        << QDate() << Both << QStringList{"row 0"}
        << QStringList{
               R"(ListBox1Click | ListBox1 click by mouse | read row "Понедельник", DayName "Вторник")",
               R"(message box opens: "Неверно, сегодня - Вторник")",
               "box closed",
               "ListBox1Click returns | no change",
           };
    // The list's click comes from the keys that move its selection too.
    QTest::newRow("the day question answered with a key")
        << QDate() << Both << QStringList{"list Down", "list Down"}
        << QStringList{
               R"(ListBox1Click | ListBox1 click by key Down | read row "Вторник", DayName "Вторник")",
               R"(message box opens: "Верно, сегодня - Вторник")",
               "box closed",
               "ListBox1Click returns | no change",
               R"(ListBox1Click | ListBox1 click by key Down | read row "Среда", DayName "Вторник")",
               R"(message box opens: "Неверно, сегодня - Вторник")",
               "box closed",
               "ListBox1Click returns | no change",
           };
    // Letters typed as an input method gives them, not keys.
    QTest::newRow("the month question answered rightly")
        << QDate() << Both << QStringList{"month Я"}
        << QStringList{
               R"(ComboBox1Change | ComboBox1 change of text | read ComboBox1.Text "Январь", MonthName "Январь")",
               R"(message box opens: "Верно, сейчас - Январь")",
               "box closed",
               "ComboBox1Change returns | no change",
           };
    QTest::newRow("Go with a refused time, then a good one, a tick and Stop")
        << QDate() << Both
        << QStringList{"time 2400", "Go", "time 0005", "Go", "tick Timer2", "Stop"}
        << QStringList{
               R"(Button2Click | Button2 click by mouse | read MaskEdit1 "24:00")",
               R"(message box opens: "Неккоректное время!")",
               "box closed",
               "Button2Click returns | no change",
               R"(Button2Click | Button2 click by mouse | read MaskEdit1 "00:05" | CountdownValue 0:00:00 → 0:05:00, Timer2.Enabled false → true)",
               R"(Timer2Timer | Timer2 tick | CountdownValue 0:05:00 → 0:04:59, Label4.Caption "Timer" → "00:04:59")",
               "Button3Click | Button3 click by mouse | Timer2.Enabled true → false",
           };
    QTest::newRow("the masked field refuses to be left, so Go does not run")
        << QDate() << Both << QStringList{"time 1", "Go"}
        << QStringList{
               R"(MaskEdit1 refuses to be left: "1_:__" has an empty required cell)",
               "press on Button2 dropped: the focus stays in MaskEdit1",
               R"(error report opens: "Invalid input value.  Use escape key to abandon changes.")",
               "box closed",
           };
    // Each refusal rings the bell; the field's content is as it was.
    QTest::newRow("the masked field refuses a letter typed and one pasted")
        << QDate() << Both << QStringList{"time 1a", "paste x"}
        << QStringList{
               R"(MaskEdit1 refuses "a": the bell rings, the field shows "1_:__")",
               R"(MaskEdit1 refuses "x": the bell rings, the field shows "1_:__")",
           };
    QTest::newRow("the spinner over 29 February")
        << QDate(2024, 2, 29) << Both << QStringList{"step up", "step up", "step up", "step up"}
        << QStringList{
               R"(UpDown1Click | UpDown1 click up by key Up | read Edit1.Text "2025")",
               R"(error report opens: "Invalid argument to date encode.")",
               "box closed",
               "UpDown1Click returns | TodayYear 2024 → 2025",
               R"(UpDown1Click | UpDown1 click up by key Up | read Edit1.Text "2026")",
               R"(error report opens: "Invalid argument to date encode.")",
               "box closed",
               "UpDown1Click returns | TodayYear 2025 → 2026",
               R"(UpDown1Click | UpDown1 click up by key Up | read Edit1.Text "2027")",
               R"(error report opens: "Invalid argument to date encode.")",
               "box closed",
               "UpDown1Click returns | TodayYear 2026 → 2027",
               R"(UpDown1Click | UpDown1 click up by key Up | read Edit1.Text "2028" | TodayYear 2027 → 2028, ChosenDate 0 (1899-12-30) → 46812 (2028-02-29), MonthCalendar1.Date 45351 (2024-02-29) → 46812 (2028-02-29))",
           };
    // The ticks' changes are theirs, not the handler's whose box they ran behind.
    QTest::newRow("ticks behind an open box")
        << QDate() << Both
        << QStringList{"time 0005", "Go", "behind the box: tick Timer2; tick Timer1", "row 1"}
        << QStringList{
               R"(Button2Click | Button2 click by mouse | read MaskEdit1 "00:05" | CountdownValue 0:00:00 → 0:05:00, Timer2.Enabled false → true)",
               R"(ListBox1Click | ListBox1 click by mouse | read row "Вторник", DayName "Вторник")",
               R"(message box opens: "Верно, сегодня - Вторник")",
               R"(Timer2Timer | Timer2 tick behind the open box | CountdownValue 0:05:00 → 0:04:59, Label4.Caption "Timer" → "00:04:59")",
               R"([tema12.events.tick] Timer1Timer | Timer1 tick behind the open box | Label2.Caption "Time" → "09:30:00")",
               "box closed",
               "ListBox1Click returns | no change",
           };
    // The clock's tick is followed even when it is not written: what it changes is not the
    // change of the handler whose box it ran behind.
    QTest::newRow("an unwritten tick behind an open box")
        << QDate() << QStringLiteral("tema12.events=true")
        << QStringList{"behind the box: tick Timer1", "row 1"}
        << QStringList{
               R"(ListBox1Click | ListBox1 click by mouse | read row "Вторник", DayName "Вторник")",
               R"(message box opens: "Верно, сегодня - Вторник")",
               "box closed",
               "ListBox1Click returns | no change",
           };
}

void TstEventTrace::sessions() {
    QFETCH(QDate, today);
    QFETCH(QString, rules);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, trace);
    const TraceRules set(rules);
    start(today);
    for (const QString& step : steps) {
        run(step);
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_COMPARE(capture_->lines().size(), trace.size() + 1);
    QStringList lines = capture_->lines();
    QVERIFY2(lines.takeFirst().startsWith(QLatin1String("FormCreate | Form1 create | ")),
             qPrintable(capture_->raw().join('\n')));
    QCOMPARE(lines, trace);
}

void TstEventTrace::categories_data() {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("trace");

    const QString formCreate = QStringLiteral(
        R"(FormCreate | Form1 create | TodayYear 0 → 2014, TodayMonth 0 → 1, TodayDay 0 → 28, DayName "" → "Вторник", MonthName "" → "Январь")");
    const QString countdownTick = QStringLiteral(
        R"(Timer2Timer | Timer2 tick | CountdownValue 0:00:00 → -0:00:01, Label4.Caption "Timer" → "00:00:01")");
    const QString clockTick = QStringLiteral(
        R"([tema12.events.tick] Timer1Timer | Timer1 tick | Label2.Caption "Time" → "09:30:00")");

    QTest::newRow("off") << QString() << QStringList{};
    QTest::newRow("the handlers alone, without the clock's tick")
        << "tema12.events=true" << QStringList{formCreate, countdownTick};
    QTest::newRow("the clock's tick alone") << "tema12.events.tick=true" << QStringList{clockTick};
    QTest::newRow("both") << Both << QStringList{formCreate, countdownTick, clockTick};
    QTest::newRow("info and above only: the trace is debug")
        << "tema12.events*.info=true" << QStringList{};
}

// The window is built under the rules; the countdown and the clock each tick once.
void TstEventTrace::categories() {
    QFETCH(QString, rules);
    QFETCH(QStringList, trace);
    const TraceRules set(rules);
    start({});
    run("tick Timer2");
    run("tick Timer1");
    QCOMPARE(capture_->lines(), trace);
}

// Off, not even the window's state is read: a handler costs the check of two flags.
void TstEventTrace::offSnapshotsNothing() {
    start({});
    int snapshots = 0;
    const auto windows = ui::SetTracedState([&snapshots] {
        ++snapshots;
        return Form1->tracedState();
    });
    for (const char* step : {"row 0", "month Ф", "time 1", "Go", "time 2400", "Go", "tick Timer1",
                             "tick Timer2", "step up"})
        run(QString::fromUtf8(step));
    QTRY_COMPARE(window_->closer().boxes().size(), 4);
    QCOMPARE(snapshots, 0);
    QCOMPARE(capture_->raw(), QStringList{});
    ui::SetTracedState(windows);
}

// A handler that changes a value, lets another run inside it (a tick behind its box) and changes
// the value again is written with the value before it and the value it left.
void TstEventTrace::aValueChangedAroundAnotherRunKeepsItsFirstAndLastValue() {
    const TraceRules set(QStringLiteral("tema12.events=true"));
    capture_.emplace();
    int value = 0;
    const auto windows = ui::SetTracedState([&value] {
        return ui::TracedValues{{"Value", QString::number(value)}};
    });
    ui::RunTraced({"Outer", "Control1", "click"}, [&value] {
        value = 1;
        ui::RunTraced({"Inner", "Timer2", "tick"}, [] {});
        value = 2;
    });
    ui::SetTracedState(windows);
    QCOMPARE(capture_->lines(), (QStringList{QStringLiteral("Outer | Control1 click"),
                                             QStringLiteral("Inner | Timer2 tick | no change"),
                                             QStringLiteral("Outer returns | Value 0 → 2")}));
}

TEMA12_TEST_MAIN(TstEventTrace)
#include "tst_event_trace.moc"
