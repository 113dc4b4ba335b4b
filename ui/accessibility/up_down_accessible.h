#pragma once
// The spinner as a screen reader finds it: a spin button whose value is the number a step starts
// from, within Min and Max, with Increase and Decrease actions that step it as its arrows do,
// and its two arrows as buttons with the names the window gives them. It tells a new value when
// the spinner says the number a step starts from may have changed.

class QAccessibleInterface;
class QWidget;

namespace ui::accessibility {

QAccessibleInterface* NewAccessibleUpDown(QWidget* upDown);
// For one of a spinner's arrows; nullptr for any other widget.
QAccessibleInterface* NewAccessibleUpDownArrow(QWidget* arrow);

} // namespace ui::accessibility
