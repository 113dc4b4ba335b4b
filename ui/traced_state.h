#pragma once
// What the event trace compares before and after each handler: the module's variables, and
// what the window shows that the handlers change (the clock and countdown labels, the year
// field, the calendar's date, the countdown timer, the panels, the colour).

#include "ui/runtime/event_trace.h"

namespace ui {

// The state of the window Form1; nothing once it is gone.
TracedValues TracedWindowState();

// What the handlers read before they act, each in the window Form1.
QString ListBox1Reads();    // the selected row, and the DayName it is compared with
QString ComboBox1Reads();   // the text, and the MonthName it is compared with
QString Button2Reads();     // the masked field's text
QString UpDown1Reads();     // the year field's text after the spinner's step
QString RadioGroup1Reads(); // the chosen item

} // namespace ui
