#pragma once
// A month calendar that shows and selects one date, with today marked, no week numbers and the
// locale's first day of the week. It is not a tab stop.

#include "core/date_time.h"

#include <QCalendarWidget>
#include <QColor>

namespace ui {

class TMonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TMonthCalendar(QWidget* parent = nullptr);
    ~TMonthCalendar() override;

    core::TDate Date() const;
    // Selects the day of the value and brings its month into view. Throws
    // std::runtime_error("Failed to set calendar date or time") for a date it cannot show,
    // keeping its previous date.
    void SetDate(core::TDate date);

    // The colour of the frame drawn around today's cell.
    static QColor TodayMarkColor();

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyLocaleFirstDay();
    void ApplyNavigationArrows();
    void KeepOwnColours();

    // Today as the clock says at the start of the grid's current repaint: the clock is read
    // once for the 42 cells, not once for each.
    QDate today_;
    const QObject* gridViewport_ = nullptr; // only compared, never dereferenced
};

} // namespace ui
