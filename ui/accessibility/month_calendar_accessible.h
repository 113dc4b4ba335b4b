#pragma once
// The month calendar as a screen reader finds it: a table of the page's days under the weekday
// names, with the month's title between the two arrows and the footer with today's date; its
// value, and its text, is the selected date. It follows the calendar's signals (a page turned,
// a day selected, the locale changed, the focus taken) and tells what changed, while assistive
// technology listens.

class QAccessibleInterface;
class QWidget;

namespace ui::accessibility {

QAccessibleInterface* NewAccessibleMonthCalendar(QWidget* calendar);

} // namespace ui::accessibility
