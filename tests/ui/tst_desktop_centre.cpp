// Centring on the desktop: where the outer rectangle goes for a desktop and a frame, and a
// window shown centred on the offscreen desktop, which draws no frame.

#include "test_main.h"

#include "ui/runtime/desktop_centre.h"

#include <QScreen>
#include <QtTest>

class TstDesktopCentre : public QObject {
    Q_OBJECT

private slots:
    void centredFramePosition_data();
    void centredFramePosition();
    void shownCentred();
};

void TstDesktopCentre::centredFramePosition_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("frame"); // the outer size, frame included
    QTest::addColumn<QPoint>("corner");
    // 480 x 480 inside openbox's frame of 1, 1, 20, 5.
    const QSize framed(482, 505);
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << framed << QPoint(399, 259);
    QTest::newRow("640 x 400: held at the top") << QRect(0, 0, 640, 400) << framed << QPoint(79, 0);
    QTest::newRow("400 x 300: held at the corner")
        << QRect(0, 0, 400, 300) << framed << QPoint(0, 0);
    QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QSize(480, 480) << QPoint(400, 272);
    QTest::newRow("two screens side by side")
        << QRect(0, 0, 2560, 1024) << framed << QPoint(1039, 259);
    QTest::newRow("a desktop that starts left of 0")
        << QRect(-1280, 0, 2560, 1024) << framed << QPoint(-241, 259);
    QTest::newRow("too small, left of 0")
        << QRect(-100, -50, 300, 200) << framed << QPoint(-100, -50);
}

void TstDesktopCentre::centredFramePosition() {
    QFETCH(QRect, desktop);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(ui::CentredFramePosition(desktop, frame), corner);
}

void TstDesktopCentre::shownCentred() {
    QWidget window;
    window.resize(480, 480);
    ui::ShowCentredOnDesktop(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect desktop = window.screen()->virtualGeometry();
    QCOMPARE(window.frameGeometry().center(), desktop.center());
    QCOMPARE(window.size(), QSize(480, 480));
}

TEMA12_TEST_MAIN(TstDesktopCentre)
#include "tst_desktop_centre.moc"
