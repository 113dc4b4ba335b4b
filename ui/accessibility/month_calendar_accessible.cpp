#include "ui/accessibility/month_calendar_accessible.h"

#include "ui/accessibility/queued_action.h"
#include "ui/accessibility/text_segments.h"
#include "ui/accessibility/users_reach.h"
#include "ui/controls/calendar_page.h"
#include "ui/controls/month_calendar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QTimer>

#include <array>
#include <utility>

namespace ui::accessibility {

namespace {

// The children: first the days week by week, so that a day's child index is its index in the
// table (row x 7 + column), which is how Qt's AT-SPI bridge and the clients read a table's
// index; then the arrows with the title between them, the weekday names and the footer.
constexpr int FirstDayIndex = 0;
constexpr int PreviousArrowIndex = FirstDayIndex + DaysShown;
constexpr int TitleIndex = PreviousArrowIndex + 1;
constexpr int NextArrowIndex = TitleIndex + 1;
constexpr int FirstWeekdayIndex = NextArrowIndex + 1;
constexpr int FooterIndex = FirstWeekdayIndex + DaysPerWeek;
constexpr int PartCount = FooterIndex + 1;

struct Words {
    const char16_t* previousMonth;
    const char16_t* nextMonth;
    const char16_t* today;
};
constexpr Words RussianWords{u"Предыдущий месяц", u"Следующий месяц", u"сегодня"};
constexpr Words EnglishWords{u"Previous month", u"Next month", u"today"};

const Words& WordsOf(const TMonthCalendar& calendar) {
    return calendar.speaksRussian() ? RussianWords : EnglishWords;
}

// The locale's long date format without the day of the week ("15 марта 2024 г.", "March 15,
// 2024"): a day's cell stands under its weekday's name, which a screen reader says with it.
QString DayFormat(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == format[i])
            ++run;
        if (format[i] == u'\'')
            quoted = run % 2 == 1 ? !quoted : quoted;
        const bool weekday = !quoted && format[i] == u'd' && run >= 3;
        if (!weekday)
            kept += format.mid(i, run);
        i += run;
    }
    // The separators that stood by the weekday go with it.
    const auto separator = [](QChar c) { return c == u' ' || c == u','; };
    qsizetype begin = 0;
    qsizetype end = kept.size();
    while (begin < end && separator(kept[begin]))
        ++begin;
    while (end > begin && separator(kept[end - 1]))
        --end;
    return kept.mid(begin, end - begin);
}

// The cell of a date on the page shown, -1 when the page does not show it.
int CellOf(const TMonthCalendar& calendar, QDate date) {
    return PageCellOf(calendar.firstShownDate(), date);
}

class AccessibleMonthCalendar;

// A part of the calendar's picture with an accessible object of its own. It stands for a place
// on the page, not for a date: a day's cell says what the page shows there now.
class CalendarPart : public QAccessibleInterface {
public:
    explicit CalendarPart(AccessibleMonthCalendar* calendar)
        : calendar_(calendar) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override;
    QAccessible::State state() const override;

protected:
    AccessibleMonthCalendar* owner() const { return calendar_; }
    TMonthCalendar& widget() const;
    virtual QRect localRect() const = 0;

private:
    AccessibleMonthCalendar* calendar_;
};

// The arrows and the footer: a press does what a click does.
class CalendarButton : public CalendarPart, public QAccessibleActionInterface {
public:
    enum class Kind { PreviousMonth, NextMonth, Today };
    CalendarButton(AccessibleMonthCalendar* calendar, Kind kind)
        : CalendarPart(calendar)
        , kind_(kind) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::PushButton; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

protected:
    QRect localRect() const override;

private:
    Kind kind_;
};

class CalendarTitle : public CalendarPart {
public:
    using CalendarPart::CalendarPart;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }

protected:
    QRect localRect() const override { return widget().titleRect(); }
};

class CalendarWeekday : public CalendarPart {
public:
    CalendarWeekday(AccessibleMonthCalendar* calendar, int column)
        : CalendarPart(calendar)
        , column_(column) {}
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }

protected:
    QRect localRect() const override { return widget().weekdayRect(column_); }

private:
    int column_;
};

