// The day list: which clicks, keys and typed letters raise its click event, how often, and what
// is selected when the handler runs; its rows and scroll bar.

#include "box_closer.h"
#include "test_main.h"
#include "window_input.h"

#include "ui/controls/list_box.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Plays scripted mouse and keyboard steps into a list box shown in a real window and checks which
// row is selected at each userClicked. DayList builds the window, replaces the type-ahead clock
// with its own counter and appends the selected row to selectedAtRaise on each raise. The
// data-driven test makes a fresh DayList for each script, runs it, then compares the recorded rows
// and the final selection. Two further tests cover a double-click and a handler that opens a modal
// box. Rows count from 0, so "Понедельник" is 0 and "Воскресенье" is 6.
const QStringList Days = {"Понедельник", "Вторник", "Среда",      "Четверг",
                          "Пятница",     "Суббота", "Воскресенье"};

// Every user step moves the list's type-ahead clock on by this much unless it is a pause.
constexpr qint64 StepMs = 100;

// The day list as the window holds it, with a field before it in the Tab order, the list's
// type-ahead clock under the test's hand, and the selection recorded at each raise.
class DayList {
public:
    DayList() {
        window.resize(240, 200);
        field->setGeometry(16, 10, 100, 25);
        // With 24 px rows the seven days need 168 px, so 118 px forces a scroll bar and shows four
        // whole rows.
        list->setGeometry(16, 43, 169, 118);
        QFont font = list->font();
        font.setPixelSize(19);
        font.setBold(true);
        list->setFont(font);
        list->addItems(Days);
        list->setItemHeight(24);
        // The lambda reads now at each call, so a step that changes now is seen by the list
        // without further wiring.
        list->setTypeAheadClock([this] { return now; });
        // Connected before a test can add its own handler. Qt calls slots in connection order, so
        // the row is recorded before a later handler can open a box.
        QObject::connect(list, &ui::TListBox::userClicked,
                         [this] { selectedAtRaise << list->itemIndex(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
    }

    // Runs a script of steps separated by ", ": "click N", "ctrl+click N", "double-click N",
    // "right-click N", "middle-click N", "right-double-click N", "drag N M", "right-drag N M",
    // "key Down|Up|Home|End|PgDown|PgUp", "type <letter>", "bs" (Backspace),
    // "wait <ms>" (a pause on the type-ahead clock), "tab" (from the field into the list).
    void run(const QString& script) {
        for (const QString& step : script.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const QStringList words = step.split(u' ');
            const QString& verb = words.front();
            // A pause leaves out the usual StepMs, but the next step still adds it: "type с, wait
            // 399, type у" puts 399 + 100 = 499 ms between the letters.
            if (verb == u"wait") {
                now += words.at(1).toLongLong();
                continue;
            }
            // The clock moves before the event is sent, so the list handles the step at the new
            // time.
            now += StepMs;
            // Mouse steps go to the window, not to the list, so Qt itself finds the widget under
            // the point as it does for a real click.
            if (verb == u"click")
                QTest::mouseClick(handle(), Qt::LeftButton, {}, rowCentre(words.at(1).toInt()));
            else if (verb == u"ctrl+click")
                QTest::mouseClick(handle(), Qt::LeftButton, Qt::ControlModifier,
                                  rowCentre(words.at(1).toInt()));
            else if (verb == u"double-click")
                QTest::mouseDClick(handle(), Qt::LeftButton, {}, rowCentre(words.at(1).toInt()));
            else if (verb == u"right-click")
                QTest::mouseClick(handle(), Qt::RightButton, {}, rowCentre(words.at(1).toInt()));
            else if (verb == u"middle-click")
                QTest::mouseClick(handle(), Qt::MiddleButton, {}, rowCentre(words.at(1).toInt()));
            else if (verb == u"right-double-click")
                QTest::mouseDClick(handle(), Qt::RightButton, {}, rowCentre(words.at(1).toInt()));
            else if (verb == u"drag")
                drag(words.at(1).toInt(), words.at(2).toInt());
            else if (verb == u"right-drag")
                drag(words.at(1).toInt(), words.at(2).toInt(), Qt::RightButton);
            else if (verb == u"key")
                QTest::keyClick(list, NamedKey(words.at(1)));
            else if (verb == u"type")
                window_input::TypeLetters(list, words.at(1));
            else if (verb == u"bs")
                QTest::keyClick(list, Qt::Key_Backspace);
            else if (verb == u"tab")
                tabIntoList();
            else
                QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
        }
    }

    // The order of these members matters: window must exist before its two children take it as
    // parent, and field is created before list so that Tab goes from one to the other.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    ui::TListBox* list = new ui::TListBox(&window);
    qint64 now = 1000;
    QList<int> selectedAtRaise;

private:
    // A name outside the table gives Qt::Key_unknown rather than a failed step, so a new key name
    // has to be added here first.
    static Qt::Key NamedKey(const QString& name) {
        static const QHash<QString, Qt::Key> keys = {
            {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up},           {"Home", Qt::Key_Home},
            {"End", Qt::Key_End},   {"PgDown", Qt::Key_PageDown}, {"PgUp", Qt::Key_PageUp}};
        return keys.value(name, Qt::Key_unknown);
    }

    // Null until the native window exists; the constructor's show() creates it before a script can
    // run.
    QWindow* handle() { return window.windowHandle(); }

    // Scrolls the row into view first, because a point outside the viewport would miss the list.
    // The result is in window coordinates, as the mouse steps need.
    QPoint rowCentre(int row) {
        list->scrollToItem(list->item(row));
        return list->viewport()->mapTo(&window, list->visualItemRect(list->item(row)).center());
    }

    void drag(int fromRow, int toRow, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(handle(), button, {}, rowCentre(fromRow));
        // Unlike rowCentre this does not scroll, which would shift the rows under a pressed
        // button. The target row must therefore already be visible once fromRow is, as rows 0 to 2
        // are.
        const QPoint to =
            list->viewport()->mapTo(&window, list->visualItemRect(list->item(toRow)).center());
        QTest::mouseMove(handle(), to);
        QTest::mouseRelease(handle(), button, {}, to);
    }

    void tabIntoList() {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        // Proves that the focus really arrived; otherwise a script expecting no raise would pass
        // without testing anything.
        QCOMPARE(QApplication::focusWidget(), list);
    }
};

} // namespace

class TstListBox : public QObject {
    Q_OBJECT

private slots:
    void startsAsTheWindowShowsIt();
    void raisesOncePerAction_data();
    void raisesOncePerAction();
    void realDoubleClickRaisesOnce();
    void modalBoxFromTheHandlerLeavesTheListAtRest();
};

void TstListBox::startsAsTheWindowShowsIt() {
    DayList days;
    QCOMPARE(days.list->itemIndex(), -1);
    QCOMPARE(days.list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(days.list->visualItemRect(days.list->item(0)).height(), 24);
    QCOMPARE(days.list->height(), 118);
    QVERIFY2(days.list->verticalScrollBar()->isVisible(), "seven rows of 24 px do not fit");
    // Showing the window and giving the list the focus must not count as a user action.
    QVERIFY(days.selectedAtRaise.isEmpty());
}

void TstListBox::raisesOncePerAction_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<int>>("selectedAtRaise");

    QTest::newRow("click a row") << "click 1" << QList<int>{1};
    // A click raises even when the selection stays the same, unlike the keys in the rows "Up at
    // the top" and "End at the bottom".
    QTest::newRow("click the selected row") << "click 1, click 1" << QList<int>{1, 1};
    QTest::newRow("ctrl+click keeps the row") << "click 1, ctrl+click 1" << QList<int>{1, 1};
    QTest::newRow("drag ends where released") << "drag 0 2" << QList<int>{2};
    QTest::newRow("arrows") << "click 1, key Down, key Up" << QList<int>{1, 2, 1};
    QTest::newRow("End and Home") << "click 2, key End, key Home" << QList<int>{2, 6, 0};
    // Row 3 is the last whole row in view when the list is at the top, and that is where PgDown
    // lands.
    QTest::newRow("page keys") << "click 0, key PgDown, key PgUp" << QList<int>{0, 3, 0};
    QTest::newRow("Up at the top") << "click 0, key Up" << QList<int>{0};
    QTest::newRow("End at the bottom") << "key End, key End" << QList<int>{6};
    QTest::newRow("Tab into the list") << "tab" << QList<int>{};
    QTest::newRow("right click") << "right-click 1" << QList<int>{};
    QTest::newRow("middle click") << "middle-click 1" << QList<int>{};
    QTest::newRow("right double-click") << "right-double-click 1" << QList<int>{};
    QTest::newRow("right drag") << "right-drag 0 2" << QList<int>{};
    QTest::newRow("right click keeps the row")
        << "click 1, right-click 3, middle-click 4" << QList<int>{1};

    QTest::newRow("с") << "type с" << QList<int>{2};
    // The gap is 600 + 100 = 700 ms, so the second letter starts a new search, finds row 2 again
    // and raises again.
    QTest::newRow("с, pause, с") << "type с, wait 600, type с" << QList<int>{2, 2};
    QTest::newRow("су") << "type с, type у" << QList<int>{2, 5};
    QTest::newRow("с, 499 ms, у") << "type с, wait 399, type у" << QList<int>{2, 5};
    // At exactly 500 ms the typed text starts afresh. No day begins with "у", so nothing is raised
    // and row 2 stays selected.
    QTest::newRow("с, 500 ms, у") << "type с, wait 400, type у" << QList<int>{2};
    // Each matching letter raises, even though "в" and "вт" both lead to row 1.
    QTest::newRow("вт") << "type в, type т" << QList<int>{1, 1};
    QTest::newRow("ВТ") << "type В, type Т" << QList<int>{1, 1};
    // Row 6 also begins with "в", but the search starts at the top and not at the selected row.
    QTest::newRow("from the top") << "click 6, type в" << QList<int>{6, 1};
    QTest::newRow("no match") << "type ж" << QList<int>{};
    QTest::newRow("no match goes on") << "type в, type ж" << QList<int>{1};
    // The first Backspace leaves "в", which finds row 1; the second leaves an empty text, which
    // selects row 0.
    QTest::newRow("Backspace re-searches") << "type в, type т, bs, bs" << QList<int>{1, 1, 1, 0};
    QTest::newRow("Backspace, nothing typed") << "bs" << QList<int>{0};
    QTest::newRow("Backspace after a pause") << "type с, wait 600, bs" << QList<int>{2, 0};
    // The unmatched letter stays in the typed text: Backspace removes "ж" and leaves "с", giving
    // row 2. Had "ж" been dropped, the text would now be empty and give row 0.
    QTest::newRow("Backspace to a match") << "type с, type ж, bs" << QList<int>{2, 2};
}

void TstListBox::raisesOncePerAction() {
    QFETCH(QString, script);
    QFETCH(QList<int>, selectedAtRaise);
    DayList days;
    days.run(script);
    QCOMPARE(days.selectedAtRaise, selectedAtRaise);
    // The selection must not move after the last raise; with no raise at all, nothing may be
    // selected.
    if (!selectedAtRaise.isEmpty())
        QCOMPARE(days.list->itemIndex(), selectedAtRaise.back());
    else
        QCOMPARE(days.list->itemIndex(), -1);
}

void TstListBox::realDoubleClickRaisesOnce() {
    DayList days;
    QSignalSpy doubleClicks(days.list, &QAbstractItemView::doubleClicked);
    days.run("double-click 1");
    QCOMPARE(doubleClicks.count(), 1); // the sequence really was a double-click
    QCOMPARE(days.selectedAtRaise, QList<int>{1});
}

void TstListBox::modalBoxFromTheHandlerLeavesTheListAtRest() {
    DayList days;
    BoxCloser closer;
    // Runs after the recorder in DayList and blocks inside the signal until the box is closed, so
    // closer has to exist before the first raise.
    QObject::connect(days.list, &ui::TListBox::userClicked,
                     [&] { ui::ShowMessage(days.list->currentItem()->text()); });
    days.run("drag 0 2");
    days.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&days.window));
    // After the box a plain mouse move selects nothing, and the next click counts once.
    QTest::mouseMove(days.window.windowHandle(),
                     days.list->viewport()->mapTo(
                         &days.window, days.list->visualItemRect(days.list->item(3)).center()));
    // A list that still believed the button was down would have followed the pointer to row 3.
    QCOMPARE(days.list->itemIndex(), 2);
    days.run("click 1");
    QCOMPARE(closer.texts(), (QStringList{"Среда", "Вторник"}));
    QCOMPARE(days.selectedAtRaise, (QList<int>{2, 1}));
}

TEMA12_TEST_MAIN(TstListBox)
#include "tst_list_box.moc"
