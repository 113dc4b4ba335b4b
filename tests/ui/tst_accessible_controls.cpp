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
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <climits>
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
    void calendarIndexIsRowTimesColumnsPlusColumn();
    void textPiecesByOffset_data();
    void textPiecesByOffset();
    void textAnswersStayInTheTextAtEveryOffset_data();
    void textAnswersStayInTheTextAtEveryOffset();
    void rangesAreHeldToTheText();
    void hiddenControlsRefuseActions();
};

namespace {

// The texts a screen reader reads by offset, each in a control of its own kind; the window's
// line edits are reached through the window, as the factory serves them there.
enum class TextSource { EmptyTimeField, FilledTimeField, YearField, MonthEdit, Calendar };

struct TextUnderTest {
    explicit TextUnderTest(TextSource source) {
        switch (source) {
        case TextSource::EmptyTimeField:
        case TextSource::FilledTimeField:
            mask.setEditMask(QStringLiteral("!90:00;1;_"));
            if (source == TextSource::FilledTimeField)
                mask.setText(QStringLiteral("12:34"));
            node = Accessible(&mask);
            break;
        case TextSource::YearField:
            window->Edit1->setText(QStringLiteral("2024"));
            node = Accessible(window->Edit1);
            break;
        case TextSource::MonthEdit:
            window->ComboBox1->setEditText(QStringLiteral("Январь"));
            node = Accessible(window->ComboBox1->lineEdit());
            break;
        case TextSource::Calendar:
            calendar.setLocale(QLocale(QStringLiteral("en_US")));
            calendar.setSelectedDate(QDate(2024, 3, 15));
            node = Accessible(&calendar);
            break;
        }
    }
    QAccessibleTextInterface* text() const { return node->textInterface(); }
    QString whole() const { return text()->text(0, text()->characterCount()); }

