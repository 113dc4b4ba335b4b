// The main window as a whole: its description, its state at start, the keyboard order, the
// start-up steps, the two questions and the error report, driven through the real widgets.

#include "environment_variable.h"
#include "paint_recorder.h"
#include "test_main.h"
#include "window_fixture.h"

#include "core/locale_settings.h"
#include "core/unit1_state.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"
#include "ui/runtime/app_title.h"
#include "ui/system_locale.h"
#include "ui/tform1.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <optional>

// Drives the main window by synthesized clicks and keys or by calling a timer's tick() directly,
// then reads the widgets and the core values back. QtTest runs init() and cleanup() around every
// test and every data row, so each starts from a newly built window. Tests that need focus or
// visible widgets call showForm() first; the others read the window unopened. The time comes from
// the fixture's clock, which a test may set or make fail, and message boxes are collected by
// closer(), so a test clears it before the step whose boxes it counts.
class TstTform1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlGeometry_data();
    void controlGeometry();
    void itemsAndTexts();
    void stateAtStart();
    void tabCycle();
    void formCreateFillsYearAndNames();
    void systemLocaleReachesTheCalendarAndTheField();
    void dayQuestion_data();
    void dayQuestion();
    void monthQuestion_data();
    void monthQuestion();
    void errorInHandlerIsReported();
    void errorInFormCreateIsReportedBeforeTheWindowOpens();
    void closingEndsTheLoop();
    void aTickRepaintsOnlyItsLabel_data();
    void aTickRepaintsOnlyItsLabel();

private:
    void showForm();
    QWidget* focused() const { return form()->focusWidget(); }

    // Optional so that the window can be built and torn down per test. form() and closer()
    // dereference it unchecked, which holds only between init() and cleanup().
    std::optional<WindowFixture> window_;
    // Asks the fixture afresh on each call, because a test may destroy the window and build
    // another; a pointer kept across that would dangle.
    TForm1* form() const { return window_->form(); }
    BoxCloser& closer() { return window_->closer(); }
};

void TstTform1::init() {
    window_.emplace();
}

void TstTform1::cleanup() {
    window_.reset();
}

void TstTform1::showForm() {
    QVERIFY(window_->showActive());
}

void TstTform1::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    // The control's object name serves both as the row's tag and as the key the test looks it up
    // by.
    const auto row = [](const char* name, const char* parent, QRect r) {
        QTest::newRow(name) << name << parent << r;
    };
    // The numbers are x, y, width and height, with x and y counted from the parent. CheckBox1 at
    // 24, 23 inside GroupBox1 at 8, 8 therefore stands at 32, 31 in the window.
    row("GroupBox1", "TForm1", {8, 8, 217, 217});
    row("CheckBox1", "GroupBox1", {24, 23, 108, 25});
    row("CheckBox2", "GroupBox1", {24, 56, 185, 17});
    row("CheckBox3", "GroupBox1", {24, 88, 97, 17});
    row("RadioGroup1", "GroupBox1", {16, 112, 185, 96});
    row("Button1", "TForm1", {312, 426, 75, 25});
    row("GroupBox2", "TForm1", {230, 9, 242, 105});
    row("MaskEdit1", "GroupBox2", {14, 32, 51, 21});
    row("Button2", "GroupBox2", {69, 72, 41, 25});
    row("Button3", "GroupBox2", {144, 72, 46, 25});
    row("GroupBox3", "TForm1", {231, 120, 242, 281});
    row("Edit1", "GroupBox3", {32, 68, 73, 37});
    row("MonthCalendar1", "GroupBox3", {18, 111, 191, 154});
    row("UpDown1", "GroupBox3", {105, 68, 16, 37});
    row("GroupBox4", "TForm1", {8, 231, 217, 234});
    row("ListBox1", "GroupBox4", {16, 43, 169, 118});
    row("ComboBox1", "GroupBox4", {16, 197, 145, 21});
    // Labels size themselves to their text: only the top-left corner is fixed.
    row("Label1", "GroupBox2", {3, 13, 0, 0});
    row("Label4", "GroupBox2", {116, 35, 0, 0});
    // The one label row with a width: this label wraps at 222 pixels, and its height follows from
    // the font. Zeros in the label rows are never compared.
    row("Label3", "GroupBox3", {3, 26, 222, 0});
    row("Label2", "GroupBox3", {146, 83, 0, 0});
    row("Label5", "GroupBox4", {16, 24, 0, 0});
    row("Label6", "GroupBox4", {16, 178, 0, 0});
}

