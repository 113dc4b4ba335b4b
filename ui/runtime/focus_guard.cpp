#include "ui/runtime/focus_guard.h"

#include "ui/runtime/event_trace.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace ui {

namespace {

QWidget* FocusProxyEnd(QWidget* widget) {
    while (QWidget* proxy = widget->focusProxy())
        widget = proxy;
    return widget;
}

bool TakesFocus(QWidget* widget, Qt::FocusPolicy policy) {
    const QWidget* proxy = FocusProxyEnd(widget);
    return (widget->focusPolicy() & policy) == policy && (proxy->focusPolicy() & policy) == policy;
}

// The control that Qt would give the focus to for an event at pos on widget, the way
// QApplication does it before delivering a press: the first enabled widget from the one under
// the pointer outwards whose policy takes this kind of focus, stopping at the window and at the
// control that already has the focus (a press inside it keeps it there).
QWidget* FocusTargetOf(QWidget* widget, QPoint pos, Qt::FocusPolicy policy,
                       const QWidget* focused) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && w->rect().contains(pos) && TakesFocus(w, policy))
            return FocusProxyEnd(w);
        if (w->isWindow() || FocusProxyEnd(w) == focused)
            return nullptr;
        pos += w->pos();
    }
    return nullptr;
}

// The focus policy a spontaneous input event asks for and where it happened; false for events
// that never move the focus.
bool FocusRequestOf(const QEvent* event, Qt::FocusPolicy* policy, QPoint* pos) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        *policy = Qt::ClickFocus;
        *pos = static_cast<const QMouseEvent*>(event)->position().toPoint();
        return true;
    case QEvent::Wheel: {
        const auto* wheel = static_cast<const QWheelEvent*>(event);
        // Qt moves the focus only at the start of a scroll.
        if (wheel->phase() != Qt::NoScrollPhase && wheel->phase() != Qt::ScrollBegin)
            return false;
        *policy = Qt::WheelFocus;
        *pos = wheel->position().toPoint();
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool FocusChangeVetoed(QObject* receiver, QEvent* event) {
    Qt::FocusPolicy policy = Qt::NoFocus;
    QPoint pos;
    if (!event->spontaneous() || !receiver->isWidgetType() || !FocusRequestOf(event, &policy, &pos))
        return false;
    auto* widget = static_cast<QWidget*>(receiver);
    // The window's focus widget, not QApplication's: the window may be inactive after a box.
    QWidget* focused = widget->window()->focusWidget();
    auto* guard = dynamic_cast<FocusLeaveGuard*>(focused);
    if (!guard)
        return false;
    QWidget* target = FocusTargetOf(widget, pos, policy, focused);
    // Only a move to another control of the same window: a box's OK must stay pressable.
    if (!target || target == focused || target->window() != focused->window())
        return false;
    if (guard->allowFocusLeave())
        return false;
    TraceDroppedPress(target, focused);
    return true;
}

} // namespace ui
