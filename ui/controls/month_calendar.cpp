#include "ui/controls/month_calendar.h"

#include "ui/controls/calendar_page.h"

#include "core/clock.h"
#include "core/date_ops.h"
#include "ui/core_boundary.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace ui {

namespace {

// The calendar shows the proleptic Gregorian years 1 to 9999, the years a date can be built in.
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
const QDate FirstDay(FirstYear, 1, 1);
const QDate LastDay(LastYear, 12, 31);

constexpr QRgb TodayMarkRgb = 0xc81010;

const char* const RefusedDateMessage = "Failed to set calendar date or time";

// The day of a reading of the program's clock; no mark when the reading is no valid date.
QDate DayOf(const core::LocalInstant& now) noexcept {
    try {
        return DateOf(core::DateOf(now));
    } catch (...) {
        return {};
    }
}

// Today from the program's clock, which tests can set; no mark when the clock cannot say.
QDate Today() noexcept {
    try {
        return DayOf(core::ReadClock());
    } catch (...) {
        return {};
    }
}

bool IsShowable(QDate day) {
    return day.isValid() && day >= FirstDay && day <= LastDay;
}

QDate Clamped(QDate day) {
    return std::clamp(day, FirstDay, LastDay);
}

// A little space around the text of a cell, from the font.
int Padding(const QFontMetrics& metrics) {
    return std::max(1, metrics.height() / 6);
}

CalendarLayout LayoutOf(const QWidget& widget) {
    return CalendarLayout{widget.rect(), Padding(widget.fontMetrics()), widget.isRightToLeft()};
}

// A small filled triangle in the middle of a box, as large as the font suggests.
void DrawArrow(QPainter& painter, const QRect& box, bool pointsLeft, int size) {
    const QPoint centre = box.center();
    const int tip = pointsLeft ? centre.x() - size / 2 : centre.x() + size / 2;
    const int base = pointsLeft ? tip + size : tip - size;
    const QPolygon triangle{QList<QPoint>{QPoint(tip, centre.y()), QPoint(base, centre.y() - size),
                                          QPoint(base, centre.y() + size)}};
    painter.drawPolygon(triangle);
}

// A line of text in the middle of a box, cut short with an ellipsis when it does not fit. It
// starts on a whole pixel, so that a digit drawn in many cells is rasterised once, not once
// for each fraction of a pixel it could start at. A caller that knows the text's advance passes
// it, which spares measuring it again.
void DrawCentred(QPainter& painter, const QFontMetrics& metrics, const QRect& box,
                 const QString& text, std::optional<int> knownWidth = {}) {
    int width = knownWidth ? *knownWidth : metrics.horizontalAdvance(text);
    QString shown;
    if (width > box.width()) {
        shown = metrics.elidedText(text, Qt::ElideRight, box.width());
        width = metrics.horizontalAdvance(shown);
    }
    const QPoint baseline(box.left() + (box.width() - width) / 2,
                          box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent());
    painter.drawText(baseline, shown.isNull() ? text : shown);
}

} // namespace

TMonthCalendar::TMonthCalendar(QWidget* parent)
    : QWidget(parent) {
    // Reachable by a click, not by Tab.
    setFocusPolicy(Qt::ClickFocus);
    // Every pixel is painted from the calendar's own colours, so the parent's background,
    // the window colour among it, is never drawn underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyLocale();
    const QDate today = Today();
    // Day zero when the clock cannot say what today is.
    selected_ = IsShowable(today) ? today : DayZero();
    year_ = selected_.year();
    month_ = selected_.month();
}

TMonthCalendar::~TMonthCalendar() {
    stopRepeat();
    midnight_.stop();
}

core::TDate TMonthCalendar::Date() const {
    return DayNumberOf(selected_);
}

void TMonthCalendar::SetDate(core::TDate date) {
    const QDate day = DateOf(date);
    if (!IsShowable(day))
        throw std::runtime_error(RefusedDateMessage);
    selectAndShow(day);
}

QColor TMonthCalendar::todayMarkColor() {
    return QColor(TodayMarkRgb);
}

void TMonthCalendar::setSelectedDate(QDate date) {
    if (IsShowable(date))
        selectAndShow(date);
}