void TstTform1::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    // The search goes through the whole tree below the form, so finding the control does not prove
    // where it sits; the parent is compared separately.
    auto* control = form()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->wordWrap()) {
            QCOMPARE(label->width(), geometry.width());
            QCOMPARE(label->height(), label->heightForWidth(geometry.width()));
            // A label that fits on one line would also pass the two checks above, so this one
            // demands more than a single line's height.
            QVERIFY2(label->height() > label->fontMetrics().height(), "wraps onto two lines");
        } else {
            // The expected size is computed from the label's own text and font, which keeps the
            // row independent of the fonts installed.
            QCOMPARE(label->size(), label->sizeHint());
        }
    } else {
        QCOMPARE(control->size(), geometry.size());
    }
}

void TstTform1::itemsAndTexts() {
    QCOMPARE(form()->windowTitle(),
             QStringLiteral("Тема 12. Окна диалога и управляющие элементы."));
    QCOMPARE(form()->size(), QSize(480, 480));
    QCOMPARE(ui::ApplicationTitle(), QStringLiteral("tst_tform1"));

    const QStringList days = {"Понедельник", "Вторник", "Среда",      "Четверг",
                              "Пятница",     "Суббота", "Воскресенье"};
    QStringList listed;
    for (int i = 0; i < form()->ListBox1->count(); ++i)
        listed << form()->ListBox1->item(i)->text();
    // Comparing whole lists checks number, order and spelling at once. The order matters to
    // dayQuestion(), which picks days by row: row 1 is the second entry, Вторник.
    QCOMPARE(listed, days);

    const QStringList months = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    QStringList dropped;
    for (int i = 0; i < form()->ComboBox1->count(); ++i)
        dropped << form()->ComboBox1->itemText(i);
    QCOMPARE(dropped, months);

    QCOMPARE(form()->RadioGroup1->items(), QStringList({"Желтый", "Серый", "Голубой"}));
    // The three buttons are stacked without gaps, with tops at 14, 40 and 66. The last ends at 92,
    // inside the group's height of 96.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(form()->RadioGroup1->button(i)->geometry(), QRect(8, 14 + 26 * i, 175, 26));

    const QList<QPair<QWidget*, QString>> captions = {
        {form()->GroupBox1, "Группа переключателей (GroupBox)"},
        {form()->GroupBox2, "Таймер"},
        {form()->GroupBox3, "Календарь и часы"},
        {form()->GroupBox4, "Списки (ListBox, ComboBox)"},
        {form()->RadioGroup1, "Цвет формы"},
        {form()->CheckBox1, "Таймер"},
        {form()->CheckBox2, "Календарь и часы"},
        {form()->CheckBox3, "Списки"},
        {form()->Button1, "Exit"},
        {form()->Button2, "Go"},
        {form()->Button3, "Stop"},
        {form()->Label1, "Редактор с шаблоном (MaskEdit), Время::"},
        {form()->Label3, "Кнопки для увеличения/уменьшения числа (UpDown):"},
        {form()->Label5, "Какой сегодня день?"},
        {form()->Label6, "Какой сегодня месяц?"},
    };
    for (const auto& [control, caption] : captions) {
        // Stays empty for a widget of none of the three kinds below, and since no expected caption
        // is empty, such an entry fails instead of passing unnoticed.
        QString shown;
        if (auto* box = qobject_cast<QGroupBox*>(control))
            shown = box->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        QCOMPARE(shown, caption);
    }

    const QList<QPair<QWidget*, int>> ownFonts = {{form()->CheckBox1, 16}, {form()->CheckBox2, 16},
                                                  {form()->CheckBox3, 16}, {form()->ListBox1, 19},
                                                  {form()->Edit1, 24},     {form()->Button1, 11},
                                                  {form()->Label1, 11},    {form()->MaskEdit1, 11}};
    for (const auto& [control, pixels] : ownFonts) {
        QCOMPARE(control->font().pixelSize(), pixels);
        // In this list 11 pixels goes with a regular weight and the larger sizes 16, 19 and 24 go
        // with bold, so one comparison covers both cases.
        QCOMPARE(control->font().bold(), pixels != 11);
    }
}