// A day's cell, named by the date it shows; today's cell says so in its description. A press
// selects the day, as a click on it does.
class CalendarDay : public CalendarPart,
                    public QAccessibleTableCellInterface,
                    public QAccessibleActionInterface {
public:
    CalendarDay(AccessibleMonthCalendar* calendar, int cell)
        : CalendarPart(calendar)
        , cell_(cell) {}

    QDate date() const { return widget().firstShownDate().addDays(cell_); }

    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return date() == widget().selectedDate(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_ % DaysPerWeek; }
    int rowIndex() const override { return cell_ / DaysPerWeek; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

protected:
    QRect localRect() const override { return widget().dayRect(date()); }

private:
    int cell_;
};

// The calendar itself: a table of six weeks of seven days, whose value and text are the selected
// date in the locale's long format. Its parts are made when they are first asked for.
class AccessibleMonthCalendar : public QAccessibleWidget,
                                public QAccessibleTableInterface,
                                public BoundedTextInterface {
public:
    // The text by range, beside the interface's text by kind below.
    using BoundedTextInterface::text;
    explicit AccessibleMonthCalendar(QWidget* calendar);
    ~AccessibleMonthCalendar() override {
        for (const QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    // Read through the meta-object: a calendar being destroyed is no longer one.
    TMonthCalendar* calendar() const { return qobject_cast<TMonthCalendar*>(object()); }

    bool hasParts() const { return ids_.front() != 0; }
    QAccessibleInterface* part(int index) const;
    QAccessibleInterface* dayPart(int cell) const {
        return cell >= 0 && cell < DaysShown ? part(FirstDayIndex + cell) : nullptr;
    }
    QAccessibleInterface* selectedDayPart() const {
        const TMonthCalendar* widget = calendar();
        return widget ? dayPart(CellOf(*widget, widget->selectedDate())) : nullptr;
    }

    // Moves the selected state from the cell last told to the cell of the selected day, if
    // either changed; a page turn moves it as much as a new selection does.
    void tellSelectedCell();
    // The selected day's cell takes the focus.
    void tellFocusedDay();

    int childCount() const override { return PartCount; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < PartCount ? part(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The table of days.
    QAccessibleInterface* caption() const override { return part(TitleIndex); }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return selectedDayPart() ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int /*row*/) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return DaysPerWeek; }
    int rowCount() const override { return WeeksShown; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

    // The selected date as read-only text.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = -1; }
    int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // What the calendar told: the page turned, or its locale changed (every name is new); another
    // day is selected; the calendar took the focus.
    void pageChanged();
    void selectionMoved();
    void focusTaken();

private:
    QString content() const override { return dateText(); }
    QString dateText() const {
        const TMonthCalendar* widget = calendar();
        return widget ? widget->selectedDateText() : QString();
    }

    // The date text last told, for the change that replaces it.
    QString toldText_;

    mutable std::array<QAccessibleInterface*, PartCount> parts_{};
    mutable std::array<QAccessible::Id, PartCount> ids_{};
    // The cell last told to be the selected one, so that a change is told to both cells.
    mutable int toldSelectedCell_ = -1;
};

// -- the parts ---------------------------------------------------------------------------------

bool CalendarPart::isValid() const {
    return calendar_->isValid() && calendar_->calendar();
}

QWindow* CalendarPart::window() const {
    return calendar_->window();
}

QAccessibleInterface* CalendarPart::parent() const {
    return calendar_;
}

TMonthCalendar& CalendarPart::widget() const {
    return *calendar_->calendar();
}

QRect CalendarPart::rect() const {
    if (!isValid())
        return {};
    const QRect local = localRect();
    return local.isEmpty() ? QRect() : QRect(widget().mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CalendarPart::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    const TMonthCalendar& shown = widget();
    state.invisible = !shown.isVisible() || localRect().isEmpty();
    state.disabled = !shown.isEnabled();
    return state;
}

QString CalendarButton::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name || !isValid())
        return {};
    const TMonthCalendar& shown = widget();
    switch (kind_) {
    case Kind::PreviousMonth:
        return QString::fromUtf16(WordsOf(shown).previousMonth);
    case Kind::NextMonth:
        return QString::fromUtf16(WordsOf(shown).nextMonth);
    case Kind::Today:
        if (const QDate today = TMonthCalendar::today(); today.isValid())
            return shown.todayText(today);
        return {};
    }
    return {};
}

QRect CalendarButton::localRect() const {
    switch (kind_) {
    case Kind::PreviousMonth:
        return widget().previousArrowRect();
    case Kind::NextMonth:
        return widget().nextArrowRect();
    case Kind::Today:
        return widget().footerRect();
    }
    return {};
}

// A press does what a click would: nothing on a calendar out of the user's reach, when asked and
// again when the press comes to run.
void CalendarButton::doAction(const QString& name) {
    if (name != pressAction() || !isValid() || !InUsersReach(widget()))
        return;
    TMonthCalendar* shown = &widget();
    switch (kind_) {
    case Kind::PreviousMonth:
    case Kind::NextMonth: {
        const int months = kind_ == Kind::NextMonth ? 1 : -1;
        RunAfterRequest(shown, [shown, months] {
            if (InUsersReach(*shown))
                shown->turnPage(months);
        });
        break;
    }
    case Kind::Today:
        RunAfterRequest(shown, [shown] {
            if (InUsersReach(*shown))
                shown->setSelectedDate(TMonthCalendar::today());
        });
        break;
    }
}

QString CalendarTitle::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name && isValid() ? widget().titleText() : QString();
}

QString CalendarWeekday::text(QAccessible::Text kind) const {
    if (kind != QAccessible::Name || !isValid())
        return {};
    const TMonthCalendar& shown = widget();
    return shown.locale().standaloneDayName(WeekdayOfColumn(shown.firstDayOfWeek(), column_),
                                            QLocale::LongFormat);
}

QString CalendarDay::text(QAccessible::Text kind) const {
    if (!isValid() || localRect().isEmpty()) // a day out of the calendar's years stays blank
        return {};
    const TMonthCalendar& shown = widget();
    const QDate day = date();
    switch (kind) {
    case QAccessible::Name:
        return shown.locale().toString(day, DayFormat(shown.locale()));
    case QAccessible::Description:
        return day == TMonthCalendar::today() ? QString::fromUtf16(WordsOf(shown).today)
                                              : QString();
    default:
        return {};
    }
}

QAccessible::State CalendarDay::state() const {
    QAccessible::State state = CalendarPart::state();
    if (!isValid())
        return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = state.selected && widget().hasFocus();
    return state;
}

void* CalendarDay::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TableCellInterface:
        return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    default:
        return nullptr;
    }
}

