// The lesson view: how it reads the trace's lines and which control each names, the bound on its
// lines, the outline on the main window as handlers run and lines are chosen, the clock's tick
// left out until asked for, copying and saving, its place beside the window, and the trace's
// error output left as the user's rules have it.

#include "environment_variable.h"
#include "test_main.h"
#include "trace_capture.h"
#include "window_fixture.h"

#include "ui/controls/ttimer.h"
#include "ui/lesson/beside_window.h"
#include "ui/lesson/control_outline.h"
#include "ui/lesson/lesson_session.h"
#include "ui/lesson/lesson_view.h"
#include "ui/lesson/save_lines.h"
#include "ui/runtime/event_trace.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

using ui::lesson::ControlOutline;
using ui::lesson::LessonLines;
using ui::lesson::LessonSession;

namespace {

// Fills in the text alone; the handler's span and the control keep their defaults, which is enough
// where only texts, rows or serials are looked at.
ui::lesson::TraceLine Line(const QString& text) {
    ui::lesson::TraceLine line;
    line.text = text;
    return line;
}

QStringList Texts(const LessonLines& lines) {
    return lines.allTexts();
}

// The lines without their milliseconds.
QStringList Unstamped(const LessonLines& lines) {
    // Anchored at the start, so it strips one stamp and needs text without leading blanks: "12 ms
    // | box closed" becomes "box closed". Times differ from run to run, so expected lines are
    // compared without them.
    static const QRegularExpression Stamp(QStringLiteral("^\\d+ ms \\| "));
    QStringList result;
    // Taken by value because remove() edits the string in place.
    for (QString text : lines.allTexts())
        result << text.remove(Stamp);
    return result;
}

// A control may sit inside a group box, where its geometry() is relative to that box. Mapping its
// corner to the window gives the coordinates that the outline, a child of the form, has too. The
// control must be a descendant of the window.
QRect InWindow(const QWidget* control, const QWidget* window) {
    return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

} // namespace

// Tests that drive the whole program window begin with start(). Those of the line reader, the line
// model, saving and placement work on these parts alone, and outlineChangesNoControl builds the
// window itself because it has to measure it before a session exists.
class TstLessonView : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void lines_data();
    void lines();
    void boundedLines();
    void onlyWhenAsked_data();
    void onlyWhenAsked();
    void errorOutputAsTheRulesSay_data();
    void errorOutputAsTheRulesSay();
    void handlersMarkTheirControl_data();
    void handlersMarkTheirControl();
    void chosenLineMarksItsControlAgain();
    void outlineChangesNoControl();
    void tickLeftOutUntilAsked();
    void followsTheEndUnlessScrolledBack();
    void copySelectedLines();
    void saveAll();
    void besideTheWindow_data();
    void besideTheWindow();
    void zoomKeys();

private:
    void start();
    // Looks a name up on the form the way the outline does, so that a test can name the expected
    // control as text in its data rows.
    QWidget* control(const QString& name) const {
        return ControlOutline::ControlOf(window_->form(), name);
    }

    // Message handlers go in the order opposite to the one they came in: the error output
    // before the session's tap, after it.
    std::optional<TraceCapture> output_;
    std::optional<WindowFixture> window_;
    std::unique_ptr<LessonSession> session_;
};

// QtTest runs this after each test and each data row, also when a check has ended the test early.
// The session goes before the form it was opened on, and the capture goes last, the reverse of the
// order in which they were set up.
void TstLessonView::cleanup() {
    session_.reset();
    window_.reset();
    output_.reset();
}

// The window with its lesson view open; the clock's own timer stopped, so that only the test's
// ticks come.
void TstLessonView::start() {
    // The session exists before the form is built, and is opened on it only when the window is on
    // the screen.
    session_ = std::make_unique<LessonSession>();
    window_.emplace();
    window_->form()->Timer1->SetEnabled(false);
    // One hour in milliseconds (3600 x 1000): the countdown's timer keeps its enabled state, yet
    // does not fire by itself during a test. Tests call tick() directly, which also works for the
    // stopped Timer1.
    window_->form()->Timer2->SetInterval(3'600'000);
    QVERIFY(window_->showActive());
    session_->open(*window_->form());
    QVERIFY(QTest::qWaitForWindowExposed(session_->view()));
}

