// The year spinner: steps by arrow and key, wrap, where a step starts, held-arrow repeats, a
// modal box opened from a step, and that the spinner leaves the field and the Tab cycle alone.

#include "box_closer.h"
#include "test_main.h"

#include "ui/controls/up_down.h"
#include "ui/runtime/message_box.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using ui::TUDBtnType;

namespace {

struct Step {
    QString fieldText; // the field's text when clicked() was raised
    TUDBtnType button;
};

// The year field and its spinner as the window places them, every clicked() recorded.
struct YearField {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    ui::TUpDown* spinner = new ui::TUpDown(&window);
    QList<Step> steps;

    explicit YearField(const QString& text = QStringLiteral("2026"), int position = 2014) {
        window.resize(200, 150);
        edit->setGeometry(32, 68, 73, 37);
        edit->setText(text);
        spinner->setGeometry(105, 68, 16, 37);
        spinner->setMin(1900);
        spinner->setMax(2110);
        spinner->setPosition(position);
        spinner->setWrap(true);
        spinner->setThousands(false);
        spinner->setAssociate(edit);
        QObject::connect(spinner, &ui::TUpDown::clicked, spinner, [this](TUDBtnType button) {
            steps.append({edit->text(), button});
        });
    }

    bool show() {
        window.show();
        edit->setFocus();
        return QTest::qWaitForWindowExposed(&window);
    }

    QToolButton* arrow(TUDBtnType button) const {
        return spinner->findChild<QToolButton*>(button == TUDBtnType::btNext ? "UpButton"
                                                                             : "DownButton");
    }
    QPoint centreOf(TUDBtnType button) const {
        QToolButton* b = arrow(button);
        return b->mapTo(&window, b->rect().center());
    }
    // A real press on the arrow, through the window as the platform delivers it.
    void press(TUDBtnType button) {
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centreOf(button));
    }
    void release(TUDBtnType button) {
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centreOf(button));
    }
    void shortenRepeat(TUDBtnType button, int delay, int interval) {
        arrow(button)->setAutoRepeatDelay(delay);
        arrow(button)->setAutoRepeatInterval(interval);
    }
};

enum class Input { UpArrow, DownArrow, UpKey, DownKey };

} // namespace

Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(ui::TUDBtnType)

class TstUpDown : public QObject {
    Q_OBJECT

private slots:
    void arrowsSplitTheHeight();
    void step_data();
    void step();
    void keysAreTheSpinners();
    void heldArrowRepeatsOneYearEach();
    void modalBoxFromAStepEndsTheRepeat();
    void settingUpWritesNothing();
    void associateDecidesThePlace();
    void notATabStop();
};

void TstUpDown::arrowsSplitTheHeight() {
    YearField f;
    QVERIFY(f.show());
    QToolButton* up = f.arrow(TUDBtnType::btNext);
    QToolButton* down = f.arrow(TUDBtnType::btPrev);
    QVERIFY(up && down);
    QCOMPARE(up->arrowType(), Qt::UpArrow);
    QCOMPARE(down->arrowType(), Qt::DownArrow);
    QVERIFY(up->icon().isNull() && down->icon().isNull());
    QCOMPARE(up->geometry(), QRect(0, 0, 16, 18));
    QCOMPARE(down->geometry(), QRect(0, 18, 16, 19));
}