QList<QAccessibleInterface*> CalendarDay::columnHeaderCells() const {
    return {owner()->part(FirstWeekdayIndex + columnIndex())};
}

QAccessibleInterface* CalendarDay::table() const {
    return owner();
}

void CalendarDay::doAction(const QString& name) {
    if (name != pressAction() || !isValid() || !InUsersReach(widget()))
        return;
    TMonthCalendar* shown = &widget();
    const QDate day = date();
    RunAfterRequest(shown, [shown, day] {
        if (InUsersReach(*shown))
            shown->setSelectedDate(day);
    });
}

// -- the calendar ------------------------------------------------------------------------------

QAccessibleInterface* AccessibleMonthCalendar::part(int index) const {
    if (index < 0 || index >= PartCount)
        return nullptr;
    if (!hasParts()) {
        auto* self = const_cast<AccessibleMonthCalendar*>(this);
        for (int i = 0; i < PartCount; ++i) {
            QAccessibleInterface* made = nullptr;
            if (i < FirstDayIndex + DaysShown)
                made = new CalendarDay(self, i - FirstDayIndex);
            else if (i == PreviousArrowIndex)
                made = new CalendarButton(self, CalendarButton::Kind::PreviousMonth);
            else if (i == TitleIndex)
                made = new CalendarTitle(self);
            else if (i == NextArrowIndex)
                made = new CalendarButton(self, CalendarButton::Kind::NextMonth);
            else if (i < FooterIndex)
                made = new CalendarWeekday(self, i - FirstWeekdayIndex);
            else
                made = new CalendarButton(self, CalendarButton::Kind::Today);
            const auto at = static_cast<std::size_t>(i);
            parts_[at] = made;
            ids_[at] = QAccessible::registerAccessibleInterface(made);
        }
        if (const TMonthCalendar* widget = calendar())
            toldSelectedCell_ = CellOf(*widget, widget->selectedDate());
    }
    return parts_[static_cast<std::size_t>(index)];
}

int AccessibleMonthCalendar::indexOfChild(const QAccessibleInterface* child) const {
    if (!hasParts())
        return -1;
    for (int i = 0; i < PartCount; ++i)
        if (parts_[static_cast<std::size_t>(i)] == child)
            return i;
    return -1;
}

QAccessibleInterface* AccessibleMonthCalendar::childAt(int x, int y) const {
    for (int i = 0; i < PartCount; ++i)
        if (QAccessibleInterface* candidate = part(i); candidate->rect().contains(x, y))
            return candidate;
    return nullptr;
}

QAccessibleInterface* AccessibleMonthCalendar::focusChild() const {
    const TMonthCalendar* widget = calendar();
    if (!widget || !widget->hasFocus())
        return nullptr;
    return selectedDayPart();
}

QString AccessibleMonthCalendar::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return dateText();
    return QAccessibleWidget::text(kind);
}

void* AccessibleMonthCalendar::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TableInterface:
        return static_cast<QAccessibleTableInterface*>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

QAccessibleInterface* AccessibleMonthCalendar::cellAt(int row, int column) const {
    if (row < 0 || row >= WeeksShown || column < 0 || column >= DaysPerWeek)
        return nullptr;
    return dayPart(row * DaysPerWeek + column);
}