    WindowFixture window;
    ui::TMaskEdit mask;
    ui::TMonthCalendar calendar;
    QAccessibleInterface* node = nullptr;
};

// Qt's Russian long date (its CLDR data) ends in a space and «г.», the year's mark: a plain space
// in Qt 6.4's data, a narrow no-break space (U+202F) in Qt 6.8's.
QString RussianYearMark() {
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? QStringLiteral("\u202Fг.")
                                                   : QStringLiteral(" г.");
}

enum class Place { At, Before, After };

QString PieceOf(QAccessibleTextInterface* text, Place place, int offset,
                QAccessible::TextBoundaryType kind, int* start, int* end) {
    switch (place) {
    case Place::At:
        return text->textAtOffset(offset, kind, start, end);
    case Place::Before:
        return text->textBeforeOffset(offset, kind, start, end);
    case Place::After:
        return text->textAfterOffset(offset, kind, start, end);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(TextSource)
Q_DECLARE_METATYPE(Place)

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
                           << "15 марта 2024" + RussianYearMark() << "Предыдущий месяц"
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
    QCOMPARE(firstCell->text(QAccessible::Name), "26 февраля 2024" + RussianYearMark());
    calendar.setSelectedDate(QDate(2025, 1, 10));
    QCOMPARE(node->tableInterface()->cellAt(0, 0), firstCell);
    QCOMPARE(firstCell->text(QAccessible::Name), "30 декабря 2024" + RussianYearMark());
    QCOMPARE(node->tableInterface()->caption()->text(QAccessible::Name),
             QStringLiteral("январь 2025"));
    QCOMPARE(CellOf(calendar, QDate(2025, 1, 10))->state().selected, true);
    // Where the years end, the cells before year 1 stay as blank as the page shows them.
    calendar.setSelectedDate(QDate(1, 1, 1));
    QCOMPARE(firstCell->text(QAccessible::Name), QString());
    QVERIFY(firstCell->state().invisible);
    QCOMPARE(CellOf(calendar, QDate(1, 1, 1))->text(QAccessible::Name),
             "1 января 0001" + RussianYearMark());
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

// A day's child index is its index in the table, as Qt's AT-SPI bridge reads an index: the cell
// at (row, column) is child row x 7 + column, and that child says it stands there. The title,
// arrows, weekday names and footer are children after the days.
void TstAccessibleControls::calendarIndexIsRowTimesColumnsPlusColumn() {
    ShownCalendar shown("ru_RU");
    QAccessibleInterface* node = Accessible(&shown.calendar);
    QAccessibleTableInterface* table = node->tableInterface();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const int index = row * 7 + column;
            QAccessibleInterface* cell = table->cellAt(row, column);
            QCOMPARE(node->indexOfChild(cell), index);
            QCOMPARE(node->child(index), cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
        }
    for (const auto& [row, column] : {std::pair{6, 0}, {-1, 0}, {0, 7}, {0, -1}})
        QCOMPARE(table->cellAt(row, column), nullptr);
    QCOMPARE(node->indexOfChild(table->caption()), 43);
    QCOMPARE(NamesOf(node, QAccessible::PushButton).size(), 3);
    QCOMPARE(NamesOf(node, QAccessible::ColumnHeader).size(), 7);
}

void TstAccessibleControls::textPiecesByOffset_data() {
    QTest::addColumn<TextSource>("source");
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int word = QAccessible::WordBoundary;
    const int character = QAccessible::CharBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    const int line = QAccessible::LineBoundary;
    // Where Orca asks when its user moves by word: the end of the text, and the start of a
    // field of no words.
    QTest::newRow("year: the word at the end")
        << TextSource::YearField << Place::At << 4 << word << "2024" << 0 << 4;
    QTest::newRow("year: the word at -1, the end")
        << TextSource::YearField << Place::At << -1 << word << "2024" << 0 << 4;
    QTest::newRow("year: no word before the first")
        << TextSource::YearField << Place::Before << 4 << word << "" << 0 << 0;
    QTest::newRow("year: no word after the last")
        << TextSource::YearField << Place::After << 0 << word << "" << 4 << 4;
    QTest::newRow("year: no character at the end")
        << TextSource::YearField << Place::At << 4 << character << "" << 4 << 4;
    QTest::newRow("year: the character before the end")
        << TextSource::YearField << Place::Before << 4 << character << "4" << 3 << 4;
    QTest::newRow("month: the word at the end")
        << TextSource::MonthEdit << Place::At << 6 << word << "Январь" << 0 << 6;
    QTest::newRow("month: past the end")
        << TextSource::MonthEdit << Place::At << 7 << word << "" << -1 << -1;
    QTest::newRow("empty time: a field of no words is one piece")
        << TextSource::EmptyTimeField << Place::At << 0 << word << "__:__" << 0 << 5;
    QTest::newRow("filled time: the hours")
        << TextSource::FilledTimeField << Place::At << 0 << word << "12" << 0 << 2;
    QTest::newRow("filled time: the minutes at the end")
        << TextSource::FilledTimeField << Place::At << 5 << word << "34" << 3 << 5;
    QTest::newRow("filled time: the separator before the minutes")
        << TextSource::FilledTimeField << Place::Before << 4 << word << ":" << 2 << 3;
    QTest::newRow("filled time: the minutes after the hours")
        << TextSource::FilledTimeField << Place::After << 1 << word << ":" << 2 << 3;
    QTest::newRow("calendar: the first word")
        << TextSource::Calendar << Place::At << 0 << word << "Friday" << 0 << 6;
    QTest::newRow("calendar: the year at the end")
        << TextSource::Calendar << Place::At << 22 << word << "2024" << 18 << 22;
    QTest::newRow("calendar: the sentence at the end")
        << TextSource::Calendar << Place::At << 22 << sentence << "Friday, March 15, 2024" << 0
        << 22;
    QTest::newRow("calendar: no sentence after the only one")
        << TextSource::Calendar << Place::After << 3 << sentence << "" << 22 << 22;
    QTest::newRow("calendar: the line")
        << TextSource::Calendar << Place::At << 9 << line << "Friday, March 15, 2024" << 0 << 22;
}

// The pieces a screen reader reads by offset: words from one boundary to the next, the last
// word at the end of the text, an empty piece where there is none, {-1, -1} past the end.
void TstAccessibleControls::textPiecesByOffset() {
    QFETCH(TextSource, source);
    QFETCH(Place, place);
    QFETCH(int, offset);
    QFETCH(int, kind);
    QFETCH(QString, piece);
    QFETCH(int, start);
    QFETCH(int, end);
    const TextUnderTest text(source);
    int from = -2;
    int to = -2;
    QCOMPARE(PieceOf(text.text(), place, offset, QAccessible::TextBoundaryType(kind), &from, &to),
             piece);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
}

void TstAccessibleControls::textAnswersStayInTheTextAtEveryOffset_data() {
    QTest::addColumn<TextSource>("source");
    QTest::newRow("the empty time field") << TextSource::EmptyTimeField;
    QTest::newRow("a filled time field") << TextSource::FilledTimeField;
    QTest::newRow("the year field") << TextSource::YearField;
    QTest::newRow("the month box's edit") << TextSource::MonthEdit;
    QTest::newRow("the calendar") << TextSource::Calendar;
}

// Every kind of piece at, before and after every offset from far before the text to far past
// it is answered (Qt's own answers never return at the end of a text) and lies in the text.
void TstAccessibleControls::textAnswersStayInTheTextAtEveryOffset() {
    QFETCH(TextSource, source);
    const TextUnderTest text(source);
    const QString whole = text.whole();
    QVERIFY(!whole.isEmpty());
    const auto length = static_cast<int>(whole.size());
    QList<int> offsets{INT_MIN, -2, INT_MAX};
    for (int offset = -1; offset <= length + 1; ++offset)
        offsets << offset;
    for (const QAccessible::TextBoundaryType kind :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
        for (const Place place : {Place::At, Place::Before, Place::After})
            for (const int offset : offsets) {
                int start = -2;
                int end = -2;
                const QString piece = PieceOf(text.text(), place, offset, kind, &start, &end);
                const bool inside = offset >= -1 && offset <= length;
                QVERIFY2(inside ? 0 <= start && start <= end && end <= length
                                : start == -1 && end == -1,
                         qPrintable(QStringLiteral("kind %1, offset %2: %3 to %4")
                                        .arg(kind)
                                        .arg(offset)
                                        .arg(start)
                                        .arg(end)));
                QCOMPARE(piece, inside ? whole.mid(start, end - start) : QString());
            }
}

// Ranges far past the text, either way round, are held to it in 64-bit arithmetic; a reversed
// range is empty.
void TstAccessibleControls::rangesAreHeldToTheText() {
    for (const TextSource source :
         {TextSource::FilledTimeField, TextSource::YearField, TextSource::Calendar}) {
        const TextUnderTest text(source);
        QAccessibleTextInterface* reading = text.text();
        const QString whole = text.whole();
        QCOMPARE(reading->text(-5, INT_MAX), whole);
        QCOMPARE(reading->text(INT_MIN, INT_MAX), whole);
        QCOMPARE(reading->text(INT_MAX, INT_MIN), QString());
        // Reversed inside the text: nothing, not the rest from the start.
        QCOMPARE(reading->text(3, 1), QString());
        QCOMPARE(reading->text(2, -1), whole.mid(2));
        QVERIFY(!reading->characterRect(INT_MAX).isValid());
        QVERIFY(!reading->characterRect(INT_MIN).isValid());
        reading->setSelection(0, INT_MIN, INT_MAX);
        reading->addSelection(-5, INT_MAX);
        int start = -2;
        int end = -2;
        reading->selection(0, &start, &end);
        reading->setCursorPosition(INT_MAX);
        if (source == TextSource::Calendar)
            continue; // read-only text: no selection, no cursor
        QCOMPARE(start, 0);
        QCOMPARE(end, static_cast<int>(whole.size()));
        QCOMPARE(reading->cursorPosition(), static_cast<int>(whole.size()));
    }
}

// What assistive technology asks of a control whose group is hidden does nothing, as a click
// there could not; shown again, the same request works.
void TstAccessibleControls::hiddenControlsRefuseActions() {
    WindowFixture window;
    QVERIFY(window.show());
    ui::TMonthCalendar* calendar = window->MonthCalendar1;
    QAccessibleInterface* node = Accessible(calendar);
    QAccessibleActionInterface* spinner = Accessible(window->UpDown1)->actionInterface();
    const int month = calendar->monthShown();
    const QString year = window->Edit1->text();
    const QDate selected = calendar->selectedDate();
    const auto press = [node](int which) {
        CalendarButton(node, which)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    };
    calendar->parentWidget()->hide(); // the group «Календарь и часы»
    press(1);
    node->tableInterface()->cellAt(0, 0)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    spinner->doAction(QAccessibleActionInterface::increaseAction());
    press(1);
    calendar->parentWidget()->show(); // shown before the presses would have run
    QTest::qWait(50);
    QCOMPARE(calendar->monthShown(), month);
    QCOMPARE(calendar->selectedDate(), selected);
    QCOMPARE(window->Edit1->text(), year);
    press(1);
    QTRY_COMPARE(calendar->monthShown(), month % 12 + 1);
}

TEMA12_TEST_MAIN(TstAccessibleControls)
#include "tst_accessible_controls.moc"