void TstUpDown::step_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("expected");     // the field after the step
    QTest::addColumn<bool>("raised");          // whether clicked() came
    QTest::addColumn<TUDBtnType>("direction"); // its button when it came

    const auto next = TUDBtnType::btNext;
    const auto prev = TUDBtnType::btPrev;
    // From the field's number, not from the spinner's 2014.
    QTest::newRow("up arrow") << "2026" << 2014 << true << false << Input::UpArrow << "2027" << true
                              << next;
    QTest::newRow("down arrow") << "2026" << 2014 << true << false << Input::DownArrow << "2025"
                                << true << prev;
    QTest::newRow("Up key") << "2026" << 2014 << true << false << Input::UpKey << "2027" << true
                            << next;
    QTest::newRow("Down key") << "2026" << 2014 << true << false << Input::DownKey << "2025" << true
                              << prev;
    // Wrap: the new value is smaller after a step up, so the button says btPrev, and back.
    QTest::newRow("2110 up wraps")
        << "2110" << 2014 << true << false << Input::UpArrow << "1900" << true << prev;
    QTest::newRow("1900 down wraps")
        << "1900" << 2014 << true << false << Input::DownKey << "2110" << true << next;
    // The ends themselves are steps like any other: no wrap before them.
    QTest::newRow("2109 up reaches 2110")
        << "2109" << 2014 << true << false << Input::UpArrow << "2110" << true << next;
    QTest::newRow("1901 down reaches 1900")
        << "1901" << 2014 << true << false << Input::DownKey << "1900" << true << prev;
    QTest::newRow("2110 up without wrap")
        << "2110" << 2014 << false << false << Input::UpArrow << "2110" << false << next;
    QTest::newRow("1900 down without wrap")
        << "1900" << 2014 << false << false << Input::DownKey << "1900" << false << prev;
    // A field that holds no plain year in range: the spinner's own value is the start.
    QTest::newRow("letters") << "abc" << 2014 << true << false << Input::UpArrow << "2015" << true
                             << next;
    QTest::newRow("too large") << "99999" << 2014 << true << false << Input::UpKey << "2015" << true
                               << next;
    QTest::newRow("below the range")
        << "1899" << 2014 << true << false << Input::DownArrow << "2013" << true << prev;
    QTest::newRow("empty") << "" << 2110 << true << false << Input::UpArrow << "1900" << true
                           << prev;
    QTest::newRow("plus sign") << "+2030" << 2014 << true << false << Input::UpArrow << "2015"
                               << true << next;
    QTest::newRow("group separator")
        << "2,030" << 2014 << true << false << Input::UpArrow << "2015" << true << next;
    QTest::newRow("Arabic-Indic digits")
        << "٢٠٣٠" << 2014 << true << false << Input::UpArrow << "2015" << true << next;
    QTest::newRow("spaces around")
        << " 2030 " << 2014 << true << false << Input::UpArrow << "2031" << true << next;
    QTest::newRow("position outside the range")
        << "abc" << 3000 << true << false << Input::UpKey << "1900" << true << prev;
    // With Thousands the digits are grouped by "," whatever the locale, and read back so.
    QTest::newRow("thousands") << "2,030" << 2014 << true << true << Input::UpArrow << "2,031"
                               << true << next;
}

void TstUpDown::step() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, wrap);
    QFETCH(bool, thousands);
    QFETCH(Input, input);
    QFETCH(QString, expected);
    QFETCH(bool, raised);
    QFETCH(TUDBtnType, direction);

    YearField f(text, position);
    f.spinner->setWrap(wrap);
    f.spinner->setThousands(thousands);
    QVERIFY(f.show());
    switch (input) {
    case Input::UpArrow:
    case Input::DownArrow: {
        const TUDBtnType arrow = input == Input::UpArrow ? TUDBtnType::btNext : TUDBtnType::btPrev;
        f.press(arrow);
        f.release(arrow);
        break;
    }
    case Input::UpKey:
        QTest::keyClick(f.edit, Qt::Key_Up);
        break;
    case Input::DownKey:
        QTest::keyClick(f.edit, Qt::Key_Down);
        break;
    }
    QCOMPARE(f.edit->text(), expected);
    QCOMPARE(f.steps.size(), raised ? 1 : 0);
    if (raised) {
        QCOMPARE(f.steps.first().fieldText, expected); // written before the event
        QCOMPARE(f.steps.first().button, direction);
    }
}

// The arrow keys step the spinner and go no further; the field keeps the focus after a click
// on an arrow, so the keys go on working.
void TstUpDown::keysAreTheSpinners() {
    YearField f;
    QVERIFY(f.show());
    int keysSeenByWindow = 0;
    struct KeyCounter : QObject {
        int* count;
        explicit KeyCounter(int* c)
            : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress)
                ++*count;
            return false;
        }
    } counter(&keysSeenByWindow);
    f.window.installEventFilter(&counter);

    f.press(TUDBtnType::btNext);
    f.release(TUDBtnType::btNext);
    QCOMPARE(f.window.focusWidget(), f.edit);
    QTest::keyClick(f.edit, Qt::Key_Up);
    QTest::keyClick(f.edit, Qt::Key_Down);
    QTest::keyClick(f.edit, Qt::Key_Down);
    QCOMPARE(f.edit->text(), "2026");
    QCOMPARE(f.steps.size(), 4);
    QCOMPARE(keysSeenByWindow, 0);
    // Other keys are the field's own.
    QTest::keyClick(f.edit, Qt::Key_Home);
    QTest::keyClick(f.edit, Qt::Key_9);
    QCOMPARE(f.edit->text(), "92026");
    QCOMPARE(f.steps.size(), 4);
}

