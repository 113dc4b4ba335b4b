#include "ui/tform1.h"

#include "core/answer_message.h"
#include "core/chosen_date.h"
#include "core/clock.h"
#include "core/clock_text.h"
#include "core/countdown.h"
#include "core/int_text.h"
#include "core/time_display.h"
#include "core/today_names.h"
#include "core/unit1_state.h"
#include "ui/caption_copy/caption_copy.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"
#include "ui/runtime/event_trace.h"
#include "ui/runtime/message_box.h"
#include "ui/system_locale.h"
#include "ui/window_colour/application_palette_watcher.h"
#include "ui/window_colour/readable_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <memory>

TForm1* Form1 = nullptr;

namespace {

using ui::FromUtf8;
using ui::ToUtf8;

// The window font: a sans-serif face of Debian's that covers Cyrillic, at small pixel heights.
const QString WindowFontFamily = QStringLiteral("Liberation Sans");
constexpr int WindowFontPixels = 11;

// The window colour for each item of RadioGroup1, by ItemIndex.
constexpr std::array<ui::TColor, 3> FormColors = {ui::clYellow, ui::clBtnFace, ui::clSkyBlue};

const QString CountdownRefusal = QStringLiteral("Неккоректное время!");

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent) {
    Form1 = this;
    // The window font first, so that no control is laid out in the default font before.
    setFont(windowFont());
    setupUi(this);
    applyOwnFonts();
    // The window starts in clBtnFace, given as "Серый" gives it, before anything is painted.
    applyColor();
    followThemeColors();
    UpDown1->setAssociate(Edit1);
    // The month box's text field is what takes the focus: it speaks the box's name.
    ComboBox1->lineEdit()->setAccessibleName(ComboBox1->accessibleName());

    // The clock and the countdown show a new second by copying pixels they painted before.
    for (ui::TLabel* everySecond : {Label2, Label4})
        everySecond->setShortcut(std::make_unique<ui::CaptionCopy>(*everySecond));

    Timer1 = new ui::TTimer(this);
    Timer2 = new ui::TTimer(this);
    Timer2->SetEnabled(false);

    // The system's locale reaches the window's controls from here alone, at start and after a
    // change.
    localeWatcher_ = new ui::LocaleWatcher(
        [this](const QLocale& timeLocale) { applySystemLocale(timeLocale); }, this);
    applySystemLocale(localeWatcher_->timeLocale());

    applyTabOrder();
    wireEvents();
    CheckBox1->setFocus();

    ui::RunTraced({"FormCreate", "Form1", "create"}, [this] { FormCreate(this); });
}

TForm1::~TForm1() {
    if (Form1 == this)
        ui::SetTracedState({});
    // The controls outlive this part of the window while the base class destroys them: no
    // signal they send then (a field losing the focus, say) may reach a handler.
    for (QObject* control : findChildren<QObject*>())
        QObject::disconnect(control, nullptr, this, nullptr);
    if (Form1 == this)
        Form1 = nullptr;
}

QFont TForm1::windowFont() {
    QFont font(WindowFontFamily);
    font.setPixelSize(WindowFontPixels);
    // Latin and Cyrillic captions are set from the font's plain glyph advances, as classic
    // desktop controls set them; scripts that need shaping still get it. This spares shaping
    // every caption at start and the clock's text every second.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Fully hinted: every glyph on whole pixels, with whole-pixel advances, which keeps the small
    // captions crisp. Each glyph is then rasterised once for a size, not once for each fraction
    // of a pixel a caption could place it at.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void TForm1::applyOwnFonts() {
    const QFont base = windowFont();

    struct OwnFont {
        QWidget* control;
        int pixels;
    };
    for (const OwnFont& own : {OwnFont{CheckBox1, 16}, OwnFont{CheckBox2, 16},
                               OwnFont{CheckBox3, 16}, OwnFont{ListBox1, 19}, OwnFont{Edit1, 24}}) {
        QFont bold(base);
        bold.setPixelSize(own.pixels);
        bold.setBold(true);
        own.control->setFont(bold);
    }
}

