// What a screen reader reads of the window's own controls through their accessible objects: the
// calendar's table of days under the weekday names, its title, arrows and footer in the locale's
// words; the window's year spinner: its value, range and steps; the masked field's text as
// shown. (The bus itself is read by tests/desktop.)

#include "accessible_nodes.h"
#include "test_main.h"
#include "window_fixture.h"

#include "tests/support/scoped_clock.h"
#include "ui/controls/mask_edit.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/up_down.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <vector>

namespace {

// The program's clock at noon of 15 March 2024.
core::LocalInstant MarchFifteenth() {
    return {2024, 3, 15, 12, 0, 0, 0};
}

// A calendar at the window's size, in a locale, on the screen (a calendar not shown takes no
// presses, as it takes no clicks).
struct ShownCalendar {
    explicit ShownCalendar(const char* localeName) {
        calendar.setLocale(QLocale(QString::fromLatin1(localeName)));
        calendar.resize(191, 154);
        calendar.show();
    }
    ui::TMonthCalendar calendar;
};

// The calendar's buttons in their order: the previous month's arrow, the next one's, the footer.
QAccessibleInterface* CalendarButton(QAccessibleInterface* calendar, int which) {
    for (int i = 0; i < calendar->childCount(); ++i)
        if (QAccessibleInterface* child = calendar->child(i);
            child->role() == QAccessible::PushButton && which-- == 0)
            return child;
    return nullptr;
}

QAccessibleInterface* CellOf(ui::TMonthCalendar& calendar, QDate day) {
    const auto cell = static_cast<int>(calendar.firstShownDate().daysTo(day));
    return Accessible(&calendar)->tableInterface()->cellAt(cell / 7, cell % 7);
}

} // namespace

class TstAccessibleControls : public QObject {
    Q_OBJECT

private slots:
    void calendarIsATableOfItsPage_data();
    void calendarIsATableOfItsPage();
    void calendarCellsFollowThePage();
    void calendarPartsActAsClicksDo();
    void spinnerValueIsWhereAStepStarts_data();
    void spinnerValueIsWhereAStepStarts();
    void spinnerActionsStepAsTheArrowsDo();
    void maskedFieldReadsAsShown();
};

void TstAccessibleControls::calendarIsATableOfItsPage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstWeekday");
    QTest::addColumn<QString>("dayName");
    QTest::addColumn<QString>("previousArrow");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("todayWord");
    QTest::newRow("ru_RU") << "ru_RU"
                           << "март 2024"
                           << "понедельник"
                           << "15 марта 2024 г."
                           << "Предыдущий месяц"
                           << "Сегодня: 15.03.2024"
                           << "сегодня";
    QTest::newRow("en_US") << "en_US"
                           << "March 2024"
                           << "Sunday"
                           << "March 15, 2024"
                           << "Previous month"
                           << "Today: 3/15/24"
                           << "today";
    QTest::newRow("fi_FI") << "fi_FI"
                           << "maaliskuu 2024"
                           << "maanantai"
                           << "15. maaliskuuta 2024"
                           << "Previous month"
                           << "Today: 15.3.2024"
                           << "today";
}

