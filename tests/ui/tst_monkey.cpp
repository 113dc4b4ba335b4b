// A monkey at the window: thousands of random but reproducible clicks, keys, typed text and
// timer ticks, with the window's invariants checked after every one of them.
//
// TEMA12_MONKEY_EVENTS sets the number of events per seed (default 1500), TEMA12_MONKEY_SEEDS a
// comma-separated list of seeds (default 1,2,3). A failure names the seed and the event.

#include "test_main.h"
#include "window_fixture.h"

#include "core/time_display.h"
#include "core/unit1_state.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"
#include "ui/runtime/application.h"
#include "ui/system_locale.h"
#include "ui/tform1.h"

#include <QRandomGenerator>
#include <QtTest>

#include <optional>

namespace {

// Today for each seed, 29 February among them so that spinner steps can fail.
const QList<core::LocalInstant> Todays = {
    {2014, 1, 28, 9, 30, 0, 0}, {2024, 2, 29, 23, 59, 58, 500}, {2026, 12, 22, 0, 0, 1, 0}};

const QStringList TypedTexts = {"0", "5", "9", "1", "2", ":", ".", "а", "я",  "Я",    "с",   "В",
                                "м", "Ф", "x", "Z", " ", "-", "$", "ё", "20", "2015", "$7E0"};

const QList<Qt::Key> Keys = {Qt::Key_Tab,       Qt::Key_Backtab,  Qt::Key_Return, Qt::Key_Escape,
                             Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_Up,     Qt::Key_Down,
                             Qt::Key_Left,      Qt::Key_Right,    Qt::Key_Home,   Qt::Key_End,
                             Qt::Key_Space,     Qt::Key_PageDown, Qt::Key_PageUp};

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : fallback;
}

QList<quint32> Seeds() {
    QList<quint32> seeds;
    for (const QString& s : qEnvironmentVariable("TEMA12_MONKEY_SEEDS", "1,2,3").split(','))
        if (bool ok = false; s.toUInt(&ok), ok)
            seeds << s.toUInt();
    return seeds;
}

} // namespace

class TstMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void randomEvents_data();
    void randomEvents();

private:
    void oneEvent(QRandomGenerator& random);
    void check(const QString& where);

    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
    BoxCloser& closer() { return window_->closer(); }
    core::LocalInstant& today() { return window_->clock().reading(); }

    // What the countdown may hold: changed by Go, or by one second per tick.
    double expectedCountdown_ = 0;
    double lastShownCountdown_ = 0;
    bool countdownShown_ = false;
    // A spinner step that reported no error must leave the field and the calendar agreeing.
    QString stepMismatch_;
};

void TstMonkey::randomEvents_data() {
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : Seeds())
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TstMonkey::randomEvents() {
    QFETCH(quint32, seed);
    const int events = EnvNumber("TEMA12_MONKEY_EVENTS", 1500);
    window_.emplace(Todays[static_cast<int>(seed % Todays.size())], 1);
    expectedCountdown_ = lastShownCountdown_ = 0;
    countdownShown_ = false;
    stepMismatch_.clear();

    // Observers run after the window's own handlers, which were connected first.
    connect(form()->Button2, &QPushButton::clicked, this,
            [this] { expectedCountdown_ = core::CountdownValue; });
    connect(form()->Timer2, &ui::TTimer::ticked, this, [this] {
        expectedCountdown_ =
            static_cast<double>(static_cast<long double>(expectedCountdown_) - 1.0L / 86400.0L);
        lastShownCountdown_ = core::CountdownValue;
        countdownShown_ = true;
    });
    connect(form()->UpDown1, &ui::TUpDown::clicked, this, [this] {
        if (!closer().boxes().isEmpty() &&
            closer().boxes().last().icon == ui::MessageDialog::Icon::Stop)
            return; // this step failed and said so; its own test checks what it left
        const QDate shown = form()->MonthCalendar1->selectedDate();
        const QDate expected(form()->Edit1->text().toInt(), today().month, today().day);
        if (shown != expected)
            stepMismatch_ = form()->Edit1->text() + " vs " + shown.toString(Qt::ISODate);
    });

    // Menus and drop-downs that a click opens (some run a loop of their own) close again.
    QTimer popupCloser;
    connect(&popupCloser, &QTimer::timeout, this, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    popupCloser.start(2);

    QVERIFY(window_->show());
    auto* app = static_cast<ui::TApplication*>(QCoreApplication::instance());
    const int escapedBefore = app->exceptionsAtEventLoop();

    QRandomGenerator random(seed);
    int boxes = 0;
    for (int i = 0; i < events; ++i) {
        closer().clear();
        oneEvent(random);
        boxes += static_cast<int>(closer().boxes().size());
        const QString where = QStringLiteral("seed %1, event %2").arg(seed).arg(i);
        check(where);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(app->exceptionsAtEventLoop() == escapedBefore,
                 qPrintable(where + ": an exception escaped its handler"));
    }
    qInfo("seed %u: %d events, %d message boxes closed, countdown %s, year field %s", seed, events,
          boxes, qPrintable(form()->Label4->text()), qPrintable(form()->Edit1->text()));
    window_.reset();
}

void TstMonkey::oneEvent(QRandomGenerator& random) {
    if (!form()->isVisible()) { // Exit was clicked: open the window again and go on
        QVERIFY(window_->show());
    }
    form()->activateWindow();
    QWidget* focus = form()->focusWidget() ? form()->focusWidget() : form();
    const int kind = random.bounded(100);
    if (kind < 35) {
        const QPoint at(random.bounded(480), random.bounded(480));
        const Qt::MouseButton button = random.bounded(10) == 0 ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(form()->windowHandle(), button, {}, at);
    } else if (kind < 60) {
        QTest::keyClick(focus, Keys[random.bounded(Keys.size())],
                        random.bounded(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind < 85) {
        const QString text = TypedTexts[random.bounded(TypedTexts.size())];
        window_input::TypeLetters(focus, text);
    } else if (kind < 93) {
        form()->Timer1->tick();
    } else if (form()->Timer2->Enabled()) {
        form()->Timer2->tick();
    } else {
        // Now and then the clock moves on, backwards too.
        today().second = (today().second + 59) % 60;
    }
    QCoreApplication::processEvents();
}

void TstMonkey::check(const QString& where) {
    const QList<QPair<QCheckBox*, QGroupBox*>> switches = {{form()->CheckBox1, form()->GroupBox2},
                                                           {form()->CheckBox2, form()->GroupBox3},
                                                           {form()->CheckBox3, form()->GroupBox4}};
    for (const auto& [box, group] : switches)
        QVERIFY2(box->isChecked() == !group->isHidden(),
                 qPrintable(where + ": " + box->objectName() + " and its group disagree"));

    const QString label = form()->Label4->text();
    const QString expectedLabel =
        countdownShown_
            ? ui::FromUtf8(core::TimeDisplay(lastShownCountdown_, ui::ReadSystemLocaleSettings()))
            : QStringLiteral("Timer");
    QVERIFY2(label == expectedLabel, qPrintable(where + ": Label4 shows " + label));

    QVERIFY2(core::CountdownValue == expectedCountdown_,
             qPrintable(where + QStringLiteral(": CountdownValue %1, expected %2")
                                    .arg(core::CountdownValue, 0, 'g', 17)
                                    .arg(expectedCountdown_, 0, 'g', 17)));
    QVERIFY2(stepMismatch_.isEmpty(),
             qPrintable(where + ": field and calendar disagree after a step: " + stepMismatch_));
}

TEMA12_TEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