void TstTform1::stateAtStart() {
    showForm();
    for (QCheckBox* box : {form()->CheckBox1, form()->CheckBox2, form()->CheckBox3})
        QVERIFY(box->isChecked());
    for (QGroupBox* group :
         {form()->GroupBox1, form()->GroupBox2, form()->GroupBox3, form()->GroupBox4})
        QVERIFY(group->isVisible());
    // Indexes count from zero, so 1 is the second item, Серый, and the form's colour below is the
    // one that belongs to this choice.
    QCOMPARE(form()->RadioGroup1->itemIndex(), 1);
    QVERIFY(form()->RadioGroup1->button(1)->isChecked());
    QCOMPARE(form()->Color(), ui::clBtnFace);
    QCOMPARE(focused(), form()->CheckBox1);
    QCOMPARE(form()->Label2->text(), QStringLiteral("Time"));
    QCOMPARE(form()->Label4->text(), QStringLiteral("Timer"));
    // Read from the system rather than written as a colon, so that the test passes under any
    // locale. The empty field is two blanks, the separator and two blanks.
    const QString separator = ui::FromUtf8(ui::ReadSystemLocaleSettings().timeSeparator);
    QCOMPARE(form()->MaskEdit1->fieldText(), "  " + separator + "  ");
    QCOMPARE(form()->ListBox1->currentRow(), -1);
    QVERIFY(form()->ListBox1->selectedItems().isEmpty());
    QCOMPARE(form()->ComboBox1->text(), QStringLiteral("Январь"));
    // The box shows a month's name though no item is chosen: the text and the index are separate
    // states and both are checked.
    QCOMPARE(form()->ComboBox1->currentIndex(), -1);
    QVERIFY(form()->Timer1->Enabled());
    QCOMPARE(form()->Timer1->Interval(), 1000);
    // Timer2 drives the countdown in Label4 and starts switched off, unlike Timer1, which drives
    // the clock in Label2.
    QVERIFY(!form()->Timer2->Enabled());
    QCOMPARE(form()->Timer2->Interval(), 1000);
    QVERIFY2(closer().boxes().isEmpty(), "no message box at start-up");
    QCOMPARE(core::CountdownValue, 0.0);
    QCOMPARE(core::ChosenDate, 0.0);
    form()->ComboBox1->showPopup(); // the drop-down, a window of its own, shows the box's font
    QCOMPARE(form()->ComboBox1->view()->font(), form()->ComboBox1->font());
    form()->ComboBox1->hidePopup();
}

void TstTform1::tabCycle() {
    showForm();
    // The radio group is a single stop, at its checked button, and neither the calendar nor the
    // up-down buttons appear. CheckBox1 stands at both ends so that the step from the last control
    // back to the first is tested too.
    const QList<QWidget*> cycle = {
        form()->CheckBox1, form()->CheckBox2, form()->CheckBox3, form()->RadioGroup1->button(1),
        form()->Button1,   form()->MaskEdit1, form()->Button2,   form()->Button3,
        form()->Edit1,     form()->ListBox1,  form()->ComboBox1, form()->CheckBox1};
    // Starts at 1 because CheckBox1 already has the focus when the window opens; twelve entries
    // make eleven key presses.
    for (qsizetype i = 1; i < cycle.size(); ++i) {
        // The focused widget is looked up for every press, since the key has to go to where the
        // previous one moved the focus.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), cycle[i]);
    }
    // The focus now rests on the last entry, so going back begins with the one before it: index
    // 10, ComboBox1, down to index 0.
    for (qsizetype i = cycle.size() - 2; i >= 0; --i) {
        QTest::keyClick(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), cycle[i]);
    }
}

