#include "ui/controls/ttimer.h"

#include <QTimerEvent>

#include <stdexcept>

namespace ui {

TTimer::TTimer(QObject* parent)
    : QObject(parent) {}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    // A running timer starts its new period now, as a QTimer does.
    if (timer_.isActive())
        startPeriod();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    updateSchedule();
}

void TTimer::SetOnTimer(std::function<void()> handler) {
    onTimer_ = std::move(handler);
    updateSchedule();
}

void TTimer::updateSchedule() {
    const bool shouldTick = enabled_ && interval_ > 0 && onTimer_;
    if (shouldTick == timer_.isActive())
        return;
    if (!shouldTick) {
        timer_.stop();
        return;
    }
    startPeriod();
    if (!timer_.isActive())
        throw std::runtime_error("Not enough timers available");
}

void TTimer::startPeriod() {
    // Precise timers keep a fixed schedule from their start: no coarse 5 % slack on the first
    // tick and no drift; a tick that falls due while the thread is busy is delivered once.
    timer_.start(interval_, Qt::PreciseTimer, this);
}

void TTimer::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_.timerId())
        tick();
    else
        QObject::timerEvent(event);
}

void TTimer::tick() {
    if (!onTimer_)
        return;
    onTimer_();
    emit ticked();
}

} // namespace ui