void TMonthCalendar::setCurrentPage(int year, int month) {
    if (month >= 1 && month <= MonthsPerYear)
        showPage(std::clamp(year, FirstYear, LastYear), month);
}

QDate TMonthCalendar::firstShownDate() const {
    return FirstShownDay(year_, month_, firstDay_);
}

QDate TMonthCalendar::today() {
    return Today();
}

QRect TMonthCalendar::dayRect(QDate date) const {
    const int cell = PageCellOf(firstShownDate(), date);
    if (!IsShowable(date) || cell < 0)
        return {};
    return LayoutOf(*this).dayCell(cell);
}

QRect TMonthCalendar::previousArrowRect() const {
    return LayoutOf(*this).previousArrow();
}

QRect TMonthCalendar::nextArrowRect() const {
    return LayoutOf(*this).nextArrow();
}

QRect TMonthCalendar::titleRect() const {
    return LayoutOf(*this).titleText();
}

QRect TMonthCalendar::weekdayRect(int column) const {
    if (column < 0 || column >= DaysPerWeek)
        return {};
    return LayoutOf(*this).cell(CalendarLayout::HeaderRow, column);
}

QRect TMonthCalendar::footerRect() const {
    return LayoutOf(*this).footer();
}

bool TMonthCalendar::speaksRussian() const {
    return locale().language() == QLocale::Russian;
}

QString TMonthCalendar::todayText(QDate today) const {
    const QString prefix =
        speaksRussian() ? QStringLiteral("Сегодня: ") : QStringLiteral("Today: ");
    return prefix + locale().toString(today, QLocale::ShortFormat);
}

QString TMonthCalendar::titleText() const {
    return locale().standaloneMonthName(month_, QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(year_);
}

QString TMonthCalendar::dateText(QDate date) const {
    return locale().toString(date, QLocale::LongFormat);
}

QSize TMonthCalendar::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int padding = Padding(metrics);
    const int cellWidth = metrics.horizontalAdvance(QStringLiteral("00")) + 2 * padding;
    return {DaysPerWeek * cellWidth + 2 * padding,
            CalendarLayout::RowCount * (metrics.height() + padding)};
}

QSize TMonthCalendar::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int padding = Padding(metrics);
    const int rowHeight = metrics.height() + 2 * padding;
    int nameWidth = metrics.horizontalAdvance(QStringLiteral("00"));
    for (const QString& name : dayNames_)
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(name));
    const QLocale dates = locale();
    int monthWidth = 0;
    for (int month = 1; month <= MonthsPerYear; ++month)
        monthWidth = std::max(monthWidth, metrics.horizontalAdvance(dates.standaloneMonthName(
                                              month, QLocale::LongFormat)));
    const int titleWidth =
        monthWidth + metrics.horizontalAdvance(QStringLiteral(" 0000")) + 2 * rowHeight;
    const int gridWidth = DaysPerWeek * (nameWidth + 2 * metrics.averageCharWidth());
    return {std::max(titleWidth, gridWidth) + 2 * padding, CalendarLayout::RowCount * rowHeight};
}

// The first day of the week and the names come from the calendar's locale, which it takes as
// any widget does: set on it, inherited from its window, or the application's default.
void TMonthCalendar::applyLocale() {
    const QLocale dates = locale();
    firstDay_ = dates.firstDayOfWeek();
    for (int column = 0; column < DaysPerWeek; ++column) {
        dayNames_[static_cast<std::size_t>(column)] =
            dates.standaloneDayName(WeekdayOfColumn(firstDay_, column), QLocale::ShortFormat);
    }
}

void TMonthCalendar::showPage(int year, int month) {
    if (year == year_ && month == month_)
        return;
    year_ = year;
    month_ = month;
    update();
    emit currentPageChanged(year, month);
}

void TMonthCalendar::selectAndShow(QDate day) {
    const bool moved = day != selected_;
    if (moved) {
        selected_ = day;
        update();
    }
    showPage(day.year(), day.month());
    // Told once the page is in place, so that the new day's cell is on it.
    if (moved)
        emit selectionChanged();
}

void TMonthCalendar::turnPage(int months) {
    const int index = std::clamp(PageIndex(year_, month_) + months, PageIndex(FirstYear, 1),
                                 PageIndex(LastYear, MonthsPerYear));
    showPage(PageYear(index), PageMonth(index));
}

