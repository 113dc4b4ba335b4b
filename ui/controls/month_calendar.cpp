#include "ui/controls/month_calendar.h"

#include <cmath>

namespace ui {

namespace {
// QDate's Julian day number of 30 December 1899, day 0 of a TDateTimeValue.
constexpr qint64 JulianDayOfDayZero = 2415019;
} // namespace

TMonthCalendar::TMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {}

core::TDate TMonthCalendar::Date() const {
    return static_cast<core::TDate>(selectedDate().toJulianDay() - JulianDayOfDayZero);
}

void TMonthCalendar::SetDate(core::TDate date) {
    const QDate d = QDate::fromJulianDay(static_cast<qint64>(std::floor(date)) + JulianDayOfDayZero);
    setSelectedDate(d);
    setCurrentPage(d.year(), d.month());
}

} // namespace ui