// The window is never shown here: these values must be in place as soon as it is built. The
// expected date, Tuesday 28 January 2014, is that of the fixture's clock and not of the machine.
void TstTform1::formCreateFillsYearAndNames() {
    QCOMPARE(form()->Edit1->text(), QStringLiteral("2014"));
    QCOMPARE(core::TodayYear, 2014);
    QCOMPARE(core::TodayMonth, 1);
    QCOMPARE(core::TodayDay, 28);
    QCOMPARE(core::DayName, std::string("Вторник"));
    QCOMPARE(core::MonthName, std::string("Январь"));
    QCOMPARE(form()->MonthCalendar1->selectedDate(), QDate(2014, 1, 28));
    QCOMPARE(form()->MonthCalendar1->yearShown(), 2014);
    QCOMPARE(form()->MonthCalendar1->monthShown(), 1);
}

// The system's locale reaches the controls that show it, at start and whenever the application
// is told it changed: the calendar takes it as its own, the field its time separator.
void TstTform1::systemLocaleReachesTheCalendarAndTheField() {
    // sendEvent() delivers before it returns, so the controls can be checked at once and the event
    // may live on the stack.
    const auto announceChange = [] {
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
    };
    QCOMPARE(form()->MonthCalendar1->locale(), ui::TimeLocaleFromEnvironment());
    // Each change reads the locale settings anew.
    {
        // LC_ALL takes precedence over the other locale variables, so whatever the machine has set
        // cannot interfere. The object lives only in this block, and the announcement after the
        // block comes once it is gone.
        EnvironmentVariable all("LC_ALL", "fi_FI.UTF-8");
        announceChange();
        QCOMPARE(form()->MonthCalendar1->locale().name(), QStringLiteral("fi_FI"));
        QCOMPARE(form()->MonthCalendar1->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(form()->MaskEdit1->fieldText(), QStringLiteral("  .  "));
        // The two locales differ both in the first day of the week and in the separator, so a
        // control that kept its old value would fail.
        all.set("en_US.UTF-8");
        announceChange();
        QCOMPARE(form()->MonthCalendar1->locale().name(), QStringLiteral("en_US"));
        QCOMPARE(form()->MonthCalendar1->firstDayOfWeek(), Qt::Sunday);
        QCOMPARE(form()->MaskEdit1->fieldText(), QStringLiteral("  :  "));
    }
    announceChange();
    QCOMPARE(form()->MonthCalendar1->locale(), ui::TimeLocaleFromEnvironment());
}

void TstTform1::dayQuestion_data() {
    // A small script of steps parted by commas: "click" with a row counted from zero, "type" with
    // letters, or the name of a key.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::newRow("click on the right day") << "click 1"
                                            << "Верно, сегодня - Вторник";
    QTest::newRow("click on a wrong day") << "click 2"
                                          << "Неверно, сегодня - Вторник";
    // The click on row 1 gets the answer for the right day; Down then moves to row 2, Среда, and
    // only the box of this last step is compared.
    QTest::newRow("arrow key down from the right day") << "click 1,Down"
                                                       << "Неверно, сегодня - Вторник";
    QTest::newRow("type-ahead") << "type вт"
                                << "Верно, сегодня - Вторник";
    QTest::newRow("backspace with nothing collected") << "Backspace"
                                                      << "Неверно, сегодня - Вторник";
}

void TstTform1::dayQuestion() {
    QFETCH(QString, action);
    QFETCH(QString, message);
    showForm();
    ui::TListBox* list = form()->ListBox1;
    list->setFocus();
    for (const QString& step : action.split(',')) {
        // Without this the wait at the end of the step would be satisfied by the box of the step
        // before.
        closer().clear();
        if (step.startsWith("click ")) {
            // Skips the six characters of "click " so that "click 2" yields row 2.
            const int row = step.mid(6).toInt();
            // The rectangle is in the viewport's coordinates, which is why the click goes to the
            // viewport and not to the list.
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        } else if (step == "Down") {
            QTest::keyClick(list, Qt::Key_Down);
        } else if (step == "Backspace") {
            QTest::keyClick(list, Qt::Key_Backspace);
        } else if (step.startsWith("type ")) {
            window_input::TypeLetters(list, step.mid(5));
        }
        QTRY_VERIFY(!closer().boxes().isEmpty());
    }
    // Typing two letters may ask more than once. The pause lets a late box arrive, so that last()
    // is the final answer.
    QTest::qWait(20);
    QCOMPARE(closer().texts().last(), message);
    QCOMPARE(closer().boxes().last().caption, ui::ApplicationTitle());
    QCOMPARE(closer().boxes().last().icon, ui::MessageDialog::Icon::None);
}

void TstTform1::monthQuestion_data() {
    QTest::addColumn<QString>("typed");
    // The complete list of boxes is compared, not just the last, so a question asked twice for one
    // letter fails.
    QTest::addColumn<QStringList>("messages");
    // Only one month begins with this letter, as with the one in the next row, so a single letter
    // settles the completion.
    QTest::newRow("one letter completes to the right month")
        << "Я" << QStringList{"Верно, сейчас - Январь"};
    QTest::newRow("a letter that completes to another month")
        << "Ф" << QStringList{"Неверно, сейчас - Январь"};
}

void TstTform1::monthQuestion() {
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    showForm();
    ui::TComboBox* box = form()->ComboBox1;
    box->setFocus();
    // The box opens with Январь in its field; with the text selected, the typed letter replaces it
    // instead of being added to it.
    box->lineEdit()->selectAll();
    window_input::TypeLetters(box, typed);
    QTRY_COMPARE(closer().texts(), messages);

    // Emptying the field, and each Backspace in the empty field, asks again.
    closer().clear();
    box->lineEdit()->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Waits for the first question to be asked before pressing again, so that the two presses
    // cannot run into one.
    QTRY_COMPARE(closer().texts().size(), 1);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTRY_COMPARE(closer().texts(),
                 QStringList({"Неверно, сейчас - Январь", "Неверно, сейчас - Январь"}));
    // Typed text must not be added to the list as a new item.
    QCOMPARE(box->count(), 12);
}

void TstTform1::errorInHandlerIsReported() {
    showForm();
    // From here on reading the clock fails with this text; the report shows it with a full stop
    // added.
    window_->clock().failWith("Clock stopped");
    form()->Timer1->tick();
    QTRY_COMPARE(closer().texts(), QStringList{"Clock stopped."});
    QCOMPARE(closer().boxes().first().icon, ui::MessageDialog::Icon::Stop);
    QCOMPARE(closer().boxes().first().caption, ui::ApplicationTitle());
    QVERIFY2(form()->Timer1->isTicking(), "the clock keeps running after a failed tick");
    // The failed tick left the label untouched, still with its text from the start.
    QCOMPARE(form()->Label2->text(), QStringLiteral("Time"));

    // With the clock readable again the same timer must fill the label, which shows that the
    // failure left nothing blocked.
    window_->clock().set(window_input::TuesdayMorning());
    form()->Timer1->tick();
    QCOMPARE(form()->Label2->text().isEmpty(), false);
    QVERIFY(form()->Label2->text() != QStringLiteral("Time"));
}

void TstTform1::errorInFormCreateIsReportedBeforeTheWindowOpens() {
    // init() has already built a window with a working clock. It has to go first, because the
    // start-up steps run while a window is being built and must meet the failing clock.
    window_->destroy();
    closer().clear();
    window_->clock().failWith("No clock");
    bool sawReport = false;
    bool visibleDuringReport = false;
    QTimer spy;
    // build() does not return while the report is open, so the look at the window's state has to
    // come from a timer running inside the report's own loop.
    connect(&spy, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() && Form1) {
            sawReport = true;
            visibleDuringReport = Form1->isVisible();
            closer().resume();
        }
    });
    // Keeps the report open until the spy has seen it; the spy's resume() then lets it be closed
    // and build() go on. Without the hold the box could be gone before the spy's first look.
    closer().hold();
    spy.start(1);
    window_->build();
    spy.stop();
    QCOMPARE(closer().texts(), QStringList{"No clock."});
    QVERIFY(sawReport);
    QVERIFY(!visibleDuringReport);
    // The remaining steps were skipped; the window is still built and opens.
    QCOMPARE(form()->Edit1->text(), QStringLiteral("2014"));
    // Zero shows that the date step did not run to its end, while the year in Edit1 is there
    // without it.
    QCOMPARE(core::TodayYear, 0);
    // The clock must work again before the window opens, or its running timer could raise further
    // reports.
    window_->clock().set(window_input::TuesdayMorning());
    showForm();
    QVERIFY(form()->isVisible());
}

