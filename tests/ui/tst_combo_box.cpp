// The month box: which keys, pastes and picks raise its change event, how often, and the text
// the handler reads at each raise; inline completion; the quiet start and setText.

#include "test_main.h"
#include "window_input.h"

#include "ui/controls/combo_box.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <algorithm>

namespace {

const QStringList Months = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                            "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// The month box as the window holds it, entered with Tab from a field before it (so its whole
// text starts selected), with the text recorded at each raise.
class MonthBox {
public:
    MonthBox() {
        window.resize(240, 240);
        field->setGeometry(16, 150, 100, 25);
        box->setGeometry(16, 197, 145, 21);
        box->addItems(Months);
        box->setItemHeight(13);
        box->setText(QStringLiteral("Январь")); // after the items, as the window description does
        QObject::connect(box, &ui::TComboBox::changed, [this] { textAtRaise << box->text(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    QLineEdit* edit() const { return box->lineEdit(); }
    QAbstractItemView* list() const { return box->view(); }

    // Runs a script of steps separated by ", ": "type <letters>", "bs" (Backspace),
    // "key Down|Up|Home|Left|Return", "paste <text>" (Ctrl+V), "menu-paste <text>" (the
    // context menu's Paste), "cut" (Ctrl+X), "leave" (Tab to the next field), "wheel up|down",
    // "open" (F4), "list Down|Enter|Escape" (keys in the open list), "pick N" (a click on the
    // item in the open list).
    void run(const QString& script) {
        for (const QString& step : script.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            const qsizetype space = step.indexOf(u' ');
            const QString verb = step.left(space);
            const QString arg = space < 0 ? QString() : step.mid(space + 1);
            if (verb == u"type")
                typeText(arg);
            else if (verb == u"bs")
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (verb == u"key")
                QTest::keyClick(box, NamedKey(arg));
            else if (verb == u"paste")
                pasteWithKeys(arg);
            else if (verb == u"menu-paste")
                pasteFromMenu(arg);
            else if (verb == u"cut")
                QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
            else if (verb == u"leave")
                QTest::keyClick(box, Qt::Key_Tab);
            else if (verb == u"wheel")
                turnWheel(arg == u"down" ? -120 : 120);
            else if (verb == u"open")
                open();
            else if (verb == u"list")
                QTest::keyClick(list(), NamedKey(arg));
            else if (verb == u"pick")
                pick(arg.toInt());
            else
                QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
        }
    }

    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    ui::TComboBox* box = new ui::TComboBox(&window);
    QStringList textAtRaise;

private:
    static Qt::Key NamedKey(const QString& name) {
        static const QHash<QString, Qt::Key> keys = {
            {"Down", Qt::Key_Down},     {"Up", Qt::Key_Up},         {"Home", Qt::Key_Home},
            {"Left", Qt::Key_Left},     {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
            {"Escape", Qt::Key_Escape}, {"F4", Qt::Key_F4}};
        return keys.value(name, Qt::Key_unknown);
    }

    void typeText(const QString& letters) { window_input::TypeLetters(box, letters); }

    void pasteWithKeys(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    void pasteFromMenu(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        const QPoint at = edit()->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, edit()->mapToGlobal(at));
        QApplication::sendEvent(box, &request);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
            return action->text().startsWith(QStringLiteral("&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
    }

    void turnWheel(int delta) {
        const QPoint at = box->rect().center();
        QWheelEvent turn(at, box->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &turn);
    }

    void open() {
        QTest::keyClick(box, Qt::Key_F4);
        QTRY_VERIFY(list()->isVisible());
    }

    // The open list ignores a release that comes within a double-click interval of its
    // opening (the release of the click that opened it); the test shortens that interval.
    void pick(int row) {
        QApplication::setDoubleClickInterval(ShortDoubleClickMs);
        box->showPopup();
        QTRY_VERIFY(list()->isVisible());
        QTest::qWait(2 * ShortDoubleClickMs);
        const QPoint at = list()->visualRect(box->model()->index(row, 0)).center();
        QTest::mouseMove(list()->viewport(), at);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!list()->isVisible());
    }

    static constexpr int ShortDoubleClickMs = 20;
};

} // namespace

class TstComboBox : public QObject {
    Q_OBJECT

private slots:
    void startsQuietWithTheTextAndNoItem();
    void raisesOncePerUserChange_data();
    void raisesOncePerUserChange();
    void setTextRaisesNothingAndSelectsNoItem();
    void textSetBeforeTheItemsStays();
    void listRowsHaveTheItemHeight();
};

void TstComboBox::startsQuietWithTheTextAndNoItem() {
    MonthBox months;
    QVERIFY(months.textAtRaise.isEmpty());
    QCOMPARE(months.box->text(), QStringLiteral("Январь"));
    QCOMPARE(months.box->currentIndex(), -1);
    QCOMPARE(months.box->count(), 12);
    QCOMPARE(months.box->maxVisibleItems(), 8);
    QCOMPARE(months.box->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(!months.box->completer());
}

void TstComboBox::raisesOncePerUserChange_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("textAtRaise");
    QTest::addColumn<QString>("selected"); // the selected part of the field at the end

    // Completion: the typed letters keep their case, the rest of the item is selected.
    QTest::newRow("Я") << "type Я" << QStringList{"Январь"} << "нварь";
    QTest::newRow("я") << "type я" << QStringList{"январь"} << "нварь";
    QTest::newRow("м, а, й") << "type м, type а, type й" << QStringList{"март", "март", "май"}
                             << "";
    QTest::newRow("М, А, Й") << "type М, type А, type Й" << QStringList{"Март", "МАрт", "МАЙ"}
                             << "";
    QTest::newRow("no item") << "type м, type р" << QStringList{"март", "мр"} << "";
    QTest::newRow("not at the end")
        << "type а, key Home, type м" << QStringList{"апрель", "мапрель"} << "";

    // Deleting: every Backspace raises, in an empty field too.
    QTest::newRow("Backspace takes the completion")
        << "type я, bs" << QStringList{"январь", "я"} << "";
    QTest::newRow("Backspace in an empty field") << "bs, bs, bs" << QStringList{"", "", ""} << "";
    QTest::newRow("cut") << "cut" << QStringList{""} << "";

    // Pasting is no typing: no completion.
    QTest::newRow("Ctrl+V") << "paste ма" << QStringList{"ма"} << "";
    QTest::newRow("menu Paste") << "menu-paste Май" << QStringList{"Май"} << "";

    // Enter and leaving the field change nothing and raise nothing.
    QTest::newRow("Enter") << "type м, key Return" << QStringList{"март"} << "арт";
    QTest::newRow("Enter, no item") << "type ж, key Enter" << QStringList{"ж"} << "";
    QTest::newRow("leave") << "type м, type а, type й, leave" << QStringList{"март", "март", "май"}
                           << "";
    QTest::newRow("leave on an item")
        << "type М, type а, type й, leave" << QStringList{"Март", "Март", "Май"} << "";

    // Picking: arrows and the wheel in the closed box, keys and clicks in the open list.
    QTest::newRow("Down") << "key Down" << QStringList{"Февраль"} << "";
    QTest::newRow("Up at the first") << "key Up" << QStringList{} << "Январь";
    QTest::newRow("Down from a typed item")
        << "type а, key Down" << QStringList{"апрель", "Май"} << "";
    QTest::newRow("Up from a typed first item")
        << "type я, key Up" << QStringList{"январь"} << "нварь";
    QTest::newRow("Down at the last") << "type Д, key Down" << QStringList{"Декабрь"} << "екабрь";
    QTest::newRow("wheel") << "wheel down, wheel up" << QStringList{"Февраль", "Январь"} << "";
    QTest::newRow("wheel at the first") << "wheel up" << QStringList{} << "Январь";
    QTest::newRow("list keys") << "open, list Down, list Enter" << QStringList{"Февраль"} << "";
    QTest::newRow("list keys, same item")
        << "open, list Enter, open, list Enter" << QStringList{"Январь", "Январь"} << "";
    QTest::newRow("list from a typed item")
        << "type А, open, list Down, list Enter" << QStringList{"Апрель", "Май"} << "";
    QTest::newRow("list Escape") << "open, list Escape" << QStringList{} << "";
    QTest::newRow("click an item") << "pick 4" << QStringList{"Май"} << "";
    QTest::newRow("click the same item") << "pick 4, pick 4" << QStringList{"Май", "Май"} << "";
}

void TstComboBox::raisesOncePerUserChange() {
    QFETCH(QString, script);
    QFETCH(QStringList, textAtRaise);
    QFETCH(QString, selected);
    MonthBox months;
    months.run(script);
    QCOMPARE(months.textAtRaise, textAtRaise);
    if (!textAtRaise.isEmpty())
        QCOMPARE(months.box->text(), textAtRaise.back());
    if (QApplication::focusWidget() == months.box)
        QCOMPARE(months.edit()->selectedText(), selected);
    QCOMPARE(months.box->count(), 12); // nothing typed became an item
}

void TstComboBox::setTextRaisesNothingAndSelectsNoItem() {
    MonthBox months;
    months.run("key Down");
    QCOMPARE(months.box->currentIndex(), 1);
    months.box->setText(QStringLiteral("Март"));
    QCOMPARE(months.box->text(), QStringLiteral("Март"));
    QCOMPARE(months.box->currentIndex(), -1);
    QCOMPARE(months.textAtRaise, QStringList{"Февраль"});
}

void TstComboBox::textSetBeforeTheItemsStays() {
    ui::TComboBox box;
    QSignalSpy changes(&box, &ui::TComboBox::changed);
    box.setText(QStringLiteral("Январь"));
    box.addItem(QString()); // the window description adds empty items and names them later
    box.setItemText(0, QStringLiteral("Май"));
    box.addItems(Months.mid(1));
    QCOMPARE(box.text(), QStringLiteral("Январь"));
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(changes.count(), 0);
}

void TstComboBox::listRowsHaveTheItemHeight() {
    MonthBox months;
    months.run("open");
    QAbstractItemView* list = months.list();
    QCOMPARE(list->visualRect(months.box->model()->index(0, 0)).height(), 13);
    int rowsInView = 0;
    for (int row = 0; row < months.box->count(); ++row)
        rowsInView +=
            list->viewport()->rect().contains(list->visualRect(months.box->model()->index(row, 0)));
    QCOMPARE(rowsInView, 8);
    months.run("list Escape");
    QVERIFY(months.textAtRaise.isEmpty());
}

TEMA12_TEST_MAIN(TstComboBox)
#include "tst_combo_box.moc"
