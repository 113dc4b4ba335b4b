// The masked time field: typing into its cells, the bell once for each refused key, the text it
// yields, the check when it is left after an edit (by Tab, by a real click on another control, by
// Enter), Escape, pastes and the locale's time separator.

#include "box_closer.h"
#include "test_main.h"

#include "ui/controls/mask_edit.h"
#include "ui/runtime/bell.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const QString TimeMask = QStringLiteral("!90:00;1;_");
const QString ShownRefusal =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes.");

// Counts the keys that get past the field to its window.
class TestWindow : public QWidget {
public:
    int keysReachingWindow = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++keysReachingWindow;
        QWidget::keyPressEvent(event);
    }
};

// Types keys into a widget: characters as they are, {H} Home, {L} Left, {R} Right, {D} Delete,
// {B} Backspace, {X} Escape. afterEachKey, when given, runs after every key.
void Type(QWidget* widget, const QString& keys, const std::function<void()>& afterEachKey = {}) {
    static const QHash<QChar, Qt::Key> Named = {{u'H', Qt::Key_Home},      {u'L', Qt::Key_Left},
                                                {u'R', Qt::Key_Right},     {u'D', Qt::Key_Delete},
                                                {u'B', Qt::Key_Backspace}, {u'X', Qt::Key_Escape}};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'{' && i + 2 < keys.size() && keys[i + 2] == u'}') {
            QTest::keyClick(widget, Named.value(keys[i + 1]));
            i += 2;
        } else {
            QTest::keyClick(widget, keys[i].toLatin1());
        }
        if (afterEachKey)
            afterEachKey();
    }
}

// The display of a field text: every empty cell shows the blank "_".
QString Shown(QString fieldText) {
    return fieldText.replace(u' ', u'_');
}

enum class Leave { Tab, Backtab, ClickGo, ClickStop, ClickCheckBox };

} // namespace

Q_DECLARE_METATYPE(Leave)

class TstMaskEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void untouchedField();
    void typing_data();
    void typing();
    void refusedLeave_data();
    void refusedLeave();
    void leavingIsAllowed_data();
    void leavingIsAllowed();
    void escapeRestoresTheContentAtFocusIn();
    void enterChecksAndKeepsTheFocus_data();
    void enterChecksAndKeepsTheFocus();
    void errorBoxTakesARealClickOnOk();
    void paste_data();
    void paste();
    void separatorFollowsTheLocale();

private:
    void leave(Leave how);
    void clickOn(QWidget* control);
    void reactivate();
    static void settle() { QCoreApplication::processEvents(); }

    TestWindow* window_ = nullptr;
    ui::TMaskEdit* field_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* stop_ = nullptr;
    QCheckBox* check_ = nullptr;
    BoxCloser* closer_ = nullptr;
    int goClicks_ = 0;
    int stopClicks_ = 0;
    int beeps_ = 0;
};

void TstMaskEdit::initTestCase() {
    ui::SetBellSound([this] { ++beeps_; });
}

void TstMaskEdit::cleanupTestCase() {
    ui::SetBellSound({});
}

void TstMaskEdit::init() {
    window_ = new TestWindow;
    window_->resize(300, 100);
    field_ = new ui::TMaskEdit(window_);
    field_->setGeometry(10, 10, 60, 22);
    field_->setEditMask(TimeMask);
    field_->setMaxLength(5);
    go_ = new QPushButton(QStringLiteral("Go"), window_);
    go_->setGeometry(80, 10, 50, 25);
    stop_ = new QPushButton(QStringLiteral("Stop"), window_);
    stop_->setGeometry(140, 10, 50, 25);
    check_ = new QCheckBox(QStringLiteral("Check"), window_);
    check_->setGeometry(10, 50, 100, 20);
    goClicks_ = stopClicks_ = beeps_ = 0;
    connect(go_, &QPushButton::clicked, this, [this] { ++goClicks_; });
    connect(stop_, &QPushButton::clicked, this, [this] { ++stopClicks_; });
    closer_ = new BoxCloser;

    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    field_->setFocus();
    field_->setCursorPosition(0);
}

