#pragma once
// A periodic tick on the user-interface thread with the semantics the window relies on:
// setting Enabled to the value it already has does nothing; False to True starts a fresh
// period; ticks due while the thread is busy merge into one. The handler runs as it is given:
// the window gives each of its handlers through the event trace's wrapper (ui::Traced), the one
// guard of every handler, so an exception in it goes to the general error report and the timer
// keeps running.

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace ui {

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    bool Enabled() const { return enabled_; }
    // Throws std::runtime_error("Not enough timers available") when no timer can be started.
    void SetEnabled(bool enabled);

    // The handler; ticks come only while one is wired.
    void SetOnTimer(std::function<void()> handler);

    // Runs the handler as a tick would; for tests that must not wait for real seconds.
    void tick();

    // True while ticks are really being scheduled.
    bool isTicking() const { return timer_.isActive(); }

signals:
    void ticked();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void updateSchedule();
    void startPeriod();

    // A timer of this object's own, not a QTimer: each tick then reaches the handler without
    // a signal and a slot call in between.
    QBasicTimer timer_;
    int interval_ = 1000;
    bool enabled_ = true;
    std::function<void()> onTimer_;
};

} // namespace ui
