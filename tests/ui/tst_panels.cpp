// The group of switches: the check boxes that hide and show the other groups, the window colour
// as it is really painted, and Exit.

#include "test_main.h"
#include "theme_samples.h"
#include "window_fixture.h"

#include "ui/controls/ttimer.h"
#include "ui/tform1.h"

#include <QRadioButton>
#include <QtTest>

#include <optional>

using window_input::ClickMark;

// Builds a new window for each test, works its check boxes, radio buttons and Exit by simulated
// mouse and keyboard, and checks visibility, Tab order, painted pixels and the end of the event
// loop. init fills window_ before every test function and data row, and cleanup empties it, so
// each test starts with the groups shown and radio item 1 selected. The functions ending in _data
// supply rows that the matching tests fetch by column name. Colour checks read pixels from a grab
// of the whole form, so points inside controls are first mapped to form coordinates.
class TstPanels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkBoxTogglesOnlyItsGroup_data();
    void checkBoxTogglesOnlyItsGroup();
    void hiddenGroupsLeaveTheTabCycle();
    void allGroupsHidden();
    void keyboardToggles();
    void colourAsPainted_data();
    void colourAsPainted();
    void hiddenGroupTakesTheColourToo();
    void reselectingTheSelectedItemChangesNothing();
    void exitEndsTheLoopWhileTheCountdownRuns();

private:
    // Holds a value only between init and cleanup. form() and closer() dereference it unchecked,
    // so they must not be called outside that span.
    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
    BoxCloser& closer() { return window_->closer(); }
};

void TstPanels::init() {
    window_.emplace();
    // The focus and key tests need an active window. A failure here makes Qt Test skip the test
    // function instead of running it on an unusable window.
    QVERIFY(window_->showActive());
}

void TstPanels::cleanup() {
    window_.reset();
}

void TstPanels::checkBoxTogglesOnlyItsGroup_data() {
    // An index into both lists of the test, boxes and groups, which must therefore stay in the
    // same order.
    QTest::addColumn<int>("box");
    QTest::newRow("Таймер") << 0;
    QTest::newRow("Календарь и часы") << 1;
    QTest::newRow("Списки") << 2;
}

void TstPanels::checkBoxTogglesOnlyItsGroup() {
    QFETCH(int, box);
    const QList<QCheckBox*> boxes = {form()->CheckBox1, form()->CheckBox2, form()->CheckBox3};
    const QList<QGroupBox*> groups = {form()->GroupBox2, form()->GroupBox3, form()->GroupBox4};
    const QString yearBefore = form()->Edit1->text();

    // The first click hides the group and the second shows it again, so the window ends as it
    // began.
    for (const bool shownAfter : {false, true}) {
        ClickMark(boxes[box]);
        for (int i = 0; i < 3; ++i) {
            // For box 1 on the first pass only groups[1] is expected hidden; groups[0] and
            // groups[2] are expected visible on both passes.
            const bool visible = i == box ? shownAfter : true;
            QCOMPARE(groups[i]->isVisible(), visible);
            QCOMPARE(boxes[i]->isChecked(), visible);
        }
        // Nothing else moves.
        QCOMPARE(groups[box]->geometry(),
                 QList<QRect>({{230, 9, 242, 105}, {231, 120, 242, 281}, {8, 231, 217, 234}})[box]);
    }
    QCOMPARE(form()->Edit1->text(), yearBefore);
}