// The expected text is the message without its leading padding. In a line with fields the handler
// is the second field and the control the first word of the third: "Timer2Timer | Timer2 tick"
// gives Timer2Timer and Timer2.
void TstLessonView::lines_data() {
    QTest::addColumn<QStringList>("before"); // lines read first
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("control");

    QTest::newRow("a tick") << QStringList()
                            << "  3678 ms | Timer2Timer | Timer2 tick | CountdownValue 0:04:59 → "
                               "0:04:58"
                            << "3678 ms | Timer2Timer | Timer2 tick | CountdownValue 0:04:59 → "
                               "0:04:58"
                            << "Timer2Timer"
                            << "Timer2";
    QTest::newRow("a click by key")
        << QStringList()
        << R"(    12 ms | ListBox1Click | ListBox1 click by key Down | read row "Среда")"
        << R"(12 ms | ListBox1Click | ListBox1 click by key Down | read row "Среда")"
        << "ListBox1Click"
        << "ListBox1";
    // The return line has "no change" where a control would stand, so the reader must remember
    // Button2 from the line that opened Button2Click.
    QTest::newRow("a return names the opening line's control")
        << QStringList{"    10 ms | Button2Click | Button2 click by mouse"}
        << "    11 ms | Button2Click returns | no change"
        << "11 ms | Button2Click returns | no change"
        << "Button2Click"
        << "Button2";
    // The quoted text holds the field separator itself; what stands around that bar must be taken
    // for neither a handler nor a control.
    QTest::newRow("a box names none")
        << QStringList() << R"(    10 ms | message box opens: "Неверно | Вторник")"
        << R"(10 ms | message box opens: "Неверно | Вторник")"
        << ""
        << "";
    QTest::newRow("box closed") << QStringList() << "    10 ms | box closed"
                                << "10 ms | box closed"
                                << ""
                                << "";
    // No handler field here, but the message starts with a control's name, and that one counts.
    QTest::newRow("a refusal")
        << QStringList()
        << R"(    10 ms | MaskEdit1 refuses "x": the bell rings, the field shows "__:__")"
        << R"(10 ms | MaskEdit1 refuses "x": the bell rings, the field shows "__:__")"
        << ""
        << "MaskEdit1";
    // Two controls are named. The one pressed, Button2, is the line's control, not MaskEdit1,
    // which merely keeps the focus.
    QTest::newRow("a dropped press")
        << QStringList() << "    10 ms | press on Button2 dropped: the focus stays in MaskEdit1"
        << "10 ms | press on Button2 dropped: the focus stays in MaskEdit1"
        << ""
        << "Button2";
    // A line without separators is kept whole, and its single word is not mistaken for a control.
    QTest::newRow("no fields") << QStringList() << "odd"
                               << "odd"
                               << ""
                               << "";
    QTest::newRow("empty") << QStringList() << ""
                           << ""
                           << ""
                           << "";
}

void TstLessonView::lines() {
    QFETCH(QStringList, before);
    QFETCH(QString, message);
    QFETCH(QString, text);
    QFETCH(QString, handler);
    QFETCH(QString, control);
    // A fresh reader for each row, since it carries what it has read from one line to the next.
    ui::lesson::TraceLineReader reader;
    for (const QString& line : before)
        reader.read(line, false);
    const ui::lesson::TraceLine line = reader.read(message, false);
    QCOMPARE(line.text, text);
    // A negative start means no handler. The span counts within line.text, not within the message:
    // for "  3678 ms | ..." an offset taken in the message would be two characters too far.
    QCOMPARE(line.handlerStart < 0 ? QString()
                                   : line.text.mid(line.handlerStart, line.handlerLength),
             handler);
    QCOMPARE(line.control, control);
}

void TstLessonView::boundedLines() {
    LessonLines lines;
    // Going 25 over the bound drops the 25 oldest lines: the first row then holds "25" and the
    // last one MaxLines + 24. Serials count from zero over all lines appended, so the first row's
    // serial is 25 as well.
    const int extra = 25;
    for (int i = 0; i < LessonLines::MaxLines + extra; ++i)
        lines.append(Line(QString::number(i)));
    QCOMPARE(lines.rowCount(), LessonLines::MaxLines);
    QCOMPARE(lines.index(0).data().toString(), QString::number(extra));
    QCOMPARE(lines.index(LessonLines::MaxLines - 1).data().toString(),
             QString::number(LessonLines::MaxLines + extra - 1));
    // Each line keeps its own serial, so that nothing cached of a dropped line is taken for its
    // successor in the same row.
    QCOMPARE(lines.index(0).data(LessonLines::SerialRole).toULongLong(),
             static_cast<quint64>(extra));
}

void TstLessonView::onlyWhenAsked_data() {
    QTest::addColumn<QByteArray>("value"); // null: unset
    QTest::addColumn<bool>("asked");
    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("1") << QByteArray("1") << true;
}