// An arrow turns the page on the press and again while it is held, until the release, or
// until a modal box or a hidden window means the release will not come.
void TMonthCalendar::startRepeat(int months) {
    stopRepeat();
    repeatMonths_ = months;
    pointerOnArrow_ = true;
    repeating_ = false;
    repeat_.start(repeatDelay_, this);
    update();
    turnPage(months);
}

void TMonthCalendar::stopRepeat() {
    repeat_.stop();
    if (repeatMonths_ != 0) {
        repeatMonths_ = 0;
        update();
    }
}

void TMonthCalendar::refreshToday() {
    refreshToday(core::ReadClock());
}

void TMonthCalendar::refreshToday(const core::LocalInstant& now) {
    if (!today_.isValid())
        return;
    // The clock's tick hands in a reading each second: the same day as the last one checked,
    // with the same mark shown, needs no date worked out.
    const std::array<int, 3> day{now.year, now.month, now.day};
    if (day == checkedDay_ && today_ == checkedToday_)
        return;
    checkedDay_ = day;
    checkedToday_ = today_;
    if (DayOf(now) != today_)
        update(); // the picture reads the clock and moves the mark
}

// The one timer of an idle calendar: a wake-up at the next local midnight, from the program's
// clock. After a wake-up that found the day unchanged (the clock was set back meanwhile, or
// stands still under a test) it waits a second at least, never spinning towards a midnight
// that keeps its distance.
void TMonthCalendar::armMidnight(bool afterEarlyWake) {
    constexpr qint64 MillisecondsPerDay = core::MillisecondsPerDay;
    constexpr qint64 LeastWaitAfterEarlyWake = 1000;
    const auto sinceMidnight = static_cast<qint64>(core::TimeOfDayNow() * MillisecondsPerDay);
    qint64 wait = std::max<qint64>(MillisecondsPerDay - sinceMidnight, 1);
    if (afterEarlyWake)
        wait = std::max(wait, LeastWaitAfterEarlyWake);
    midnight_.start(static_cast<int>(wait), Qt::PreciseTimer, this);
}

void TMonthCalendar::timerEvent(QTimerEvent* event) {
    if (event->timerId() == midnight_.timerId()) {
        midnight_.stop();
        if (Today() != today_)
            update(); // the picture re-arms the timer for the night after
        else
            armMidnight(true);
        return;
    }
    if (event->timerId() != repeat_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    if (!repeating_) { // the first wait is longer than the ones after it
        repeating_ = true;
        repeat_.start(repeatInterval_, this);
    }
    if (pointerOnArrow_)
        turnPage(repeatMonths_);
}

bool TMonthCalendar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        stopRepeat();
    return QWidget::event(event);
}

void TMonthCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        applyLocale();
        updateGeometry();
        update();
        emit localeApplied(); // the page's names are the new locale's
    }
    QWidget::changeEvent(event);
}

void TMonthCalendar::hideEvent(QHideEvent* event) {
    stopRepeat();
    QWidget::hideEvent(event);
}

void TMonthCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    const CalendarLayout layout = LayoutOf(*this);
    const QPoint at = event->position().toPoint();
    if (layout.previousArrow().contains(at)) {
        startRepeat(-1);
    } else if (layout.nextArrow().contains(at)) {
        startRepeat(1);
    } else if (layout.footer().contains(at)) {
        if (const QDate today = Today(); IsShowable(today))
            selectAndShow(today);
    } else if (const int index = layout.dayIndexAt(at); index >= 0) {
        if (const QDate day = firstShownDate().addDays(index); IsShowable(day))
            selectAndShow(day);
    }
}

// Like a button, a held arrow repeats only while the pointer stays on it.
void TMonthCalendar::mouseMoveEvent(QMouseEvent* event) {
    if (repeatMonths_ == 0) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QRect arrow = repeatMonths_ < 0 ? previousArrowRect() : nextArrowRect();
    const bool on = arrow.contains(event->position().toPoint());
    if (on != pointerOnArrow_) {
        pointerOnArrow_ = on;
        update();
    }
}

void TMonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && repeatMonths_ != 0)
        stopRepeat();
    QWidget::mouseReleaseEvent(event);
}

// Turning the wheel away from the user goes back in time, a month a notch.
void TMonthCalendar::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        turnPage(-notches);
    event->accept();
}

