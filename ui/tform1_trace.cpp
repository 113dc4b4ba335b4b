// What the window tells the event trace: the module's state and what the window shows of it,
// compared before and after each handler, and what each handler reads before it acts.

#include "ui/tform1.h"

#include "core/date_time.h"
#include "core/unit1_state.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"

#include <cmath>
#include <cstdlib>

namespace {

using ui::FromUtf8;
using ui::TracedValues;
using ui::TraceQuoted;

QString Flag(bool on) {
    // The words are fixed, so the trace reads the same under every system locale.
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A countdown value as the time it stands for, signed: past zero it turns negative.
QString TimeOfCountdown(core::TDateTimeValue value) {
    // The value counts days, so 1.5 becomes 36 hours of milliseconds; rounding absorbs the small
    // error of the binary fraction.
    const long long ms = std::llround(value * static_cast<double>(core::MillisecondsPerDay));
    // The sign is split off first, as dividing a negative count would leave a minus in several
    // fields.
    const long long magnitude = std::llabs(ms);
    // Hours are neither padded nor wrapped at 24, and part seconds are cut: -90000 ms gives
    // "-0:01:30", 1.5 days "36:00:00", and -400 ms "-0:00:00".
    return QStringLiteral("%1%2:%3:%4")
        .arg(ms < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / core::MillisecondsPerHour)
        .arg(magnitude / core::MillisecondsPerMinute % 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude / core::MillisecondsPerSecond % 60, 2, 10, QLatin1Char('0'));
}

// A day number with the date it stands for.
QString DayNumber(core::TDateTimeValue value) {
    const QDate date = ui::DateOf(value);
    // Twelve significant digits leave a five-digit day number seven decimals, so a time of day
    // within it still shows.
    const QString number = QString::number(value, 'g', 12);
    return date.isValid() ? QStringLiteral("%1 (%2)").arg(number, date.toString(Qt::ISODate))
                          : number;
}

QString ColorName(ui::TColor color) {
    switch (color) {
    case ui::clYellow:
        return QStringLiteral("clYellow");
    case ui::clBtnFace:
        return QStringLiteral("clBtnFace");
    case ui::clSkyBlue:
        return QStringLiteral("clSkyBlue");
    default:
        // SetColor takes any colour, so one without a name here shows as eight hex digits padded
        // with zeros: 255 gives 0x000000ff.
        return QStringLiteral("0x%1").arg(color, 8, 16, QLatin1Char('0'));
    }
}

} // namespace

TracedValues TForm1::tracedState() const {
    // The panels are asked isHidden(), as the check box handlers ask it: isVisible() would also be
    // false while the window itself is not shown, as during FormCreate.
    return {
        {"TodayYear", QString::number(core::TodayYear)},
        {"TodayMonth", QString::number(core::TodayMonth)},
        {"TodayDay", QString::number(core::TodayDay)},
        {"DayName", TraceQuoted(FromUtf8(core::DayName))},
        {"MonthName", TraceQuoted(FromUtf8(core::MonthName))},
        {"CountdownValue", TimeOfCountdown(core::CountdownValue)},
        {"ChosenDate", DayNumber(core::ChosenDate)},
        {"Edit1.Text", TraceQuoted(Edit1->text())},
        {"MonthCalendar1.Date", DayNumber(MonthCalendar1->Date())},
        {"Label2.Caption", TraceQuoted(Label2->caption())},
        {"Label4.Caption", TraceQuoted(Label4->caption())},
        {"Timer2.Enabled", Flag(Timer2 && Timer2->Enabled())},
        {"GroupBox2.Visible", Flag(!GroupBox2->isHidden())},
        {"GroupBox3.Visible", Flag(!GroupBox3->isHidden())},
        {"GroupBox4.Visible", Flag(!GroupBox4->isHidden())},
        {"Color", ColorName(Color())},
    };
}

QString TForm1::listBox1Reads() const {
    // The same lookup as in ListBox1Click; without a selected row item() gives null, and the trace
    // says "none" where the handler returns without a message.
    const QListWidgetItem* selected = ListBox1->item(ListBox1->itemIndex());
    // Both texts go into one arg() call, so a "%2" inside the row's text is not taken for a place
    // to fill.
    return QStringLiteral("row %1, DayName %2")
        .arg(selected ? TraceQuoted(selected->text()) : QStringLiteral("none"),
             TraceQuoted(FromUtf8(core::DayName)));
}

QString TForm1::comboBox1Reads() const {
    return QStringLiteral("ComboBox1.Text %1, MonthName %2")
        .arg(TraceQuoted(ComboBox1->text()), TraceQuoted(FromUtf8(core::MonthName)));
}

QString TForm1::button2Reads() const {
    // The same fieldText() that Button2Click hands to StartCountdown, so a refused text can be
    // seen in the trace.
    return QStringLiteral("MaskEdit1 %1").arg(TraceQuoted(MaskEdit1->fieldText()));
}

QString TForm1::upDown1Reads() const {
    return QStringLiteral("Edit1.Text %1").arg(TraceQuoted(Edit1->text()));
}

QString TForm1::radioGroup1Reads() const {
    // The index is written unchecked, so one outside FormColors, for which RadioGroup1Click leaves
    // the colour alone, still shows.
    return QStringLiteral("ItemIndex %1").arg(RadioGroup1->itemIndex());
}