void TForm1::applyTabOrder() {
    // The description orders the named controls; the radio group's buttons go after CheckBox3.
    QWidget* previous = CheckBox3;
    for (int i = 0; QRadioButton* item = RadioGroup1->button(i); ++i) {
        setTabOrder(previous, item);
        previous = item;
    }
    setTabOrder(previous, Button1);
}

void TForm1::wireEvents() {
    using ui::Traced;
    // The trace learns what the window shows from the window, and what the masked field refuses
    // from the field.
    ui::SetTracedState([this] { return tracedState(); });
    connect(MaskEdit1, &ui::TMaskEdit::leaveRefused, this,
            [this](const QString& shown) { ui::TraceLeaveRefused(MaskEdit1, shown); });
    connect(MaskEdit1, &ui::TMaskEdit::inputRefused, this,
            [this](const QString& input, const QString& shown) {
                ui::TraceInputRefused(MaskEdit1, input, shown);
            });
    connect(Button1, &QPushButton::clicked, this,
            Traced({"Button1Click", "Button1", "click"}, [this] { Button1Click(Button1); }));
    connect(Button2, &QPushButton::clicked, this,
            Traced({"Button2Click", "Button2", "click", [this] { return button2Reads(); }},
                   [this] { Button2Click(Button2); }));
    connect(Button3, &QPushButton::clicked, this,
            Traced({"Button3Click", "Button3", "click"}, [this] { Button3Click(Button3); }));
    connect(
        CheckBox1, &QCheckBox::clicked, this,
        Traced({"CheckBox1Click", "CheckBox1", "click"}, [this] { CheckBox1Click(CheckBox1); }));
    connect(
        CheckBox2, &QCheckBox::clicked, this,
        Traced({"CheckBox2Click", "CheckBox2", "click"}, [this] { CheckBox2Click(CheckBox2); }));
    connect(
        CheckBox3, &QCheckBox::clicked, this,
        Traced({"CheckBox3Click", "CheckBox3", "click"}, [this] { CheckBox3Click(CheckBox3); }));
    connect(
        RadioGroup1, &ui::TRadioGroup::clicked, this,
        Traced({"RadioGroup1Click", "RadioGroup1", "click", [this] { return radioGroup1Reads(); }},
               [this] { RadioGroup1Click(RadioGroup1); }));
    connect(ComboBox1, &ui::TComboBox::changed, this,
            Traced({"ComboBox1Change", "ComboBox1", "change of text",
                    [this] { return comboBox1Reads(); }},
                   [this] { ComboBox1Change(ComboBox1); }));
    connect(ListBox1, &ui::TListBox::userClicked, this,
            Traced({"ListBox1Click", "ListBox1", "click", [this] { return listBox1Reads(); }},
                   [this] { ListBox1Click(ListBox1); }));
    connect(UpDown1, &ui::TUpDown::clicked, this, [this](ui::TUDBtnType button) {
        const bool up = button == ui::TUDBtnType::btNext;
        ui::RunTraced({"UpDown1Click", "UpDown1", up ? "click up" : "click down",
                       [this] { return upDown1Reads(); }},
                      [this, button] { UpDown1Click(UpDown1, button); });
    });
    Timer1->SetOnTimer(Traced({"Timer1Timer", "Timer1", "tick", {}, ui::lcEventsTick},
                              [this] { Timer1Timer(Timer1); }));
    Timer2->SetOnTimer(Traced({"Timer2Timer", "Timer2", "tick"}, [this] { Timer2Timer(Timer2); }));
}

// The masked field's separator cell is the locale's time separator; the calendar takes the
// locale that formats dates as its own, for its names, its first weekday and its footer.
void TForm1::applySystemLocale(const QLocale& timeLocale) {
    MaskEdit1->setTimeSeparator(FromUtf8(localeWatcher_->settings().timeSeparator));
    MonthCalendar1->setLocale(timeLocale);
}

void TForm1::SetColor(ui::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    applyColor();
}