void TstLessonView::onlyWhenAsked() {
    QFETCH(QByteArray, value);
    QFETCH(bool, asked);
    // Set before IfAsked() is called and held until the test ends, because the variable decides
    // whether a session is made; when not asked for, the result is null.
    const EnvironmentVariable variable(LessonSession::Variable, value);
    const std::unique_ptr<LessonSession> session = LessonSession::IfAsked();
    QCOMPARE(session != nullptr, asked);
    // Without a session the trace stays off, as the user's rules have it.
    QCOMPARE(ui::lcEvents().isDebugEnabled(), asked);
}

// The rules decide about the error output alone: the lesson view must get the click's line in all
// three rows, even where a rule turns the trace off.
void TstLessonView::errorOutputAsTheRulesSay_data() {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("toErrorOutput");
    QTest::newRow("no rules") << QString() << false;
    QTest::newRow("trace on") << QStringLiteral("tema12.events=true") << true;
    QTest::newRow("trace off") << QStringLiteral("tema12.events=false") << false;
}

void TstLessonView::errorOutputAsTheRulesSay() {
    QFETCH(QString, rules);
    QFETCH(bool, toErrorOutput);
    // The capture must be in place before start() makes the session, or the order of message
    // handlers described at the members would be turned round.
    output_.emplace();
    // In force before the session is made, so that closing the view can be checked against these
    // rules.
    const TraceRules set(rules);
    start();
    QTest::mouseClick(window_->form()->Button3, Qt::LeftButton);
    QVERIFY(
        Unstamped(session_->lines()).contains("Button3Click | Button3 click by mouse | no change"));
    // Exactly one line when the rules ask for it: the session's own listening neither swallows the
    // message nor passes it on twice.
    QCOMPARE(output_->raw().filter(QStringLiteral("Button3Click")).size(), toErrorOutput ? 1 : 0);
    // Closed, the view leaves the trace as the rules have it.
    session_->view()->close();
    QCOMPARE(ui::lcEvents().isDebugEnabled(), toErrorOutput);
}

void TstLessonView::handlersMarkTheirControl_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("marked"); // empty: none

    QTest::newRow("Stop") << "Stop"
                          << "Button3";
    QTest::newRow("a check box") << "CheckBox2"
                                 << "CheckBox2";
    // A timer has no place on the window: its tick is shown on the label it writes.
    QTest::newRow("the countdown's tick") << "tick Timer2"
                                          << "Label4";
    QTest::newRow("the clock's tick, left out") << "tick Timer1"
                                                << "";
}

void TstLessonView::handlersMarkTheirControl() {
    QFETCH(QString, step);
    QFETCH(QString, marked);
    start();
    TForm1* form = window_->form();
    const QString before = form->Label4->text();
    // The last branch takes whatever is left as the clock's tick, so a new step in the data needs
    // a branch of its own, or it would silently test Timer1.
    if (step == QLatin1String("Stop"))
        QTest::mouseClick(form->Button3, Qt::LeftButton);
    else if (step == QLatin1String("CheckBox2"))
        QTest::mouseClick(form->CheckBox2, Qt::LeftButton);
    else if (step == QLatin1String("tick Timer2"))
        form->Timer2->tick();
    else
        form->Timer1->tick();
    ControlOutline* outline = session_->outline();
    // This also shows that building and opening the window left no control marked.
    if (marked.isEmpty()) {
        QVERIFY(!outline->marked());
        return;
    }
    QWidget* expected = control(marked);
    QVERIFY(expected);
    QCOMPARE(outline->marked(), expected);
    if (step == QLatin1String("tick Timer2")) // the label is the one the tick writes
        QVERIFY(form->Label4->text() != before);
    // Around the control, above it, on the window.
    QCOMPARE(outline->parentWidget(), form);
    QVERIFY(outline->geometry().contains(InWindow(expected, form)));
    // Qt draws later siblings over earlier ones, so being the form's last child means lying above
    // all its other child widgets.
    QCOMPARE(form->children().last(), outline);
    // For about a second.
    QTRY_VERIFY_WITH_TIMEOUT(!outline->isVisible(), ControlOutline::ShownMs * 3);
}