void TstUpDown::heldArrowRepeatsOneYearEach() {
    YearField f;
    QVERIFY(f.show());
    f.shortenRepeat(TUDBtnType::btNext, 30, 15);
    f.press(TUDBtnType::btNext);
    QVERIFY(!f.steps.isEmpty()); // the step comes with the press, not after the repeat delay
    QTRY_VERIFY(f.steps.size() >= 5);
    f.release(TUDBtnType::btNext);
    const qsizetype held = f.steps.size();
    for (qsizetype i = 0; i < held; ++i) {
        QCOMPARE(f.steps[i].fieldText, QString::number(2027 + i));
        QCOMPARE(f.steps[i].button, TUDBtnType::btNext);
    }
    QTest::qWait(100); // several intervals: a repeat after the release would show here
    QCOMPARE(f.steps.size(), held);
    QVERIFY(!f.arrow(TUDBtnType::btNext)->isDown());
}

// A step whose handler opens a modal box (the error report on 29 February): the held arrow
// stops repeating behind the box and is not left down after it.
void TstUpDown::modalBoxFromAStepEndsTheRepeat() {
    YearField f;
    QVERIFY(f.show());
    f.shortenRepeat(TUDBtnType::btNext, 10, 10);
    int boxes = 0;
    QObject::connect(f.spinner, &ui::TUpDown::clicked, f.spinner, [&] {
        if (boxes++ == 0)
            ui::ShowMessage(QStringLiteral("Invalid argument to date encode."));
    });
    BoxCloser closer;
    closer.hold();
    QTimer::singleShot(100, &closer, [&] { closer.resume(); }); // ten repeat intervals open

    f.press(TUDBtnType::btNext); // returns once the box is closed
    QCOMPARE(closer.texts(), QStringList{"Invalid argument to date encode."});
    QCOMPARE(f.steps.size(), 1); // no repeat behind the box
    QVERIFY(!f.arrow(TUDBtnType::btNext)->isDown());
    QTest::qWait(60);
    f.release(TUDBtnType::btNext);
    QTest::qWait(60);
    QCOMPARE(f.steps.size(), 1);
    QCOMPARE(f.edit->text(), "2027");
    QVERIFY(!f.arrow(TUDBtnType::btNext)->isDown());

    // The arrow works as before afterwards.
    f.press(TUDBtnType::btNext);
    f.release(TUDBtnType::btNext);
    QCOMPARE(f.edit->text(), "2028");
}

// The window writes the year into the field; binding the spinner and giving it its design
// position must not turn the field back to that position.
void TstUpDown::settingUpWritesNothing() {
    YearField f(QStringLiteral("2026"));
    f.spinner->setPosition(2050);
    QLineEdit other(QStringLiteral("abc"), &f.window);
    f.spinner->setAssociate(&other);
    f.spinner->setAssociate(f.edit);
    QVERIFY(f.show());
    QCOMPARE(f.edit->text(), "2026");
    QCOMPARE(other.text(), "abc");
    QVERIFY(f.steps.isEmpty());
    // Only the associate now takes the keys.
    QTest::keyClick(&other, Qt::Key_Up);
    QCOMPARE(other.text(), "abc");
    QVERIFY(f.steps.isEmpty());
}

void TstUpDown::associateDecidesThePlace() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 20, 60, 30);
    auto* spinner = new ui::TUpDown(&window);
    spinner->setGeometry(150, 100, 16, 10);
    spinner->setAssociate(edit);
    QCOMPARE(spinner->geometry(), QRect(70, 20, 16, 30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setGeometry(40, 5, 50, 24); // the spinner follows its associate
    QCOMPARE(spinner->geometry(), QRect(90, 5, 16, 24));

    // The window's own geometry already matches: the spinner stays where it is.
    YearField f;
    QCOMPARE(f.spinner->geometry(), QRect(105, 68, 16, 37));
}

void TstUpDown::notATabStop() {
    YearField f;
    auto* before = new QLineEdit(&f.window);
    auto* after = new QLineEdit(&f.window);
    QWidget::setTabOrder(before, f.edit);
    QWidget::setTabOrder(f.edit, after);
    QVERIFY(f.show());
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    before->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    const QList<QWidget*> cycle{f.edit, after, before, f.edit, after, before};
    QCOMPARE(visited, cycle);
}

TEMA12_TEST_MAIN(TstUpDown)
#include "tst_up_down.moc"