void TstMaskEdit::cleanup() {
    delete window_;
    delete closer_;
}

void TstMaskEdit::clickOn(QWidget* control) {
    // Through the window, as a real click comes, so that the press meets the focus veto.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                      control->mapTo(window_, control->rect().center()));
}

void TstMaskEdit::leave(Leave how) {
    switch (how) {
    case Leave::Tab:
        QTest::keyClick(field_, Qt::Key_Tab);
        break;
    case Leave::Backtab:
        QTest::keyClick(field_, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Leave::ClickGo:
        clickOn(go_);
        break;
    case Leave::ClickStop:
        clickOn(stop_);
        break;
    case Leave::ClickCheckBox:
        clickOn(check_);
        break;
    }
}

// Offscreen, the window is not activated again when a box closes.
void TstMaskEdit::reactivate() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void TstMaskEdit::untouchedField() {
    QCOMPARE(field_->displayText(), QStringLiteral("__:__"));
    QCOMPARE(field_->fieldText(), QStringLiteral("  :  "));
    QVERIFY(!field_->isEdited());
}

void TstMaskEdit::typing_data() {
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("edited");
    const auto row = [](const char* name, int cursor, const char* keys, const char* text, int beeps,
                        bool edited) {
        QTest::newRow(name) << cursor << QString::fromUtf8(keys) << QString::fromUtf8(text) << beeps
                            << edited;
    };
    row("four digits", 0, "0930", "09:30", 0, true);
    row("one letter", 0, "a", "  :  ", 1, false);
    row("cell 1 left empty", 1, "930", " 9:30", 0, true);
    row("separator from cell 1", 0, "9:30", "9 :30", 0, true);
    row("separator from cell 2", 1, ":30", "  :30", 0, true);
    // After the hours the cursor is already in cell 4, where the separator is refused.
    row("separator in the minutes", 0, "12:3:", "12:3 ", 2, true);
    row("letters refused", 0, "a1b2", "12:  ", 2, true);
    row("letters between digits", 0, "1a2b", "12:  ", 2, true);
    row("only refused keys", 0, "x_ +", "  :  ", 4, false);
    row("signs and a space", 0, "-+ .", "  :  ", 4, false);
    row("digits past the end", 0, "123456", "12:34", 2, true);
    row("a digit overwrites", 0, "1234{H}9", "92:34", 0, true);
    row("delete empties", 0, "1234{H}{D}{R}{R}{D}", " 2: 4", 0, true);
    row("backspace empties", 0, "1234{B}{B}", "12:  ", 0, true);
    row("backspace over the separator", 0, "123{B}{B}", "1 :  ", 0, true);
    row("delete on an empty cell", 0, "{D}{B}", "  :  ", 0, false);
}

// The bell rings once for each refused key, as it comes, and never for an accepted one.
void TstMaskEdit::typing() {
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, fieldText);
    QFETCH(int, beeps);
    QFETCH(bool, edited);

    field_->setCursorPosition(cursor);
    int before = beeps_;
    int mostRingsForOneKey = 0;
    Type(field_, keys, [&] {
        mostRingsForOneKey = std::max(mostRingsForOneKey, beeps_ - before);
        before = beeps_;
    });
    QVERIFY(mostRingsForOneKey <= 1);
    QCOMPARE(field_->fieldText(), fieldText);
    QCOMPARE(field_->displayText(), Shown(fieldText));
    QCOMPARE(beeps_, beeps);
    QCOMPARE(field_->isEdited(), edited);
    // Moving and deleting are no refusals.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete, Qt::Key_Backspace,
                              Qt::Key_End, Qt::Key_Left})
        QTest::keyClick(field_, key);
    QCOMPARE(beeps_, beeps);
}

void TstMaskEdit::refusedLeave_data() {
    QTest::addColumn<Leave>("how");
    QTest::newRow("Tab") << Leave::Tab;
    QTest::newRow("Backtab") << Leave::Backtab;
    QTest::newRow("click on Go") << Leave::ClickGo;
    QTest::newRow("click on Stop") << Leave::ClickStop;
    QTest::newRow("click on a check box") << Leave::ClickCheckBox;
}

