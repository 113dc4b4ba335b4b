#pragma once
// Qt tells assistive technology that a control has the focus only once the control has handled
// its focus-in. A field that moves its cursor there, as a masked field entered by Tab puts it on
// its first cell, would have that cursor told first; a screen reader (Orca) then moves to the
// field without a word, taking it for a cursor moving in a field it had not been told of. While
// one of these lives, around the field's own focus-in, the field's cursor is not told: the
// notice of the focus that follows carries the field, its text and where its cursor stands.

#include <QtCore/qnamespace.h>

class QWidget;

namespace ui {

class QuietCaretDuringFocusIn {
public:
    // Does nothing while no assistive technology listens, and nothing for a focus that moves no
    // cursor (a click places the cursor after the focus, a window activated again leaves it).
    QuietCaretDuringFocusIn(QWidget& field, Qt::FocusReason reason);
    ~QuietCaretDuringFocusIn();
    QuietCaretDuringFocusIn(const QuietCaretDuringFocusIn&) = delete;
    QuietCaretDuringFocusIn& operator=(const QuietCaretDuringFocusIn&) = delete;

private:
    bool quiet_ = false;
};

} // namespace ui