void TstPanels::hiddenGroupsLeaveTheTabCycle() {
    ClickMark(form()->CheckBox1);
    ClickMark(form()->CheckBox3);
    // Fixes the starting point of the walk, whatever had the focus after the two clicks.
    form()->CheckBox1->setFocus();
    // The radio group is a single stop, at its selected button 1. The last entry is the starting
    // control, which proves that the cycle closes without entering a hidden group.
    const QList<QWidget*> cycle = {
        form()->CheckBox2, form()->CheckBox3, form()->RadioGroup1->button(1),
        form()->Button1,   form()->Edit1,     form()->CheckBox1};
    for (QWidget* next : cycle) {
        // The key goes to whatever has the focus now, so each step continues from the one before,
        // and the first wrong stop ends the test.
        QTest::keyClick(form()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form()->focusWidget(), next);
    }
    // Shown again, the controls come back in their places.
    ClickMark(form()->CheckBox1);
    ClickMark(form()->CheckBox3);
    form()->Button1->setFocus();
    // MaskEdit1, Button2 and Button3 must return between Button1 and Edit1, and ListBox1 and
    // ComboBox1 after Edit1, not at the end of the cycle.
    for (QWidget* next : QList<QWidget*>{form()->MaskEdit1, form()->Button2, form()->Button3,
                                         form()->Edit1, form()->ListBox1, form()->ComboBox1}) {
        QTest::keyClick(form()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form()->focusWidget(), next);
    }
}