void TMonthCalendar::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Left and Right follow the grid, which a right-to-left layout mirrors.
    const int forward = isRightToLeft() ? -1 : 1;
    std::optional<QDate> target;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            target = selected_.addDays(-forward);
            break;
        case Qt::Key_Right:
            target = selected_.addDays(forward);
            break;
        case Qt::Key_Up:
            target = selected_.addDays(-DaysPerWeek);
            break;
        case Qt::Key_Down:
            target = selected_.addDays(DaysPerWeek);
            break;
        case Qt::Key_PageUp:
            target = selected_.addMonths(-1);
            break;
        case Qt::Key_PageDown:
            target = selected_.addMonths(1);
            break;
        case Qt::Key_Home:
            target = QDate(year_, month_, 1);
            break;
        case Qt::Key_End:
            target = QDate(year_, month_, core::DaysInMonth(year_, month_));
            break;
        default:
            break;
        }
    } else if (modifiers == Qt::ControlModifier) {
        if (event->key() == Qt::Key_PageUp)
            target = selected_.addYears(-1);
        else if (event->key() == Qt::Key_PageDown)
            target = selected_.addYears(1);
    }
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // QDate goes on before year 1 and after 9999; the calendar stops at the first and last day.
    selectAndShow(Clamped(*target));
}

void TMonthCalendar::paintEvent(QPaintEvent* /*event*/) {
    const QDate today = Today(); // once for the whole picture
    if (today != today_ || !midnight_.isActive()) {
        today_ = today;
        armMidnight(false);
    }
    const CalendarLayout layout = LayoutOf(*this);
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::Text);
    const QFontMetrics metrics = fontMetrics();
    QPainter painter(this);
    painter.fillRect(rect(), colours.base());

    // The title: the arrows and the month with its year.
    for (const bool previous : {true, false}) {
        const QRect box = previous ? layout.previousArrow() : layout.nextArrow();
        const bool held = repeatMonths_ != 0 && (repeatMonths_ < 0) == previous;
        if (held && pointerOnArrow_)
            painter.fillRect(box, colours.button());
        painter.setPen(Qt::NoPen);
        painter.setBrush(text);
        DrawArrow(painter, box, previous != layout.rightToLeft, std::max(3, metrics.height() / 3));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(text);
    DrawCentred(painter, metrics, layout.titleText(), titleText());

    // The weekday names and the line under them.
    for (int column = 0; column < DaysPerWeek; ++column) {
        const QRect cell = layout.cell(CalendarLayout::HeaderRow, column);
        DrawCentred(painter, metrics, cell, dayNames_[static_cast<std::size_t>(column)]);
    }
    painter.fillRect(layout.gridLine(), colours.mid());

    // The six weeks; days out of the calendar's years stay blank.
    const QColor otherMonth = colours.color(QPalette::Disabled, QPalette::Text);
    const QColor highlighted = colours.color(QPalette::HighlightedText);
    // Digits share one advance in the fonts of desktops: a day's number is as wide as its
    // number of digits, measured once for the 42 cells.
    const int oneDigit = metrics.horizontalAdvance(QStringLiteral("0"));
    const int twoDigits = metrics.horizontalAdvance(QStringLiteral("00"));
    constexpr int FirstTwoDigitDay = 10;
    const QDate first = firstShownDate();
    for (int index = 0; index < DaysShown; ++index) {
        const QDate day = first.addDays(index);
        if (!IsShowable(day))
            continue;
        const QRect cell = layout.dayCell(index);
        if (day == selected_) {
            painter.fillRect(cell, colours.highlight());
            painter.setPen(highlighted);
        } else {
            painter.setPen(day.month() == month_ ? text : otherMonth);
        }
        DrawCentred(painter, metrics, cell, QString::number(day.day()),
                    day.day() < FirstTwoDigitDay ? oneDigit : twoDigits);
        if (day == today) {
            painter.setPen(QPen(todayMarkColor(), 0));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

    // Today's date, which a click selects.
    if (today.isValid()) {
        const QRect footer = layout.footer().adjusted(layout.margin, 0, -layout.margin, 0);
        painter.setPen(text);
        DrawCentred(painter, metrics, footer, todayText(today));
    }
}

} // namespace ui
