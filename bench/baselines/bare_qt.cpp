// The reference window: the least a Qt Widgets program needs to show a 480 x 480 window with
// one line of text. Every figure of the program is read as a ratio to this one.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_qt"));
    window.resize(480, 480);
    QLabel label(QStringLiteral("Hello"), &window);
    label.move(8, 8);
    window.show();
    return application.exec();
}
