#pragma once
// A month calendar that shows and selects one date, with today marked, no week numbers and the
// first day of the week of its locale (QWidget::locale: set on it or inherited from its window).
// It is not a tab stop.
//
// It paints itself in one pass and holds no child widgets: a title with the month and year
// between two arrows, the weekday names, six weeks of days (those of the neighbouring months
// greyed), and a footer with today's date. A click on a day selects it, the arrows and the
// wheel turn the page, a click on the footer goes to today; the keys move the selection once
// a click has given the calendar the focus. Today's mark and footer move at midnight on their
// own, and after a change of the system clock at the next refreshToday().

#include "core/clock.h"
#include "core/date_time.h"
#include "ui/controls/window_block_watch.h"

#include <QBasicTimer>
#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>

#include <array>

namespace ui {

class TMonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TMonthCalendar(QWidget* parent = nullptr);
    ~TMonthCalendar() override;

    core::TDate Date() const;
    // Selects the day of the value and brings its month into view. Throws
    // std::runtime_error("Failed to set calendar date or time") for a date it cannot show,
    // keeping its previous date and page.
    void SetDate(core::TDate date);

    // The colour of the frame drawn around today's cell.
    static QColor todayMarkColor();

    QDate selectedDate() const { return selected_; }
    // Selects a date from 1 January of year 1 to 31 December 9999 and shows its month; any
    // other date, or an invalid one, changes nothing.
    void setSelectedDate(QDate date);
    // Shows a month without changing the selection; the year is held within 1 to 9999 and an
    // invalid month changes nothing.
    void setCurrentPage(int year, int month);
    int yearShown() const { return year_; }
    int monthShown() const { return month_; }
    Qt::DayOfWeek firstDayOfWeek() const { return firstDay_; }
    // The day in the page's first cell; the page shows it and the 41 days after it.
    QDate firstShownDate() const;
    // Shows the page that many months later (earlier when negative), as the arrows do.
    void turnPage(int months);
    // Today by the program's clock, as the calendar marks it; invalid when the clock cannot say.
    static QDate today();

    // The day marked as today in the latest picture; invalid before the first.
    QDate todayShown() const { return today_; }
    // Repaints when the clock's today is no longer the day shown (the system clock was set);
    // costs one reading of the clock otherwise, and no repaint.
    void refreshToday();
    // The same with a reading of the clock already made (the clock's tick reads it once for its
    // text and for this).
    void refreshToday(const core::LocalInstant& now);

    // How long an arrow held down waits before it turns the page again, and how often it turns
    // it after that, in milliseconds.
    void setAutoRepeatDelay(int milliseconds) { repeatDelay_ = milliseconds; }
    void setAutoRepeatInterval(int milliseconds) { repeatInterval_ = milliseconds; }

    // Where the parts are drawn at the present size and layout direction. dayRect is empty for a
    // date that is not on the page.
    QRect dayRect(QDate date) const;
    QRect previousArrowRect() const;
    QRect nextArrowRect() const;
    QRect titleRect() const;
    QRect weekdayRect(int column) const; // a column counts from the first day of the week
    QRect footerRect() const;

    // Whether the calendar's own words (the footer's, and what a screen reader hears) are
    // Russian or English, as its locale's language is Russian or not.
    bool speaksRussian() const;
    // The footer's text for a day: "Сегодня: " or "Today: " and the day in the short date format
    // of the calendar's locale.
    QString todayText(QDate today) const;
    // The title of the page shown: the month's name and the year.
    QString titleText() const;
    // A date in that locale's long date format, as a screen reader speaks it.
    QString dateText(QDate date) const;
    QString selectedDateText() const { return dateText(selected_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Another day is selected; raised once its month is the page shown.
    void selectionChanged();
    void currentPageChanged(int year, int month);
    // The calendar's locale changed, and with it the page's names and first day of the week.
    void localeApplied();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void applyLocale();
    void showPage(int year, int month);
    void selectAndShow(QDate day);
    void startRepeat(int months);
    void stopRepeat();
    void armMidnight(bool afterEarlyWake);

    QDate selected_;
    int year_ = 1;
    int month_ = 1;

    // From the calendar's locale, read at start and on every change of it.
    Qt::DayOfWeek firstDay_ = Qt::Monday;
    std::array<QString, 7> dayNames_; // the weekdays in column order, from the first day

    // A held arrow: the months each turn moves, and whether the pointer is still on it.
    QBasicTimer repeat_;
    int repeatDelay_ = 300;
    int repeatInterval_ = 100;
    int repeatMonths_ = 0;
    bool repeating_ = false;
    bool pointerOnArrow_ = false;

    int wheelRemainder_ = 0; // of a notch, for wheels that turn in smaller steps

    // A modal box opened meanwhile takes the release: the held arrow lets go.
    WindowBlockWatch blockWatch_{this, [this] { stopRepeat(); }};

    QDate today_; // as the latest picture shows it
    // The day of the reading refreshToday() last compared, and the mark it was compared with.
    std::array<int, 3> checkedDay_{};
    QDate checkedToday_;
    QBasicTimer midnight_; // one wake-up, at the next local midnight
};

} // namespace ui
