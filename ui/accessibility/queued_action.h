#pragma once
// An action that assistive technology asks a control for runs once the request has been
// answered, in a later turn of the event loop, as the click it stands for would: a handler that
// opens a modal box then holds no request of the screen reader open, and the control meets the
// action as an event of its own, not in the middle of a question about itself.

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace ui::accessibility {

// Runs action in the event loop's next turn while context lives; not at all once it is gone.
template <class Action> void RunAfterRequest(QObject* context, Action&& action) {
    QMetaObject::invokeMethod(context, std::forward<Action>(action), Qt::QueuedConnection);
}

} // namespace ui::accessibility