void TstMaskEdit::refusedLeave() {
    QFETCH(Leave, how);
    Type(field_, QStringLiteral("1")); // only cell 1 filled
    leave(how);

    QCOMPARE(window_->focusWidget(), field_);
    QCOMPARE(field_->cursorPosition(), 1); // on cell 2, the first empty required cell
    QCOMPARE(beeps_, 1);
    QCOMPARE(goClicks_, 0);
    QCOMPARE(stopClicks_, 0);
    QVERIFY(!check_->isChecked());
    QTRY_COMPARE(closer_->texts(), QStringList{ShownRefusal});
    QCOMPARE(closer_->boxes().front().icon, ui::MessageDialog::Icon::Stop);
    QCOMPARE(field_->fieldText(), QStringLiteral("1 :  "));
    QVERIFY(field_->isEdited());

    // Not stuck: once the cells are completed from the cursor, the same move goes through.
    reactivate();
    Type(field_, QStringLiteral("234"));
    leave(how);
    QVERIFY(window_->focusWidget() != field_);
    QCOMPARE(goClicks_, how == Leave::ClickGo ? 1 : 0);
    QCOMPARE(stopClicks_, how == Leave::ClickStop ? 1 : 0);
    settle();
    QCOMPARE(closer_->boxes().size(), 1);
    QCOMPARE(beeps_, 1);
}

void TstMaskEdit::leavingIsAllowed_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("fieldText");
    QTest::newRow("untouched") << ""
                               << "  :  ";
    QTest::newRow("only refused keys") << "x"
                                       << "  :  ";
    QTest::newRow("delete on an empty cell") << "{D}"
                                             << "  :  ";
    QTest::newRow("Escape after an edit") << "1{X}"
                                          << "  :  ";
    QTest::newRow("cells completed") << "0930"
                                     << "09:30";
    QTest::newRow("only cell 1 empty") << "{R}930"
                                       << " 9:30";
}

void TstMaskEdit::leavingIsAllowed() {
    QFETCH(QString, keys);
    QFETCH(QString, fieldText);
    Type(field_, keys);
    clickOn(go_);
    QCOMPARE(goClicks_, 1);
    QCOMPARE(window_->focusWidget(), go_);
    QCOMPARE(field_->fieldText(), fieldText);
    settle();
    QVERIFY(closer_->boxes().isEmpty());
}

void TstMaskEdit::escapeRestoresTheContentAtFocusIn() {
    Type(field_, QStringLiteral("1234"));
    QTest::keyClick(field_, Qt::Key_Tab);
    QCOMPARE(window_->focusWidget(), go_);
    QTest::keyClick(go_, Qt::Key_Backtab, Qt::ShiftModifier); // the field receives the focus
    QCOMPARE(window_->focusWidget(), field_);

    Type(field_, QStringLiteral("{H}{R}{D}"));
    QCOMPARE(field_->fieldText(), QStringLiteral("1 :34"));
    QTest::keyClick(field_, Qt::Key_Tab);
    QTRY_COMPARE(closer_->texts(), QStringList{ShownRefusal});
    reactivate(); // the focus coming back to the field is not a new focus-in

    QTest::keyClick(field_, Qt::Key_Escape);
    QCOMPARE(field_->fieldText(), QStringLiteral("12:34"));
    QVERIFY(!field_->isEdited());
    clickOn(go_);
    QCOMPARE(goClicks_, 1);
    QCOMPARE(window_->focusWidget(), go_);
    QCOMPARE(closer_->boxes().size(), 1);
}

void TstMaskEdit::enterChecksAndKeepsTheFocus_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("reports");
    QTest::newRow("incomplete") << "1" << 1;
    QTest::newRow("complete") << "0930" << 0;
    QTest::newRow("untouched") << "" << 0;
}