// Six weeks of seven days under the weekday names, the selected day selected and today told;
// the title between the arrows, the footer, and the date as the calendar's text.
void TstAccessibleControls::calendarIsATableOfItsPage() {
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, firstWeekday);
    QFETCH(QString, dayName);
    QFETCH(QString, previousArrow);
    QFETCH(QString, footer);
    QFETCH(QString, todayWord);
    const ScopedClock clock(MarchFifteenth());
    const QDate today(2024, 3, 15);
    ShownCalendar shown(qPrintable(locale));
    ui::TMonthCalendar& calendar = shown.calendar;
    calendar.setSelectedDate(today.addDays(-1));

    QAccessibleInterface* node = Accessible(&calendar);
    QAccessibleTableInterface* table = node->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 7);
    QCOMPARE(table->caption()->text(QAccessible::Name), title);
    QCOMPARE(NamesOf(node, QAccessible::StaticText), QStringList{title});
    QCOMPARE(NamesOf(node, QAccessible::PushButton),
             (QStringList{previousArrow,
                          calendar.speaksRussian() ? "Следующий месяц" : "Next month", footer}));
    const QStringList weekdays = NamesOf(node, QAccessible::ColumnHeader);
    QCOMPARE(weekdays.size(), 7);
    QCOMPARE(weekdays.front(), firstWeekday);
    QCOMPARE(table->columnDescription(0), firstWeekday);
    QCOMPARE(node->childCount(), 3 + 7 + 42 + 1);

    QAccessibleInterface* todayCell = CellOf(calendar, today);
    QCOMPARE(todayCell->role(), QAccessible::Cell);
    QCOMPARE(todayCell->text(QAccessible::Name), dayName);
    QCOMPARE(todayCell->text(QAccessible::Description), todayWord);
    QCOMPARE(todayCell->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
             weekdays.at(todayCell->tableCellInterface()->columnIndex()));
    QVERIFY(!todayCell->state().selected);
    QAccessibleInterface* selected = CellOf(calendar, today.addDays(-1));
    QVERIFY(selected->state().selected);
    QCOMPARE(selected->text(QAccessible::Description), QString());
    QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{selected});
    // A cell's child index is its index in the table, row x 7 + column, as AT-SPI reads it.
    QCOMPARE(node->indexOfChild(selected),
             static_cast<int>(calendar.firstShownDate().daysTo(today.addDays(-1))));

    const QString dateText = calendar.dateText(today.addDays(-1));
    QCOMPARE(node->textInterface()->text(0, node->textInterface()->characterCount()), dateText);
    QCOMPARE(node->text(QAccessible::Value), dateText);
}

// A cell stands for a place on the page: it says what the page shows there now.
void TstAccessibleControls::calendarCellsFollowThePage() {
    const ScopedClock clock(MarchFifteenth());
    ShownCalendar shown("ru_RU");
    ui::TMonthCalendar& calendar = shown.calendar;
    QAccessibleInterface* node = Accessible(&calendar);
    QAccessibleInterface* firstCell = node->tableInterface()->cellAt(0, 0);
    QCOMPARE(firstCell->text(QAccessible::Name), QStringLiteral("26 февраля 2024 г."));
    calendar.setSelectedDate(QDate(2025, 1, 10));
    QCOMPARE(node->tableInterface()->cellAt(0, 0), firstCell);
    QCOMPARE(firstCell->text(QAccessible::Name), QStringLiteral("30 декабря 2024 г."));
    QCOMPARE(node->tableInterface()->caption()->text(QAccessible::Name),
             QStringLiteral("январь 2025"));
    QCOMPARE(CellOf(calendar, QDate(2025, 1, 10))->state().selected, true);
    // Where the years end, the cells before year 1 stay as blank as the page shows them.
    calendar.setSelectedDate(QDate(1, 1, 1));
    QCOMPARE(firstCell->text(QAccessible::Name), QString());
    QVERIFY(firstCell->state().invisible);
    QCOMPARE(CellOf(calendar, QDate(1, 1, 1))->text(QAccessible::Name),
             QStringLiteral("1 января 0001 г."));
}

