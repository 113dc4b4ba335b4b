#pragma once
// Vetoing a focus change. Qt moves the focus inside QApplication::notify before any filter
// sees the press, so the press that would take the focus from a guarded control is swallowed
// there: no focus change, no press and so no click on the control that was aimed at.

class QEvent;
class QObject;
class QWidget;

namespace ui {

// A control that may refuse to give up the focus (the masked field after an incomplete edit).
class FocusLeaveGuard {
public:
    virtual ~FocusLeaveGuard() = default;
    // Runs the control's leave check; false refuses the focus change.
    virtual bool allowFocusLeave() = 0;
};

// True when event is a spontaneous press, double-click or wheel event that would move the
// focus away from the focused widget of its window, that widget is a FocusLeaveGuard, and its
// check refuses: the caller then drops the event.
bool FocusChangeVetoed(QObject* receiver, QEvent* event);

} // namespace ui