QList<QAccessibleInterface*> AccessibleMonthCalendar::selectedCells() const {
    if (QAccessibleInterface* selected = selectedDayPart())
        return {selected};
    return {};
}

QString AccessibleMonthCalendar::columnDescription(int column) const {
    if (column < 0 || column >= DaysPerWeek)
        return {};
    return part(FirstWeekdayIndex + column)->text(QAccessible::Name);
}

// -- what the calendar tells ------------------------------------------------------------------

void Tell(QAccessibleInterface* about, QAccessible::Event what) {
    QAccessibleEvent event(about, what);
    QAccessible::updateAccessibility(&event);
}

// The calendar's accessible object, while it has one; nothing is told for a calendar that
// assistive technology has not asked for.
AccessibleMonthCalendar* AccessibleOf(TMonthCalendar* calendar) {
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<AccessibleMonthCalendar*>(QAccessible::queryAccessibleInterface(calendar));
}

AccessibleMonthCalendar::AccessibleMonthCalendar(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Table) {
    auto* shown = qobject_cast<TMonthCalendar*>(widget);
    if (!shown)
        return;
    toldText_ = shown->selectedDateText();
    // Followed through the calendar's signals, each looked up anew: this object may go before
    // the calendar does.
    const auto follow = [shown](void (AccessibleMonthCalendar::*told)()) {
        return [shown, told] {
            if (AccessibleMonthCalendar* accessible = AccessibleOf(shown))
                (accessible->*told)();
        };
    };
    QObject::connect(shown, &TMonthCalendar::currentPageChanged, shown,
                     follow(&AccessibleMonthCalendar::pageChanged));
    QObject::connect(shown, &TMonthCalendar::localeApplied, shown,
                     follow(&AccessibleMonthCalendar::pageChanged));
    QObject::connect(shown, &TMonthCalendar::selectionChanged, shown,
                     follow(&AccessibleMonthCalendar::selectionMoved));
    QObject::connect(qApp, &QApplication::focusChanged, shown,
                     [shown, taken = follow(&AccessibleMonthCalendar::focusTaken)](QWidget* /*old*/,
                                                                                   QWidget* now) {
                         if (now == shown)
                             taken();
                     });
    // Made as Qt tells of the calendar's focus, the object has missed that focus change.
    if (shown->hasFocus())
        focusTaken();
}

void AccessibleMonthCalendar::tellSelectedCell() {
    const TMonthCalendar* widget = calendar();
    if (!widget)
        return;
    part(0); // the parts, and the cell they first took as the selected one
    const int selected = CellOf(*widget, widget->selectedDate());
    const int told = std::exchange(toldSelectedCell_, selected);
    if (told >= 0 && told != selected)
        Tell(dayPart(told), QAccessible::SelectionRemove);
    if (selected >= 0)
        Tell(dayPart(selected), QAccessible::SelectionAdd);
}

void AccessibleMonthCalendar::tellFocusedDay() {
    if (QAccessibleInterface* day = selectedDayPart())
        Tell(day, QAccessible::Focus);
}

void AccessibleMonthCalendar::pageChanged() {
    if (!hasParts()) // nobody has read the page yet
        return;
    Tell(part(TitleIndex), QAccessible::NameChanged);
    for (int column = 0; column < DaysPerWeek; ++column)
        Tell(part(FirstWeekdayIndex + column), QAccessible::NameChanged);
    for (int cell = 0; cell < DaysShown; ++cell) {
        Tell(dayPart(cell), QAccessible::NameChanged);
        Tell(dayPart(cell), QAccessible::DescriptionChanged);
    }
    tellSelectedCell();
}

void AccessibleMonthCalendar::selectionMoved() {
    TMonthCalendar* widget = calendar();
    if (!widget)
        return;
    const QString now = widget->selectedDateText();
    QAccessibleTextUpdateEvent text(widget, 0, std::exchange(toldText_, now), now);
    QAccessible::updateAccessibility(&text);
    // Cells nobody has read need no news, unless one of them is to take the focus.
    if (!hasParts() && !widget->hasFocus())
        return;
    tellSelectedCell();
    if (widget->hasFocus())
        tellFocusedDay();
}

void AccessibleMonthCalendar::focusTaken() {
    // Qt tells of the calendar's focus after the focus has moved; the day's comes after it.
    QPointer<TMonthCalendar> widget = calendar();
    QTimer::singleShot(0, widget, [widget] {
        if (AccessibleMonthCalendar* accessible = AccessibleOf(widget);
            accessible && widget->hasFocus())
            accessible->tellFocusedDay();
    });
}

} // namespace

QAccessibleInterface* NewAccessibleMonthCalendar(QWidget* calendar) {
    return new AccessibleMonthCalendar(calendar);
}

} // namespace ui::accessibility
