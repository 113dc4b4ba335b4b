/*
 * Event filters on the control and on its current window feed one handler: the control's parent
 * changes and shows move the window filter, and the window's block event runs the callback.
 */
#include "ui/controls/window_block_watch.h"

#include <QEvent>

#include <utility>

namespace ui {

WindowBlockWatch::WindowBlockWatch(QWidget* control, std::function<void()> onBlocked)
    : control_(control)
    , onBlocked_(std::move(onBlocked)) {
    control_->installEventFilter(this);
    followWindow();
}

// The control must still exist here, since its pointer is unguarded; the window may already be
// gone, leaving window_ null.
WindowBlockWatch::~WindowBlockWatch() {
    if (window_ && window_ != control_)
        window_->removeEventFilter(this);
    control_->removeEventFilter(this);
}

void WindowBlockWatch::followWindow() {
    QWidget* top = control_->window();
    if (top == window_)
        return;
    // A control that was its own window keeps its filter, which still has to report later parent
    // changes.
    if (window_ && window_ != control_)
        window_->removeEventFilter(this);
    window_ = top;
    if (top != control_)
        top->installEventFilter(this);
}

bool WindowBlockWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowBlocked:
        if (watched == window_.data() && onBlocked_)
            onBlocked_();
        break;
    case QEvent::ParentChange:
    case QEvent::Show:
        if (watched == control_)
            followWindow();
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui
