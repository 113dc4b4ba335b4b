// The month calendar's page as geometry: the first day shown for each first weekday, the page
// index of a turn, and where the rows, cells, arrows and lines stand in a rectangle.

#include "ui/controls/calendar_page.h"

#include <QtTest>

class TstCalendarPage : public QObject {
    Q_OBJECT

private slots:
    void firstShownDay_data();
    void firstShownDay();
    void pageCellOf_data();
    void pageCellOf();
    void pageIndex_data();
    void pageIndex();
    void layout_data();
    void layout();
    void dayIndexAt_data();
    void dayIndexAt();
};

void TstCalendarPage::firstShownDay_data() {
    QTest::addColumn<QDate>("month");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<QDate>("shown");
    // 1 February 2024 is a Thursday.
    QTest::newRow("Monday first") << QDate(2024, 2, 1) << Qt::Monday << QDate(2024, 1, 29);
    QTest::newRow("Sunday first") << QDate(2024, 2, 1) << Qt::Sunday << QDate(2024, 1, 28);
    QTest::newRow("Saturday first") << QDate(2024, 2, 1) << Qt::Saturday << QDate(2024, 1, 27);
    QTest::newRow("Thursday first") << QDate(2024, 2, 1) << Qt::Thursday << QDate(2024, 1, 25);
    // A month that starts on the first weekday has a whole week of the month before ahead.
    QTest::newRow("April 2024 from Monday")
        << QDate(2024, 4, 1) << Qt::Monday << QDate(2024, 3, 25);
    QTest::newRow("September 2024 from Sunday")
        << QDate(2024, 9, 1) << Qt::Sunday << QDate(2024, 8, 25);
    // 1 January of year 1 is a Monday; the days before it (QDate has no year 0) stay blank.
    QTest::newRow("January of year 1") << QDate(1, 1, 1) << Qt::Monday << QDate(-1, 12, 25);
    QTest::newRow("December 9999") << QDate(9999, 12, 1) << Qt::Monday << QDate(9999, 11, 29);
}

void TstCalendarPage::firstShownDay() {
    QFETCH(QDate, month);
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(QDate, shown);
    const QDate first = ui::FirstShownDay(month.year(), month.month(), firstDay);
    QCOMPARE(first, shown);
    QCOMPARE(first.dayOfWeek(), int(firstDay));
    // The whole month is on the page.
    const QDate last(month.year(), month.month(), month.daysInMonth());
    QVERIFY(first.daysTo(last) < ui::DaysShown);
}

void TstCalendarPage::pageCellOf_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("cell");
    // The page of February 2024 from Monday: 29 January to 10 March.
    QTest::newRow("first cell") << QDate(2024, 1, 29) << 0;
    QTest::newRow("the month's first day") << QDate(2024, 2, 1) << 3;
    QTest::newRow("last cell") << QDate(2024, 3, 10) << ui::DaysShown - 1;
    QTest::newRow("the day before the page") << QDate(2024, 1, 28) << -1;
    QTest::newRow("the day after the page") << QDate(2024, 3, 11) << -1;
    QTest::newRow("no date") << QDate() << -1;
}

void TstCalendarPage::pageCellOf() {
    QFETCH(QDate, date);
    QFETCH(int, cell);
    const QDate first = ui::FirstShownDay(2024, 2, Qt::Monday);
    QCOMPARE(ui::PageCellOf(first, date), cell);
    if (cell >= 0) // the cell's column shows the date's weekday
        QCOMPARE(ui::WeekdayOfColumn(Qt::Monday, cell % ui::DaysPerWeek), date.dayOfWeek());
}

void TstCalendarPage::pageIndex_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("index");
    QTest::newRow("January of year 1") << 1 << 1 << 12;
    QTest::newRow("December of year 1") << 1 << 12 << 23;
    QTest::newRow("January 2024") << 2024 << 1 << 24288;
    QTest::newRow("December 9999") << 9999 << 12 << 119999;
}

void TstCalendarPage::pageIndex() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, index);
    QCOMPARE(ui::PageIndex(year, month), index);
    QCOMPARE(ui::PageYear(index), year);
    QCOMPARE(ui::PageMonth(index), month);
    // A turn back from January lands in December of the year before.
    QCOMPARE(ui::PageMonth(ui::PageIndex(year, 1) - 1), 12);
    QCOMPARE(ui::PageYear(ui::PageIndex(year, 1) - 1), year - 1);
}