// The window's background and that of every control that takes its parent's colour, through
// the one conversion of a TColor; the window starts in clBtnFace this way too.
void TForm1::applyColor() {
    // The colour passes down to the controls that take their parent's colour, and with it a
    // caption colour that stays readable on it under any theme; the others keep the theme's.
    const QPalette colored =
        ui::WindowColorPalette(QApplication::palette(this), ui::ToQColor(color_));
    setPalette(colored);
    const std::array<QWidget*, 9> ownColors = {
        Edit1, MaskEdit1, ListBox1, ComboBox1, Button1, Button2, Button3, MonthCalendar1, UpDown1};
    for (QWidget* control : ownColors)
        control->setPalette(ui::OwnColorsPalette(QApplication::palette(control), colored));
}

void TForm1::followThemeColors() {
    // A system colour is the theme's current one: when the theme changes the application's
    // palette, the window takes the new button face too.
    new ui::ApplicationPaletteWatcher(this, [this] {
        if (ui::IsSystemColor(color_))
            applyColor();
    });
}

// Exit closes the window at once, with no question; closing the main window ends the program.
void TForm1::Button1Click(QObject* /*Sender*/) {
    close();
}

void TForm1::Timer1Timer(QObject* /*Sender*/) {
    // One reading of the clock a tick serves the clock's text and the calendar's today mark.
    const core::LocalInstant now = core::ReadClock();
    Label2->setCaption(FromUtf8(core::ClockText(now, localeWatcher_->settings())));
    // The calendar moves its today mark at midnight by itself; after the system clock was set,
    // the clock's tick, which comes anyway, brings the mark along within a second.
    MonthCalendar1->refreshToday(now);
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    // One reading of the clock serves every step, so the steps agree across midnight.
    const core::TDateTimeValue today = core::Today();
    MonthCalendar1->SetDate(today);
    core::StoreTodayParts(today);
    Edit1->setText(FromUtf8(core::IntToText(core::TodayYear)));
    core::StoreDayName(today);
    core::StoreMonthName();
}

void TForm1::UpDown1Click(QObject* /*Sender*/, ui::TUDBtnType /*Button*/) {
    MonthCalendar1->SetDate(core::ChooseDate(ToUtf8(Edit1->text())));
}

void TForm1::Timer2Timer(QObject* /*Sender*/) {
    Label4->setCaption(
        FromUtf8(core::TimeDisplay(core::TickCountdown(), localeWatcher_->settings())));
}

// Every failure to start, whatever it is, shows the one refusal: a text that is no time, a time
// out of range, and also a timer that cannot be started. The catch-all is on purpose; narrowing
// it would send the other failures to the general error report instead.
void TForm1::Button2Click(QObject* /*Sender*/) {
    try {
        core::StartCountdown(ToUtf8(MaskEdit1->fieldText()), localeWatcher_->settings());
        Timer2->SetEnabled(true);
    } catch (...) {
        ui::ShowMessage(CountdownRefusal);
    }
}

void TForm1::Button3Click(QObject* /*Sender*/) {
    Timer2->SetEnabled(false);
}

void TForm1::CheckBox1Click(QObject* /*Sender*/) {
    GroupBox2->setVisible(GroupBox2->isHidden());
}

void TForm1::CheckBox2Click(QObject* /*Sender*/) {
    GroupBox3->setVisible(GroupBox3->isHidden());
}

void TForm1::CheckBox3Click(QObject* /*Sender*/) {
    GroupBox4->setVisible(GroupBox4->isHidden());
}

void TForm1::RadioGroup1Click(QObject* /*Sender*/) {
    const int index = RadioGroup1->itemIndex();
    if (index >= 0 && index < static_cast<int>(FormColors.size()))
        SetColor(FormColors[static_cast<std::size_t>(index)]);
}

void TForm1::ComboBox1Change(QObject* /*Sender*/) {
    ui::ShowMessage(FromUtf8(
        core::AnswerMessage(core::MonthName, ToUtf8(ComboBox1->text()), core::MonthLeadIn)));
}

void TForm1::ListBox1Click(QObject* /*Sender*/) {
    const QListWidgetItem* selected = ListBox1->item(ListBox1->itemIndex());
    if (!selected)
        return;
    ui::ShowMessage(
        FromUtf8(core::AnswerMessage(core::DayName, ToUtf8(selected->text()), core::DayLeadIn)));
}
