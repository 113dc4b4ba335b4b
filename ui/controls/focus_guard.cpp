/*
 * Answers false for every focus change, keeping no state.
 */
#include "ui/controls/focus_guard.h"

namespace ui {

// Neither pointer is read, so either may be null.
bool FocusChangeVetoed(QObject*, QEvent*) { return false; }

} // namespace ui
