#pragma once
// The month calendar as a screen reader finds it: a table of the page's days under the weekday
// names, with the month's title between the two arrows and the footer with today's date; its
// value, and its text, is the selected date. The calendar tells the changes through the calls
// below, which do nothing while no assistive technology listens.

class QAccessibleInterface;
class QDate;
class QWidget;

namespace ui {
class TMonthCalendar;
}

namespace ui::accessibility {

QAccessibleInterface* NewAccessibleMonthCalendar(QWidget* calendar);

// The page turned, or its locale changed: the title and every day's cell say something new.
void CalendarPageChanged(TMonthCalendar& calendar);
// Another day is selected (a click, a key, SetDate): the selected state moves, the date text
// changes and, while the calendar has the focus, the new day's cell takes it.
void CalendarSelectionMoved(TMonthCalendar& calendar, QDate previous);
// The calendar took the focus: its selected day takes it, once Qt has told of the calendar's.
void CalendarFocused(TMonthCalendar& calendar);

} // namespace ui::accessibility
