// The periodic tick: its defaults, what switching it on and off does to its rhythm, merged ticks
// and a failing handler.

#include "box_closer.h"
#include "test_main.h"

#include "ui/controls/ttimer.h"
#include "ui/runtime/event_trace.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <stdexcept>

// Runs real timers with short periods against the event loop and counts or times the calls of
// their handler. Ticks arrive only while the loop turns, so tests wait with the QTRY macros or
// qWait(), and hold the loop up on purpose where merging is tested. The time limits leave room for
// a late wake-up, yet are narrow enough to tell right from wrong behaviour.
class TstTtimer : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void ticksOnlyWhileEnabledAndWired();
    void switchingOnAndTheRhythm_data();
    void switchingOnAndTheRhythm();
    void ticksDueWhileBusyMergeIntoOne();
    void scheduleDoesNotDrift();
    void failingHandlerIsReportedAndTheTimerGoesOn();
};

void TstTtimer::defaults() {
    ui::TTimer timer;
    QCOMPARE(timer.Interval(), 1000);
    QVERIFY(timer.Enabled());
    QVERIFY2(!timer.isTicking(), "no ticks without a handler");
}

void TstTtimer::ticksOnlyWhileEnabledAndWired() {
    ui::TTimer timer;
    timer.SetInterval(5);
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    // Two ticks, not one, show that the timer repeats.
    QTRY_VERIFY(ticks >= 2);
    timer.SetEnabled(false);
    QVERIFY(!timer.isTicking());
    const int stoppedAt = ticks;
    // Six periods of 5 ms, time enough for a timer still running to be noticed.
    QTest::qWait(30);
    QCOMPARE(ticks, stoppedAt);
    timer.SetEnabled(true);
    // Enabled but with an empty handler, the timer must stop as well.
    timer.SetOnTimer({});
    QVERIFY(!timer.isTicking());
}

void TstTtimer::switchingOnAndTheRhythm_data() {
    QTest::addColumn<bool>("offFirst");
    QTest::addColumn<int>("earliest");
    QTest::addColumn<int>("latest");
    // 200 ms periods, switched at 120 ms: a kept period ticks at 200, a fresh one at 320.
    QTest::newRow("enabling an enabled timer keeps its period") << false << 0 << 300;
    QTest::newRow("off and on again starts a fresh period") << true << 315 << 1000;
}

void TstTtimer::switchingOnAndTheRhythm() {
    QFETCH(bool, offFirst);
    QFETCH(int, earliest);
    QFETCH(int, latest);
    ui::TTimer timer;
    timer.SetInterval(200);
    QElapsedTimer clock;
    qint64 firstTick = -1;
    timer.SetOnTimer([&] {
        // Later ticks may come before the wait below looks again; only the first is timed.
        if (firstTick < 0)
            firstTick = clock.elapsed();
    });
    clock.start();
    QTest::qWait(120);
    if (offFirst)
        timer.SetEnabled(false);
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(firstTick >= 0, 1000);
    QVERIFY2(firstTick >= earliest && firstTick < latest, qPrintable(QString::number(firstTick)));
}

void TstTtimer::ticksDueWhileBusyMergeIntoOne() {
    ui::TTimer timer;
    timer.SetInterval(20);
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    QThread::msleep(110); // about five periods pass with the thread busy
    QCoreApplication::processEvents();
    // A second turn would bring out a further tick left in the queue. The next regular one is due
    // no earlier than 120 ms, after the sleep of 110.
    QCoreApplication::processEvents();
    QCOMPARE(ticks, 1);
}

void TstTtimer::scheduleDoesNotDrift() {
    ui::TTimer timer;
    timer.SetInterval(50);
    QElapsedTimer clock;
    int ticks = 0;
    qint64 twentiethTick = 0;
    timer.SetOnTimer([&] {
        // Lateness that added up would show here: 4 ms a tick makes 80 ms by the twentieth, beyond
        // the limit of 1060.
        if (++ticks == 20)
            twentiethTick = clock.elapsed();
    });
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 20, 5000);
    // Twenty periods of 50 ms: the ticks keep to the schedule rather than adding up latencies.
    QVERIFY2(twentiethTick >= 995 && twentiethTick < 1060,
             qPrintable(QString::number(twentiethTick)));
}

void TstTtimer::failingHandlerIsReportedAndTheTimerGoesOn() {
    BoxCloser closer;
    ui::TTimer timer;
    timer.SetInterval(10);
    int ticks = 0;
    // Given as the window gives its handlers: through the trace's wrapper, their guard.
    timer.SetOnTimer(ui::Traced({"Timer1Timer", "Timer1", "tick"}, [&] {
        if (++ticks == 1)
            throw std::runtime_error("Tick failed");
    }));
    QTRY_VERIFY(ticks >= 3);
    QCOMPARE(closer.texts(), QStringList{"Tick failed."});
    QVERIFY(timer.isTicking());
}

TEMA12_TEST_MAIN(TstTtimer)
#include "tst_ttimer.moc"