// The arrows turn the page, the footer goes to today, a day's press selects it: each once the
// request is answered, as a click would.
void TstAccessibleControls::calendarPartsActAsClicksDo() {
    const ScopedClock clock(MarchFifteenth());
    const QDate today(2024, 3, 15);
    ShownCalendar shown("ru_RU");
    ui::TMonthCalendar& calendar = shown.calendar;
    QSignalSpy pages(&calendar, &ui::TMonthCalendar::currentPageChanged);
    QAccessibleInterface* node = Accessible(&calendar);
    const auto press = [](QAccessibleInterface* part) {
        QVERIFY(part->actionInterface());
        QCOMPARE(part->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        part->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QVERIFY(QTest::qWaitForWindowExposed(&calendar));
    press(CalendarButton(node, 1)); // the next month's arrow
    QCOMPARE(pages.count(), 0);
    QTRY_COMPARE(calendar.monthShown(), 4);
    press(CalendarButton(node, 0));
    press(CalendarButton(node, 0));
    QTRY_COMPARE(calendar.monthShown(), 2);
    QCOMPARE(calendar.selectedDate(), today);
    press(node->tableInterface()->cellAt(0, 0));
    QTRY_COMPARE(calendar.selectedDate(), QDate(2024, 1, 29));
    press(CalendarButton(node, 2)); // the footer
    QTRY_COMPARE(calendar.selectedDate(), today);
    QCOMPARE(calendar.monthShown(), 3);
}

void TstAccessibleControls::spinnerValueIsWhereAStepStarts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("a year in range") << "2024" << 2024;
    QTest::newRow("the first year") << "1900" << 1900;
    QTest::newRow("before the range: the spinner's own") << "1899" << 2014;
    QTest::newRow("no number: the spinner's own") << "abc" << 2014;
    QTest::newRow("empty: the spinner's own") << "" << 2014;
}

// The value is the number a sighted user reads in the year field where it is a year in range,
// else the spinner's own value, from which the arrows then step.
void TstAccessibleControls::spinnerValueIsWhereAStepStarts() {
    QFETCH(QString, field);
    QFETCH(int, value);
    WindowFixture window;
    window->Edit1->setText(field);
    QAccessibleInterface* node = Accessible(window->UpDown1);
    QCOMPARE(node->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* spin = node->valueInterface();
    QVERIFY(spin);
    QCOMPARE(spin->currentValue().toInt(), value);
    QCOMPARE(spin->minimumValue().toInt(), 1900);
    QCOMPARE(spin->maximumValue().toInt(), 2110);
    QCOMPARE(spin->minimumStepSize().toInt(), 1);
    spin->setCurrentValue(2000); // a value is stepped to, never set
    QCOMPARE(window->Edit1->text(), field);
}

// Increase, Decrease and each arrow's press step once, later, and raise clicked() as a click on
// an arrow does; the arrow's repeat does not start.
void TstAccessibleControls::spinnerActionsStepAsTheArrowsDo() {
    WindowFixture window;
    QVERIFY(window.show()); // a spinner not shown takes no steps, as it takes no clicks
    QLineEdit* field = window->Edit1;
    field->setText(QStringLiteral("2110"));
    std::vector<ui::TUDBtnType> steps;
    connect(window->UpDown1, &ui::TUpDown::clicked, this,
            [&steps](ui::TUDBtnType direction) { steps.push_back(direction); });
    QAccessibleInterface* node = Accessible(window->UpDown1);
    QAccessibleActionInterface* actions = node->actionInterface();
    QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::increaseAction(),
                                                  QAccessibleActionInterface::decreaseAction()}));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QVERIFY(steps.empty()); // not while the request is being answered
    QTRY_COMPARE(steps.size(), std::size_t{1});
    QCOMPARE(field->text(), QStringLiteral("1900"));
    QVERIFY(steps.front() == ui::TUDBtnType::btPrev); // wrapped: the new value is smaller
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QTRY_COMPARE(field->text(), QStringLiteral("2110"));

    // The arrows' names are read with the window's other names (tst_accessibility).
    QCOMPARE(node->childCount(), 2);
    QCOMPARE(node->child(0)->role(), QAccessible::PushButton);
    node->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(field->text(), QStringLiteral("2109"));
    QTest::qWait(500); // longer than the arrow's repeat delay
    QCOMPARE(steps.size(), std::size_t{3});
    QVERIFY(!window->UpDown1->arrow(ui::TUDBtnType::btPrev)->isDown());
}

// The masked field's text is every cell as shown, the locale's separator included.
void TstAccessibleControls::maskedFieldReadsAsShown() {
    ui::TMaskEdit field;
    field.setEditMask(QStringLiteral("!90:00;1;_"));
    QAccessibleInterface* node = Accessible(&field);
    QCOMPARE(node->role(), QAccessible::EditableText);
    QAccessibleTextInterface* text = node->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("__:__"));
    QCOMPARE(node->text(QAccessible::Value), QStringLiteral("__:__"));
    field.setTimeSeparator(QStringLiteral("."));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("__.__"));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setCursorPosition(1);
    QTest::keyClicks(&field, QStringLiteral("93"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("_9.3_"));
    QCOMPARE(text->cursorPosition(), field.cursorPosition());
    QVERIFY(node->state().editable);
    QVERIFY(text->characterRect(1).isValid());
    QCOMPARE(text->offsetAtPoint(text->characterRect(3).center()), 3);
}

TEMA12_TEST_MAIN(TstAccessibleControls)
#include "tst_accessible_controls.moc"
