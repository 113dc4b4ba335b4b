#include <QtTest>

class TstMonthCalendar : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstMonthCalendar)
#include "tst_month_calendar.moc"
