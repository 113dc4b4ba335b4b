#pragma once
// The spinner as a screen reader finds it: a spin button whose value is the number a step starts
// from, within Min and Max, with Increase and Decrease actions that step it as its arrows do,
// and its two arrows as buttons with the names the window gives them.

class QAccessibleInterface;
class QWidget;

namespace ui {
class TUpDown;
}

namespace ui::accessibility {

QAccessibleInterface* NewAccessibleUpDown(QWidget* upDown);
// For one of a spinner's arrows; nullptr for any other widget.
QAccessibleInterface* NewAccessibleUpDownArrow(QWidget* arrow);

// The number in the associate changed; does nothing while no assistive technology listens.
void UpDownValueChanged(TUpDown& upDown);

} // namespace ui::accessibility