void TstTform1::closingEndsTheLoop() {
    showForm();
    // Runs once exec() has started. Closing the window before that would leave a loop that nothing
    // ends.
    QTimer::singleShot(0, form(), [this] { form()->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form()->isVisible());
}

void TstTform1::aTickRepaintsOnlyItsLabel_data() {
    QTest::addColumn<bool>("countdown");
    QTest::newRow("clock") << false;
    QTest::newRow("countdown") << true;
}

void TstTform1::aTickRepaintsOnlyItsLabel() {
    QFETCH(bool, countdown);
    showForm();
    ui::TTimer* timer = countdown ? form()->Timer2 : form()->Timer1;
    ui::TLabel* label = countdown ? form()->Label4 : form()->Label2;
    QWidget* group = label->parentWidget();
    if (countdown)
        core::CountdownValue = 0.5; // 12:00:00
    window_->clock().set({2014, 1, 28, 9, 30, 10, 0});
    // A reference into the clock's reading: raising it moves the clock itself. From 10 it goes to
    // 15 in the test, so no minute is crossed.
    int& second = window_->clock().reading().second;
    timer->tick(); // the first text sets the label's size
    // Lets the repaints of opening and of the first tick pass before the recorder starts to watch.
    QTest::qWait(30);

    PaintRecorder paints;
    paints.watch(form());
    paints.watch(group);
    paints.watch(label);
    paints.watch(form()->MonthCalendar1); // it checks today at each clock tick
    // Where the label has stood: a narrower text gives the strip it leaves back to the group.
    QRegion labelPlaces = label->geometry();
    for (int i = 0; i < 5; ++i) {
        ++second;
        timer->tick();
        labelPlaces += label->geometry();
        // Gives each tick a paint of its own, as updates without a turn of the loop between them
        // would merge. Five waits come to 150 ms, well short of the timers' 1000 ms period, so the
        // five repaints expected below are those of the direct ticks.
        QTest::qWait(30);
    }
    QCOMPARE(paints.regions(label).size(), 5);
    QVERIFY2(paints.regions(form()->MonthCalendar1).isEmpty(), "the same day repaints nothing");
    for (const QRegion& repainted : paints.regions(group))
        QVERIFY2(labelPlaces.contains(repainted.boundingRect()),
                 "the group repaints only where the label stood");
    // The label's places are relative to its group. Shifted by the group's position they match the
    // window's regions: Label2 at 146, 83 in a group at 231, 120 stands at 377, 203.
    const QRegion inWindow = labelPlaces.translated(group->pos());
    for (const QRegion& repainted : paints.regions(form()))
        QVERIFY2(inWindow.contains(repainted.boundingRect()),
                 "the window repaints only where the label stood");
}

TEMA12_TEST_MAIN(TstTform1)
#include "tst_tform1.moc"