void TstMaskEdit::enterChecksAndKeepsTheFocus() {
    QFETCH(QString, keys);
    QFETCH(int, reports);
    Type(field_, keys);
    QTest::keyClick(field_, Qt::Key_Return);
    QCOMPARE(window_->focusWidget(), field_);
    QCOMPARE(window_->keysReachingWindow, 0);
    QCOMPARE(beeps_, reports);
    settle();
    QCOMPARE(closer_->boxes().size(), reports);
    if (reports > 0) {
        QCOMPARE(closer_->texts().front(), ShownRefusal);
        QCOMPARE(field_->cursorPosition(), 1);
    }
}

void TstMaskEdit::errorBoxTakesARealClickOnOk() {
    // The box belongs to another window: a press on its OK is no focus move away from the field.
    closer_->hold();
    int realClicks = 0;
    bool stuck = false;
    QTimer clicker;
    connect(&clicker, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (realClicks > 0) { // still open: close it, so that the test fails instead of hanging
            stuck = true;
            box->accept();
            return;
        }
        ++realClicks;
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("OkButton"));
        QVERIFY(ok);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                          ok->mapTo(box, ok->rect().center()));
    });
    clicker.start(5);

    Type(field_, QStringLiteral("1"));
    QTest::keyClick(field_, Qt::Key_Tab);
    QTRY_COMPARE(realClicks, 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!stuck);
    closer_->resume();
}

void TstMaskEdit::paste_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("edited");
    const auto row = [](const char* name, const char* clipboard, int cursor, const char* text,
                        int beeps, bool edited) {
        QTest::newRow(name) << QString::fromUtf8(clipboard) << cursor << QString::fromUtf8(text)
                            << beeps << edited;
    };
    row("a whole time", "12:34", 0, "12:34", 0, true);
    row("one hour digit", "9:30", 0, "9 :30", 0, true);
    row("from cell 2, spaces trimmed", " 930\n", 1, " 9:30", 0, true);
    row("other characters left out", "1a2", 0, "12:  ", 1, true);
    row("nothing usable", "ab", 0, "  :  ", 1, false);
    row("digits not 0 to 9", "\u0661\u0662", 0, "  :  ", 1, false);
}

void TstMaskEdit::paste() {
    QFETCH(QString, clipboard);
    QFETCH(int, cursor);
    QFETCH(QString, fieldText);
    QFETCH(int, beeps);
    QFETCH(bool, edited);
    QGuiApplication::clipboard()->setText(clipboard);
    field_->setCursorPosition(cursor);
    QTest::keyClick(field_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field_->fieldText(), fieldText);
    QCOMPARE(field_->displayText(), Shown(fieldText));
    QCOMPARE(beeps_, beeps);
    QCOMPARE(field_->isEdited(), edited);
}

void TstMaskEdit::separatorFollowsTheLocale() {
    // Cell 4 emptied before the change: the digits stay in their cells.
    Type(field_, QStringLiteral("0930{L}{L}{D}"));
    QCOMPARE(field_->fieldText(), QStringLiteral("09: 0"));
    field_->setTimeSeparator(QStringLiteral("."));
    QCOMPARE(field_->displayText(), QStringLiteral("09._0"));
    QCOMPARE(field_->fieldText(), QStringLiteral("09. 0"));
    QCOMPARE(field_->cursorPosition(), 3);
    QVERIFY(field_->isEdited());

    // The new separator jumps from the hours; the old one is refused.
    Type(field_, QStringLiteral("{H}1.3:"));
    QCOMPARE(field_->fieldText(), QStringLiteral("19.30"));
    QCOMPARE(beeps_, 1);

    // Escape gives back the content at focus-in with the new separator.
    QTest::keyClick(field_, Qt::Key_Escape);
    QCOMPARE(field_->displayText(), QStringLiteral("__.__"));
    QCOMPARE(field_->fieldText(), QStringLiteral("  .  "));

    // Qt's mask syntax cannot show ";": the cell shows ":" but the text keeps the separator.
    field_->setTimeSeparator(QStringLiteral(";"));
    QCOMPARE(field_->displayText(), QStringLiteral("__:__"));
    QCOMPARE(field_->fieldText(), QStringLiteral("  ;  "));
}

TEMA12_TEST_MAIN(TstMaskEdit)
#include "tst_mask_edit.moc"