void TstLessonView::chosenLineMarksItsControlAgain() {
    start();
    TForm1* form = window_->form();
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // Moves the outline to Label4, so that finding it on Button3 later can only come from choosing
    // the line.
    form->Timer2->tick();
    ControlOutline* outline = session_->outline();
    QCOMPARE(outline->marked(), form->Label4);
    const QStringList lines = Unstamped(session_->lines());
    // indexOf() compares whole lines, and gives -1 when there is none; that is checked before the
    // number is used as a row.
    const int stop =
        static_cast<int>(lines.indexOf("Button3Click | Button3 click by mouse | no change"));
    QVERIFY(stop >= 0);
    QListView* list = session_->view()->list();
    list->setFocus();
    list->setCurrentIndex(session_->lines().index(stop));
    QCOMPARE(outline->marked(), form->Button3);
    // A click on the line already chosen outlines it again.
    outline->hide();
    // The row is already current, so the click changes no current index and must be noticed as a
    // click. It is sent to the viewport, the widget that receives an item view's mouse events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->currentIndex()).center());
    QCOMPARE(outline->marked(), form->Button3);
}

// The outline is one more child widget of the form. The test takes the accessible child count and
// the focus chain before the session exists, then again with an outline shown, and expects both
// unchanged.
void TstLessonView::outlineChangesNoControl() {
    window_.emplace();
    QVERIFY(window_->show());
    TForm1* form = window_->form();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form);
    const int children = accessible->childCount();
    QList<QWidget*> focusChain;
    // The focus chain is a ring, so the walk ends when it comes back to the form.
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        focusChain << w;
    session_ = std::make_unique<LessonSession>();
    session_->open(*form);
    QVERIFY(session_->outline()->mark(QStringLiteral("Button2")));
    QCOMPARE(accessible->childCount(), children);
    QList<QWidget*> chainWithOutline;
    for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        // Qt links child widgets into the chain even when they take no focus. Newcomers of that
        // kind are skipped; a newcomer that takes focus, or an old widget lost or moved, still
        // makes the lists differ.
        if (w->focusPolicy() != Qt::NoFocus || focusChain.contains(w))
            chainWithOutline << w;
    }
    QCOMPARE(chainWithOutline, focusChain);
    // Clicks go through the outline to the control beneath it.
    QVERIFY(session_->outline()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A hidden control is not outlined.
    form->GroupBox2->hide();
    QVERIFY(!session_->outline()->mark(QStringLiteral("Button2")));
}

void TstLessonView::tickLeftOutUntilAsked() {
    start();
    TForm1* form = window_->form();
    form->Timer1->tick();
    QVERIFY(Unstamped(session_->lines()).filter(QStringLiteral("Timer1Timer")).isEmpty());
    session_->view()->tickBox()->setChecked(true);
    form->Timer1->tick();
    // One line, not two: ticking the box does not bring back the tick that came while it was
    // clear.
    QCOMPARE(Unstamped(session_->lines()).filter(QStringLiteral("Timer1Timer")).size(), 1);
    QCOMPARE(session_->outline()->marked(), form->Label2);
    session_->view()->tickBox()->setChecked(false);
    form->Timer1->tick();
    // Still one: clearing the box keeps the line already listed and leaves out the new tick.
    QCOMPARE(Unstamped(session_->lines()).filter(QStringLiteral("Timer1Timer")).size(), 1);
}

void TstLessonView::followsTheEndUnlessScrolledBack() {
    start();
    QListView* list = session_->view()->list();
    list->setFocus();
    // Enough lines to overflow the list, without which there would be nothing to scroll. The
    // scroll bar's range may be updated later, hence the waiting checks that follow.
    for (int i = 0; i < 60; ++i)
        window_->form()->Timer2->tick();
    QScrollBar* scroll = list->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    QTRY_COMPARE(scroll->value(), scroll->maximum());
    // The current line moves on with the end, for a screen reader to say each new one.
    QCOMPARE(list->currentIndex().row(), session_->lines().rowCount() - 1);
    // Both the scroll position and the current line go back to the start, as for a reader looking
    // at old lines.
    scroll->setValue(0);
    list->setCurrentIndex(session_->lines().index(0));
    for (int i = 0; i < 5; ++i)
        window_->form()->Timer2->tick();
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
    // delayed scroll the time to show itself.
    QTest::qWait(50);
    QCOMPARE(scroll->value(), 0);
    QCOMPARE(list->currentIndex().row(), 0);
}

void TstLessonView::copySelectedLines() {
    start();
    TForm1* form = window_->form();
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    form->Timer2->tick();
    QListView* list = session_->view()->list();
    const int rows = session_->lines().rowCount();
    QVERIFY(rows >= 2);
    list->setFocus();
    // Selected last row first, while the copied text must come in the order of the rows. Select
    // without Clear adds the second row to the first.
    list->selectionModel()->select(session_->lines().index(rows - 1), QItemSelectionModel::Select);
    list->selectionModel()->select(session_->lines().index(rows - 2), QItemSelectionModel::Select);
    // Emptied so that text left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(list, QKeySequence::Copy);
    const QStringList texts = Texts(session_->lines());
    // Stamps are copied too, and the last line also ends with a line break.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             texts[rows - 2] + QLatin1Char('\n') + texts[rows - 1] + QLatin1Char('\n'));
}