void TstCalendarPage::layout_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QRect>("firstCell"); // the first week's first weekday
    QTest::addColumn<QRect>("lastCell");  // the sixth week's last weekday
    QTest::addColumn<QRect>("previous");
    QTest::addColumn<QRect>("next");
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QRect>("gridLine");
    QTest::addColumn<QRect>("footer");

    // The window's calendar: nine rows of 154 / 9 pixels, seven columns in 191 - 2 * 2.
    QTest::newRow("the window's size")
        << QRect(0, 0, 191, 154) << 2 << false << QRect(2, 34, 26, 17) << QRect(162, 119, 27, 17)
        << QRect(2, 0, 17, 17) << QRect(172, 0, 17, 17) << QRect(19, 0, 153, 17)
        << QRect(2, 33, 187, 1) << QRect(0, 136, 191, 18);
    QTest::newRow("right to left")
        << QRect(0, 0, 191, 154) << 2 << true << QRect(162, 34, 27, 17) << QRect(2, 119, 26, 17)
        << QRect(172, 0, 17, 17) << QRect(2, 0, 17, 17) << QRect(19, 0, 153, 17)
        << QRect(2, 33, 187, 1) << QRect(0, 136, 191, 18);
    QTest::newRow("moved and larger")
        << QRect(10, 20, 250, 180) << 1 << false << QRect(11, 60, 35, 20) << QRect(223, 160, 36, 20)
        << QRect(11, 20, 20, 20) << QRect(239, 20, 20, 20) << QRect(31, 20, 208, 20)
        << QRect(11, 59, 248, 1) << QRect(10, 180, 250, 20);
}

void TstCalendarPage::layout() {
    QFETCH(QRect, area);
    QFETCH(int, margin);
    QFETCH(bool, rightToLeft);
    QFETCH(QRect, firstCell);
    QFETCH(QRect, lastCell);
    QFETCH(QRect, previous);
    QFETCH(QRect, next);
    QFETCH(QRect, title);
    QFETCH(QRect, gridLine);
    QFETCH(QRect, footer);
    const ui::CalendarLayout layout{area, margin, rightToLeft};
    QCOMPARE(layout.dayCell(0), firstCell);
    QCOMPARE(layout.cell(ui::CalendarLayout::FirstWeekRow, 0), firstCell);
    QCOMPARE(layout.dayCell(ui::DaysShown - 1), lastCell);
    QCOMPARE(layout.previousArrow(), previous);
    QCOMPARE(layout.nextArrow(), next);
    QCOMPARE(layout.titleText(), title);
    QCOMPARE(layout.gridLine(), gridLine);
    QCOMPARE(layout.footer(), footer);
    // The rows fill the area from top to bottom without a gap.
    QCOMPARE(layout.row(ui::CalendarLayout::TitleRow).top(), area.top());
    for (int row = 1; row < ui::CalendarLayout::RowCount; ++row)
        QCOMPARE(layout.row(row).top(), layout.row(row - 1).bottom() + 1);
    QCOMPARE(layout.footer().bottom(), area.bottom());
}

void TstCalendarPage::dayIndexAt_data() {
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("index");
    QTest::newRow("first cell") << false << QPoint(3, 35) << 0;
    QTest::newRow("first cell, right to left") << true << QPoint(188, 35) << 0;
    QTest::newRow("seventh cell") << false << QPoint(188, 50) << 6;
    QTest::newRow("second week") << false << QPoint(28, 51) << 8;
    QTest::newRow("last cell") << false << QPoint(170, 135) << 41;
    QTest::newRow("left margin") << false << QPoint(1, 35) << -1;
    QTest::newRow("weekday names") << false << QPoint(50, 20) << -1;
    QTest::newRow("footer") << false << QPoint(50, 136) << -1;
}

void TstCalendarPage::dayIndexAt() {
    QFETCH(bool, rightToLeft);
    QFETCH(QPoint, point);
    QFETCH(int, index);
    const ui::CalendarLayout layout{QRect(0, 0, 191, 154), 2, rightToLeft};
    QCOMPARE(layout.dayIndexAt(point), index);
}

QTEST_APPLESS_MAIN(TstCalendarPage)
#include "tst_calendar_page.moc"
