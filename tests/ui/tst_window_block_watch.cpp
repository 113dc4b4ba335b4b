// The watch that tells a control when a modal box blocks its window: in a window, as a window
// of its own, and after the control moves to another window.

#include "test_main.h"

#include "ui/controls/window_block_watch.h"

#include <QDialog>
#include <QtTest>

namespace {

// Opens an application-modal box for as long as it lives, and lets the events through.
class ModalBox {
public:
    ModalBox() {
        box_.setWindowModality(Qt::ApplicationModal);
        box_.show();
        QCoreApplication::processEvents();
    }
    ~ModalBox() {
        box_.hide();
        QCoreApplication::processEvents();
    }

private:
    QDialog box_;
};

} // namespace

class TstWindowBlockWatch : public QObject {
    Q_OBJECT

private slots:
    void controlInAWindow();
    void controlThatIsAWindow();
    void followsTheControlToAnotherWindow();
};

void TstWindowBlockWatch::controlInAWindow() {
    QWidget window;
    auto* control = new QWidget(&window);
    int blocked = 0;
    ui::WindowBlockWatch watch(control, [&] { ++blocked; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(blocked, 0);
    { ModalBox box; }
    QCOMPARE(blocked, 1);
    { ModalBox box; }
    QCOMPARE(blocked, 2);
}

void TstWindowBlockWatch::controlThatIsAWindow() {
    QWidget control;
    int blocked = 0;
    ui::WindowBlockWatch watch(&control, [&] { ++blocked; });
    control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    { ModalBox box; }
    QCOMPARE(blocked, 1);
}

void TstWindowBlockWatch::followsTheControlToAnotherWindow() {
    QWidget first;
    QWidget second;
    auto* control = new QWidget(&first);
    int blocked = 0;
    ui::WindowBlockWatch watch(control, [&] { ++blocked; });
    control->setParent(&second);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    { ModalBox box; }
    QCOMPARE(blocked, 0); // the window it left
    first.hide();
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    { ModalBox box; }
    QCOMPARE(blocked, 1);
}

TEMA12_TEST_MAIN(TstWindowBlockWatch)
#include "tst_window_block_watch.moc"
