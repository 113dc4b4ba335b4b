/*
 * Numbers months as pages, places dates in a page's 42 cells, and divides a rectangle into the
 * parts of a calendar. Rectangles are computed at each call from the layout's area, margin and
 * direction, nearly all through rowTop and columnLeft, so neighbouring parts meet without gaps.
 * Hit testing goes through dayCell too.
 */
#include "ui/controls/calendar_page.h"

namespace ui {

int PageIndex(int year, int month) {
    return year * MonthsPerYear + month - 1;
}

// December 2024 is page 2024 * 12 + 11 = 24299, which gives back 2024 and 11 + 1. The index must
// not be negative, since C++ division rounds toward zero.
int PageYear(int pageIndex) {
    return pageIndex / MonthsPerYear;
}

int PageMonth(int pageIndex) {
    return pageIndex % MonthsPerYear + 1;
}

QDate FirstShownDay(int year, int month, Qt::DayOfWeek firstDay) {
    const QDate first(year, month, 1);
    // Adding a week keeps the remainder from going negative: a Monday (1) in a week that starts on
    // Sunday (7) gives 1. At most 7 days stand before the month, so 7 + 31 always fit the 42
    // cells.
    int before = (first.dayOfWeek() - firstDay + DaysPerWeek) % DaysPerWeek;
    if (before == 0)
        before = DaysPerWeek;
    return first.addDays(-before);
}

int PageCellOf(QDate firstShown, QDate date) {
    if (!firstShown.isValid() || !date.isValid())
        return -1;
    const qint64 offset = firstShown.daysTo(date);
    return offset >= 0 && offset < DaysShown ? static_cast<int>(offset) : -1;
}

int WeekdayOfColumn(Qt::DayOfWeek firstDay, int column) {
    return (firstDay - 1 + column) % DaysPerWeek + 1;
}

// Multiplying before dividing spreads the leftover pixels: a height of 100 gives tops 0, 11, 22
// ... 88, and row RowCount gives 100, the end of the footer.
int CalendarLayout::rowTop(int row) const {
    return area.top() + row * area.height() / RowCount;
}

int CalendarLayout::columnLeft(int visualColumn) const {
    return area.left() + margin + visualColumn * (area.width() - 2 * margin) / DaysPerWeek;
}

QRect CalendarLayout::row(int row) const {
    return QRect(area.left(), rowTop(row), area.width(), rowTop(row + 1) - rowTop(row));
}

QRect CalendarLayout::cell(int row, int column) const {
    const int visual = rightToLeft ? DaysPerWeek - 1 - column : column;
    const int top = rowTop(row);
    return QRect(columnLeft(visual), top, columnLeft(visual + 1) - columnLeft(visual),
                 rowTop(row + 1) - top);
}

QRect CalendarLayout::dayCell(int index) const {
    return cell(FirstWeekRow + index / DaysPerWeek, index % DaysPerWeek);
}

int CalendarLayout::dayIndexAt(QPoint point) const {
    for (int index = 0; index < DaysShown; ++index)
        if (dayCell(index).contains(point))
            return index;
    return -1;
}

QRect CalendarLayout::gridLine() const {
    const int y = rowTop(HeaderRow + 1) - 1;
    return QRect(columnLeft(0), y, columnLeft(DaysPerWeek) - columnLeft(0), 1);
}

QRect CalendarLayout::leftArrow() const {
    const QRect title = row(TitleRow);
    return QRect(title.left() + margin, title.top(), title.height(), title.height());
}

QRect CalendarLayout::rightArrow() const {
    const QRect title = row(TitleRow);
    // QRect::right() is the last pixel inside, hence the + 1.
    return QRect(title.right() - margin - title.height() + 1, title.top(), title.height(),
                 title.height());
}

QRect CalendarLayout::previousArrow() const {
    return rightToLeft ? rightArrow() : leftArrow();
}

QRect CalendarLayout::nextArrow() const {
    return rightToLeft ? leftArrow() : rightArrow();
}

QRect CalendarLayout::titleText() const {
    const QRect left = leftArrow();
    const QRect right = rightArrow();
    return QRect(left.right() + 1, left.top(), right.left() - left.right() - 1, left.height());
}

QRect CalendarLayout::footer() const {
    return row(FooterRow);
}

} // namespace ui
