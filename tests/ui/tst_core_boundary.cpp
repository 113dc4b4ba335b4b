// The crossing between core's values and Qt's: UTF-8 text both ways, and day numbers and dates
// both ways from the one origin.

#include "ui/core_boundary.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TstCoreBoundary : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void days_data();
    void days();
    void valuesWithoutADate_data();
    void valuesWithoutADate();
};

void TstCoreBoundary::text_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("Cyrillic") << QByteArray("Неккоректное время!")
                              << QStringLiteral("Неккоректное время!");
    QTest::newRow("Korean designator") << QByteArray("오전") << QStringLiteral("오전");
    QTest::newRow("outside the BMP") << QByteArray("\xF0\x9F\x95\x98") << QStringLiteral("🕘");
}

void TstCoreBoundary::text() {
    QFETCH(QByteArray, utf8);
    QFETCH(QString, text);
    const std::string bytes = utf8.toStdString();
    QCOMPARE(ui::FromUtf8(bytes), text);
    QCOMPARE(ui::ToUtf8(text), bytes);
}

void TstCoreBoundary::days_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QDate>("day");
    QTest::newRow("day zero") << 0.0 << QDate(1899, 12, 30);
    QTest::newRow("1 January 1900") << 2.0 << QDate(1900, 1, 1);
    QTest::newRow("29 February 2024") << 45351.0 << QDate(2024, 2, 29);
    QTest::newRow("1 January of year 1") << -693593.0 << QDate(1, 1, 1);
    QTest::newRow("31 December 9999") << 2958465.0 << QDate(9999, 12, 31);
}

void TstCoreBoundary::days() {
    QFETCH(double, value);
    QFETCH(QDate, day);
    QCOMPARE(ui::DateOf(value), day);
    QCOMPARE(ui::DayNumberOf(day), value);
    // The time of day plays no part on the way to Qt; before day zero it is counted away from
    // it too (-1.75 is day -1 at six in the evening).
    QCOMPARE(ui::DateOf(value + std::copysign(0.75, value)), day);
}

void TstCoreBoundary::valuesWithoutADate_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("31 December of year 0") << -693594.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void TstCoreBoundary::valuesWithoutADate() {
    QFETCH(double, value);
    QVERIFY(!ui::DateOf(value).isValid());
}

QTEST_APPLESS_MAIN(TstCoreBoundary)
#include "tst_core_boundary.moc"