void TstPanels::allGroupsHidden() {
    for (QCheckBox* box : {form()->CheckBox1, form()->CheckBox2, form()->CheckBox3})
        ClickMark(box);
    QList<QWidget*> visible;
    // Direct children only, otherwise the check boxes and radio buttons inside GroupBox1 would be
    // listed too. The comparison below also depends on the order of the children.
    for (QWidget* child : form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            visible << child;
    QCOMPARE(visible, QList<QWidget*>({form()->GroupBox1, form()->Button1}));
}

void TstPanels::keyboardToggles() {
    form()->CheckBox2->setFocus();
    QTest::keyClick(form()->CheckBox2, Qt::Key_Space);
    QVERIFY(!form()->GroupBox3->isVisible());
    QVERIFY(!form()->CheckBox2->isChecked());
    form()->RadioGroup1->button(1)->setFocus();
    // Up moves from button 1 to button 0 and selects it, so the colour must change by keyboard
    // just as it does by mouse.
    QTest::keyClick(form()->RadioGroup1->button(1), Qt::Key_Up);
    QCOMPARE(form()->RadioGroup1->itemIndex(), 0);
    QCOMPARE(form()->Color(), ui::clYellow);
}

void TstPanels::colourAsPainted_data() {
    // Item 1 has no row because it is selected at the start; the test clicks it at its end to go
    // back.
    QTest::addColumn<int>("item");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Желтый") << 0 << QColor(255, 255, 0);
    QTest::newRow("Голубой") << 2 << QColor(166, 202, 240);
}

void TstPanels::colourAsPainted() {
    QFETCH(int, item);
    QFETCH(QColor, colour);
    // Must be taken before the click: it is the reference for the controls that keep their colours
    // and for the final whole-picture comparison.
    const QImage before = form()->grab().toImage();

    ClickMark(form()->RadioGroup1->button(item));
    QCOMPARE(form()->RadioGroup1->itemIndex(), item);
    const QImage after = form()->grab().toImage();

    // These take the window's colour.
    const QList<QPair<QString, QPoint>> coloured = {
        {"window", QPoint(240, 470)},
        {"GroupBox1", SamplePoint(form()->GroupBox1)},
        {"GroupBox2 caption row", form()->GroupBox2->mapTo(form(), QPoint(200, 3))},
        {"GroupBox3", SamplePoint(form()->GroupBox3)},
        {"GroupBox4", SamplePoint(form()->GroupBox4)},
        {"CheckBox1", SamplePoint(form()->CheckBox1)},
        {"RadioGroup1", SamplePoint(form()->RadioGroup1)},
        {"RadioGroup1 button", SamplePoint(form()->RadioGroup1->button(2))},
        {"Label3", SamplePoint(form()->Label3)},
    };
    QStringList sampled; // printed, so that a run shows what each control kind was painted in
    for (const auto& [what, at] : coloured) {
        sampled << what + " " + PixelAt(after, at).name();
        QVERIFY2(PixelAt(after, at) == colour, qPrintable(what + ": " + PixelAt(after, at).name()));
    }

    // These keep their own colours.
    const QList<QPair<QString, QWidget*>> ownColours = {
        {"MaskEdit1", form()->MaskEdit1}, {"Edit1", form()->Edit1},
        {"ListBox1", form()->ListBox1},   {"ComboBox1", form()->ComboBox1},
        {"Button1", form()->Button1},     {"Button2", form()->Button2},
        {"UpDown1", form()->UpDown1},
    };
    for (const auto& [what, control] : ownColours) {
        // Buttons are shaded from top to bottom: compare a point inside them, left of the caption.
        const bool shaded = qobject_cast<QPushButton*>(control) || control == form()->UpDown1;
        // UpDown1 has a fixed point of its own; the others use 6 pixels from the left at half
        // height, so a control 24 pixels high is sampled at (6, 12).
        const QPoint inside = control->mapTo(
            form(), control == form()->UpDown1 ? QPoint(4, 6) : QPoint(6, control->height() / 2));
        // For flat controls the most frequent colour in the area is compared, so text drawn on the
        // background does not decide the result.
        const QColor now =
            shaded ? PixelAt(after, inside) : MostCommonColour(after, AreaOf(control));
        const QColor then =
            shaded ? PixelAt(before, inside) : MostCommonColour(before, AreaOf(control));
        sampled << what + " " + now.name();
        QVERIFY2(now == then, qPrintable(what));
    }
    // The calendar's navigation bar and its cells.
    sampled << "MonthCalendar1 cells " +
                   MostCommonColour(after, AreaOf(form()->MonthCalendar1)).name();
    QVERIFY(MostCommonColour(after, AreaOf(form()->MonthCalendar1)) ==
            MostCommonColour(before, AreaOf(form()->MonthCalendar1)));
    for (const QPoint in : {QPoint(95, 4), QPoint(186, 30)}) {
        const QPoint at = form()->MonthCalendar1->mapTo(form(), in);
        sampled << "MonthCalendar1 " + PixelAt(after, at).name();
        QVERIFY2(PixelAt(after, at) == PixelAt(before, at), "MonthCalendar1");
    }

    // Reached only when the samples above have passed, since a failed QVERIFY2 returns from the
    // function at once.
    qInfo("%s", qPrintable(sampled.join(", ")));

    // "Серый" gives back the picture at start.
    ClickMark(form()->RadioGroup1->button(1));
    QCOMPARE(form()->Color(), ui::clBtnFace);
    // Compares every pixel, so any spot left in the other colour fails.
    QCOMPARE(form()->grab().toImage(), before);
}

void TstPanels::hiddenGroupTakesTheColourToo() {
    // The order matters: the colour is changed while GroupBox4 is hidden, and the group is shown
    // only afterwards, so it must not come back in the old colour.
    ClickMark(form()->CheckBox3);
    ClickMark(form()->RadioGroup1->button(0));
    ClickMark(form()->CheckBox3);
    const QImage shown = form()->grab().toImage();
    QCOMPARE(PixelAt(shown, SamplePoint(form()->GroupBox4)), QColor(255, 255, 0));
    QCOMPARE(MostCommonColour(shown, AreaOf(form()->Label6)), QColor(255, 255, 0));
}

void TstPanels::reselectingTheSelectedItemChangesNothing() {
    // Connected before the first click, so the count covers all three: 0 for item 1, already
    // selected, then 1 for item 2 and nothing more for its repeat.
    QSignalSpy clicks(form()->RadioGroup1, &ui::TRadioGroup::clicked);
    ClickMark(form()->RadioGroup1->button(1));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(form()->Color(), ui::clBtnFace);
    ClickMark(form()->RadioGroup1->button(2));
    ClickMark(form()->RadioGroup1->button(2));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form()->Color(), ui::clSkyBlue);
}

void TstPanels::exitEndsTheLoopWhileTheCountdownRuns() {
    form()->Timer2->SetEnabled(true);
    ClickMark(form()->CheckBox2);
    // Queued, so that the click arrives once exec() is running; clicked directly, Exit would have
    // no loop to end.
    QTimer::singleShot(0, form(), [this] { QTest::mouseClick(form()->Button1, Qt::LeftButton); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form()->isVisible());
    QVERIFY(closer().boxes().isEmpty());
}

TEMA12_TEST_MAIN(TstPanels)
#include "tst_panels.moc"
