#pragma once
// The month calendar's page as plain geometry, apart from the widget: the day in its first
// cell, where each part stands in a rectangle, and the months a page turn counts.

#include <QDate>
#include <QPoint>
#include <QRect>

namespace ui {

inline constexpr int DaysPerWeek = 7;
inline constexpr int WeeksShown = 6;
inline constexpr int DaysShown = DaysPerWeek * WeeksShown;
inline constexpr int MonthsPerYear = 12;

// Months counted from January of year 0, so that a page turn is one addition; PageYear and
// PageMonth give a page back.
int PageIndex(int year, int month);
int PageYear(int pageIndex);
int PageMonth(int pageIndex);

// The day in the first cell of a month's page. The month starts in the first week row but
// never in its first cell: at least one day of the month before stands ahead of it, so that
// both neighbouring months can be reached by a click.
QDate FirstShownDay(int year, int month, Qt::DayOfWeek firstDay);

// The cell of a date on a page whose first cell shows firstShown, 0 to DaysShown - 1; -1 when
// the page does not show the date (or it is invalid).
int PageCellOf(QDate firstShown, QDate date);

// The day of the week (1 Monday ... 7 Sunday, as Qt counts) of a column, 0 to 6, when the
// columns start on firstDay.
int WeekdayOfColumn(Qt::DayOfWeek firstDay, int column);

// Where each part stands in a rectangle: equal rows top to bottom (the title, the weekday
// names, six weeks, the footer with today's date), seven equal columns between the side margins,
// mirrored for a right-to-left layout.
struct CalendarLayout {
    static constexpr int TitleRow = 0;
    static constexpr int HeaderRow = 1;
    static constexpr int FirstWeekRow = 2;
    static constexpr int FooterRow = FirstWeekRow + WeeksShown;
    static constexpr int RowCount = FooterRow + 1;

    QRect area;
    int margin = 1;
    bool rightToLeft = false;

    QRect row(int row) const;
    // A column counts from the first day of the week, whichever side it stands on.
    QRect cell(int row, int column) const;
    // The cell of the page's day at index 0 to DaysShown - 1, counted from its first cell.
    QRect dayCell(int index) const;
    // The index of the day cell at a point; -1 outside the weeks.
    int dayIndexAt(QPoint point) const;
    QRect gridLine() const; // the line under the weekday names
    // Square boxes for the arrows at the two ends of the title row; the arrow back in time
    // stands on the side the text starts from.
    QRect previousArrow() const;
    QRect nextArrow() const;
    QRect titleText() const; // between the arrows
    QRect footer() const;

private:
    int rowTop(int row) const;
    int columnLeft(int visualColumn) const;
    QRect leftArrow() const;
    QRect rightArrow() const;
};

} // namespace ui
