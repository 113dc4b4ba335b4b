#include "ui/controls/month_calendar.h"

#include "core/clock.h"
#include "core/date_ops.h"
#include "ui/system_locale.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

// QDate's Julian day number of 30 December 1899, day 0 of a TDateTimeValue.
constexpr qint64 JulianDayOfDayZero = 2415019;

// The calendar shows the proleptic Gregorian years 1 to 9999, the years a date can be built in.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;

constexpr QRgb TodayMarkRgb = 0xc81010;

const char* const RefusedDateMessage = "Failed to set calendar date or time";

// The day of a value, as the program's date operations split it; invalid before year 1.
QDate DayOf(core::TDateTimeValue value) {
    const core::DateParts parts = core::SplitDate(value);
    return QDate(parts.year, parts.month, parts.day);
}

// Today from the program's clock, which tests can set; no mark when the clock cannot say.
QDate Today() noexcept {
    try {
        return DayOf(core::Today());
    } catch (...) {
        return {};
    }
}

} // namespace

TMonthCalendar::~TMonthCalendar() {
    // A date typed into the calendar stands in a small frame until it is accepted; the widget
    // frees what holds that text only when the frame goes, never on its own destruction. Cancel
    // an unfinished one, as Escape would, so that closing the window loses nothing to a leak.
    const bool typing = std::any_of(children().cbegin(), children().cend(), [](const QObject* c) {
        return c->metaObject() == &QFrame::staticMetaObject;
    });
    if (QWidget* view = focusProxy(); typing && view) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &escape);
    }
}

TMonthCalendar::TMonthCalendar(QWidget* parent)
    : QCalendarWidget(parent) {
    setVerticalHeaderFormat(NoVerticalHeader);
    setSelectionMode(SingleSelection);
    setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
    ApplyLocaleFirstDay();
    ApplyNavigationArrows();
    KeepOwnColours();
    // Reachable by a click, not by Tab: the inner view and the year editor were tab stops.
    setFocusPolicy(Qt::ClickFocus);
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() & Qt::TabFocus)
            child->setFocusPolicy(Qt::ClickFocus);

    // The grid's viewport paints the cells; look at the clock as each of its repaints begins.
    if (const auto* grid = qobject_cast<QAbstractItemView*>(focusProxy())) {
        gridViewport_ = grid->viewport();
        grid->viewport()->installEventFilter(this);
    }
}

bool TMonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gridViewport_ && event->type() == QEvent::Paint)
        today_ = Today();
    return QCalendarWidget::eventFilter(watched, event);
}

core::TDate TMonthCalendar::Date() const {
    return static_cast<core::TDate>(selectedDate().toJulianDay() - JulianDayOfDayZero);
}

void TMonthCalendar::SetDate(core::TDate date) {
    const QDate day = DayOf(date);
    // The widget would clamp a date outside its range; refusing it keeps the previous date.
    if (!day.isValid() || day < minimumDate() || day > maximumDate())
        throw std::runtime_error(RefusedDateMessage);
    setSelectedDate(day);
    setCurrentPage(day.year(), day.month());
}

QColor TMonthCalendar::TodayMarkColor() {
    return QColor(TodayMarkRgb);
}

void TMonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != today_)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(TodayMarkColor(), 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void TMonthCalendar::changeEvent(QEvent* event) {
    QCalendarWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LocaleChange:
        // The base class goes back to the first day of Qt's system locale, read once at start.
        ApplyLocaleFirstDay();
        break;
    case QEvent::LayoutDirectionChange:
        ApplyNavigationArrows();
        break;
    default:
        break;
    }
}

// The window's colour is passed down through the Window role, and the style draws the frame
// of a hovered navigation button from it: the calendar keeps the application's own.
void TMonthCalendar::KeepOwnColours() {
    QPalette own = palette();
    own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(own);
}

// The first day of the week comes from the locale that formats dates and times (LC_TIME).
void TMonthCalendar::ApplyLocaleFirstDay() {
    setFirstDayOfWeek(TimeLocaleFromEnvironment().firstDayOfWeek());
}

// Arrows that the style paints, in place of the icons the base class loads, so the buttons
// show no images and a style that supplies no arrow icons still gives them arrows.
void TMonthCalendar::ApplyNavigationArrows() {
    const bool rtl = isRightToLeft();
    if (auto* previous = findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        previous->setArrowType(rtl ? Qt::RightArrow : Qt::LeftArrow);
    if (auto* next = findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setArrowType(rtl ? Qt::LeftArrow : Qt::RightArrow);
}

} // namespace ui
