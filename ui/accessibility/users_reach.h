#pragma once
// What assistive technology may do to a control: no more than the user can. A control that is
// not on the screen (it, or the group it stands in, hidden) or is disabled takes no click, key,
// focus, text or value from the mouse and the keyboard, so it takes none from a client either;
// each act is asked when it is requested and again when it comes to run.

#include <QWidget>

namespace ui::accessibility {

inline bool InUsersReach(const QWidget& control) {
    return control.isVisible() && control.isEnabled();
}

} // namespace ui::accessibility
