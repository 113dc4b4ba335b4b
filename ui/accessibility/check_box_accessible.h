#pragma once
// A check box as a screen reader finds it: a check box named by its caption, checked as it
// shows, whose Toggle and Press (and so its first action, the one a client takes by default)
// act as a click on it does. Qt's own toggles the box without a click, so the window's click
// handler, which hides or shows a group, does not run and the box and its group part ways.

class QAccessibleInterface;
class QWidget;

namespace ui::accessibility {

QAccessibleInterface* NewAccessibleCheckBox(QWidget* checkBox);

} // namespace ui::accessibility