void TstLessonView::saveAll() {
    LessonLines lines;
    lines.append(Line(QStringLiteral("1 ms | FormCreate | Form1 create | TodayYear 0 → 2014")));
    lines.append(Line(QStringLiteral("2 ms | Button3Click | Button3 click by mouse | no change")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("события.txt"));
    // SaveLines() returns nothing on success and the reason on failure, so "not" here means saved.
    // The name and the arrow in the text are outside ASCII on purpose of the check: both must
    // survive.
    QVERIFY(!ui::lesson::SaveLines(path, lines.allTexts()));
    QFile file(path);
    // Opened without the Text flag, so the bytes are compared as they are: UTF-8, each line ended
    // by a single "\n".
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), lines.allTexts().join('\n') + '\n');
    // A place that cannot be written is said, and loses nothing.
    const std::optional<QString> failure = ui::lesson::SaveLines(
        dir.filePath(QStringLiteral("no/such/folder/x.txt")), lines.allTexts());
    QVERIFY(failure);
    QVERIFY(!failure->isEmpty());
    QCOMPARE(lines.rowCount(), 2);
}

// For "right", the main frame ends at 399 + 482 = 881, leaving 399 pixels on either side; the tie
// goes to the right. The view starts at 881 + 1 = 882, below a title of 20 at 260 + 20 = 280, and
// gets 399 - 2 = 397 across: less than the 500 asked, more than the 300 needed.
void TstLessonView::besideTheWindow_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("expected"); // null: the window manager places it

    // A frame of (1, 20, 1, 4) around a view that asks for 500 x 480 and needs 300 across.
    // 1280 wide, the main window centred: the right side has the room.
    QTest::newRow("right") << QRect(0, 0, 1280, 1024) << QRect(399, 260, 482, 504)
                           << QRect(882, 280, 397, 480);
    // 700 pixels on the left against 98 on the right. The view gets its full 500 and ends against
    // the main frame: 700 - 1 - 500 = 199.
    QTest::newRow("left has more")
        << QRect(0, 0, 1280, 1024) << QRect(700, 260, 482, 504) << QRect(199, 280, 500, 480);
    // 271 pixels on either side leave 269 inside the frame, short of the 300 needed.
    QTest::newRow("no room") << QRect(0, 0, 1024, 768) << QRect(271, 132, 482, 504) << QRect();
    // Level with the main window, the view would start at 220 and its frame end at 220 + 480 + 4 =
    // 704, beyond 600. It is moved up to 600 - 4 - 480 = 116.
    QTest::newRow("kept on the desktop")
        << QRect(0, 0, 1280, 600) << QRect(0, 200, 482, 504) << QRect(483, 116, 500, 480);
}

void TstLessonView::besideTheWindow() {
    QFETCH(QRect, desktop);
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, expected);
    const QMargins frame(1, 20, 1, 4);
    const std::optional<QRect> beside =
        ui::lesson::BesideWindow(desktop, mainFrame, frame, QSize(500, 480), 300);
    QCOMPARE(beside.value_or(QRect()), expected);
    if (beside) {
        // The result is the view without its frame; with the frame added it may touch the main
        // window and the desktop's edge, but not cross them. For "right" it spans 881 to 1280.
        const QRect outer = beside->marginsAdded(frame);
        QVERIFY(desktop.contains(outer));
        QVERIFY(!outer.intersects(mainFrame));
    }
}

void TstLessonView::zoomKeys() {
    start();
    ui::lesson::LessonView* view = session_->view();
    const int opening = view->list()->font().pointSize();
    QCOMPARE(opening, ui::lesson::LessonView::OpeningPointSize);
    view->list()->setFocus();
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_Equal));
    QVERIFY(view->list()->font().pointSize() > opening);
    // Back to the opening size first, so that the one step out that follows has to end below it
    // and not merely undo the step in.
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_0));
    QTest::keySequence(view, QKeySequence::ZoomOut);
    QVERIFY(view->list()->font().pointSize() < opening);
    // Far more steps than a font size has to give: the size must stop at its lower bound.
    for (int i = 0; i < 100; ++i)
        view->zoom(-1);
    QCOMPARE(view->list()->font().pointSize(), ui::lesson::LessonView::SmallestPointSize);
}

TEMA12_TEST_MAIN(TstLessonView)
#include "tst_lesson_view.moc"
