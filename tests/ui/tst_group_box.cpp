// The group's etched frame, filled as bands, gives the pixels of Qt's own sunken shade rectangle.

#include "test_main.h"

#include "ui/controls/group_box.h"

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <qdrawutil.h>

class TstGroupBox : public QObject {
    Q_OBJECT
private slots:
    void etchedFrameMatchesTheShadeRectangle_data();
    void etchedFrameMatchesTheShadeRectangle();
};

void TstGroupBox::etchedFrameMatchesTheShadeRectangle_data() {
    QTest::addColumn<QRect>("frame");
    // QRect takes left, top, width and height, so this frame is 242 by 99 pixels.
    QTest::newRow("a group of the window") << QRect(0, 6, 242, 99);
    QTest::newRow("off the origin") << QRect(3, 2, 17, 11);
    QTest::newRow("smallest banded") << QRect(1, 1, 6, 6);
    QTest::newRow("too small for bands") << QRect(1, 1, 4, 5);
}

void TstGroupBox::etchedFrameMatchesTheShadeRectangle() {
    QFETCH(QRect, frame);
    QPalette palette;
    // Dark and light differ from each other and from the yellow ground, so swapped edges or a
    // missed pixel change the image.
    palette.setColor(QPalette::Dark, QColor(0x10, 0x20, 0x30));
    palette.setColor(QPalette::Light, QColor(0xe0, 0xd0, 0xc0));
    // right() is left + width - 1, so three spare pixels remain beyond the frame on the right and
    // below, where overpainting would show.
    QImage expected(frame.right() + 4, frame.bottom() + 4, QImage::Format_RGB32);
    expected.fill(Qt::yellow);
    QImage drawn = expected;
    {
        // The block ends the painter before the images are compared.
        QPainter painter(&expected);
        qDrawShadeRect(&painter, frame, palette, /*sunken=*/true, /*lineWidth=*/1);
    }
    {
        QPainter painter(&drawn);
        ui::DrawEtchedFrame(painter, frame, palette);
    }
    QCOMPARE(drawn, expected);
}

TEMA12_TEST_MAIN(TstGroupBox)
#include "tst_group_box.moc"
