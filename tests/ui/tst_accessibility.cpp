// What a screen reader finds in the window: every control that takes the focus has a name and a
// role, the fields take their names from the texts that explain them, the window and the colour
// group are named by their captions, message boxes are alerts.

#include "accessible_nodes.h"
#include "test_main.h"
#include "window_fixture.h"

#include "ui/runtime/message_box.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QtTest>

#include <functional>
#include <optional>

// Opens one window for the whole run and reads it through Qt's accessibility interfaces, the way
// assistive technology would. Qt Test runs initTestCase before the first test and cleanupTestCase
// after the last, so the tests between them share the window and only read it. One test walks the
// tree from the form down, the table-driven one looks up single controls by object name, and the
// caption test reaches them through the form's members. The message box test builds its own
// dialog.
class TstAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyFocusableControlHasANameAndRole();
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void windowAndColourGroupByTheirCaptions();
    void messageBoxIsAnAlert();

private:
    // Empty until initTestCase fills it and again after cleanupTestCase; form() dereferences it
    // unchecked, so it may be called only between the two.
    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
};

void TstAccessibility::initTestCase() {
    window_.emplace();
    // The walk below counts visible widgets only, so the window has to be on screen. If this check
    // fails, Qt Test runs none of the tests.
    QVERIFY(window_->show());
}

void TstAccessibility::cleanupTestCase() {
    window_.reset();
}

void TstAccessibility::everyFocusableControlHasANameAndRole() {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(form());
    QVERIFY(root);
    QCOMPARE(root->text(QAccessible::Name),
             QStringLiteral("Тема 12. Окна диалога и управляющие элементы."));
    int focusable = 0;
    // A std::function, because the lambda calls itself by name. A failed check inside returns from
    // the current call only: the failure is recorded, and the outer levels go on.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child)
                continue;
            // Null for a node with no widget behind it, such as a table cell; such a node is not
            // checked, but its children are still walked.
            auto* widget = qobject_cast<QWidget*>(child->object());
            // Qt::TabFocus is a single bit that StrongFocus and WheelFocus also contain, so a
            // control that takes focus by click alone is passed over.
            if (widget && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus)) {
                ++focusable;
                QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                         qPrintable(widget->objectName() + " has no accessible name"));
                // Client is the role Qt gives a plain widget when nothing more exact is set.
                QVERIFY2(child->role() != QAccessible::NoRole &&
                             child->role() != QAccessible::Client,
                         qPrintable(widget->objectName() + " has no specific role"));
            }
            walk(child);
        }
    };
    walk(root);
    // Without this lower bound a tree that exposed no children would pass with nothing checked.
    QVERIFY(focusable >= 11);
}

void TstAccessibility::fieldsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Held as an int so that -1 can mean "role not checked", as for the spinner and the calendar.
    QTest::addColumn<int>("role");
    QTest::newRow("masked field") << "MaskEdit1"
                                  << "Редактор с шаблоном (MaskEdit), Время::"
                                  << int(QAccessible::EditableText);
    QTest::newRow("year field") << "Edit1"
                                << "Кнопки для увеличения/уменьшения числа (UpDown):"
                                << int(QAccessible::EditableText);
    QTest::newRow("spinner") << "UpDown1"
                             << "Кнопки для увеличения/уменьшения числа (UpDown):" << -1;
    QTest::newRow("calendar") << "MonthCalendar1"
                              << "Календарь и часы" << -1;
    QTest::newRow("day list") << "ListBox1"
                              << "Какой сегодня день?" << int(QAccessible::List);
    // On Linux a combo box speaks its text as its name and its label through a relation.
    QTest::newRow("month box") << "ComboBox1"
                               << "Какой сегодня месяц?" << int(QAccessible::ComboBox);
    QTest::newRow("Go") << "Button2"
                        << "Go" << int(QAccessible::Button);
    QTest::newRow("switch") << "CheckBox1"
                            << "Таймер" << int(QAccessible::CheckBox);
}

void TstAccessibility::fieldsAreNamedByTheirLabels() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    auto* widget = form()->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    // The control's own name comes first, then the name of each node related to it as its label.
    // One exact match is enough: the month box passes through its label even when its own name is
    // the month it shows.
    QStringList spoken = {node->text(QAccessible::Name)};
    for (const auto& [label, relation] : node->relations(QAccessible::Label))
        spoken << label->text(QAccessible::Name);
    QVERIFY2(spoken.contains(name), qPrintable(spoken.join(" | ")));
    if (role >= 0)
        QCOMPARE(int(node->role()), role);
}

// The window is a frame named by its caption; the colour group is named by its own caption, not
// by the group around it; the spinner's arrows by the names the window gives them.
void TstAccessibility::windowAndColourGroupByTheirCaptions() {
    QAccessibleInterface* frame = Accessible(form());
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name),
             QStringLiteral("Тема 12. Окна диалога и управляющие элементы."));
    QAccessibleInterface* group = Accessible(form()->RadioGroup1);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Цвет формы"));
    QCOMPARE(Accessible(form()->GroupBox1)->text(QAccessible::Name),
             QStringLiteral("Группа переключателей (GroupBox)"));
    // Comparing whole lists fixes the number and order of the arrows too: next year first, then
    // previous.
    QCOMPARE(NamesOf(Accessible(form()->UpDown1), QAccessible::PushButton),
             (QStringList{"Следующий год", "Предыдущий год"}));
}

void TstAccessibility::messageBoxIsAnAlert() {
    ui::MessageDialog box(QStringLiteral("Верно, сегодня - Вторник"),
                          ui::MessageDialog::Icon::None);
    // The dialog is never shown or executed; its role and description are read straight from the
    // constructed object.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::AlertMessage);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Верно, сегодня - Вторник"));
}

// The accessible factory is installed before qExec starts, and so before initTestCase creates the
// window whose objects it serves.
TEMA12_TEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
