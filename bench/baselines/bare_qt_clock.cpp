// The floor of a ticking window: the bare Qt window whose one label shows the time of day,
// rewritten every second. Nothing in Qt repaints a label for less, so tema12's idle figures are
// read against this one. It flushes through the X socket, as tema12 does.

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_qt_clock"));
    window.resize(480, 480);
    QLabel label(QStringLiteral("Time"), &window);
    label.move(8, 8);
    label.setAutoFillBackground(true); // opaque: a new text repaints the label alone
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, &label, [&label] {
        label.setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        label.adjustSize();
    });
    clock.start(1000);
    window.show();
    return application.exec();
}
