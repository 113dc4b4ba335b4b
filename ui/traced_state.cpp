/*
 * Turns the window and the core's variables into text that the event trace can record around a
 * handler. TracedWindowState gives the state as name and value pairs, while the functions ending
 * in Reads give the input a handler is about to use. TForm1::wireEvents registers the first and
 * pairs the others with their handlers, once the controls exist.
 */
#include "ui/traced_state.h"

#include "core/date_time.h"
#include "core/unit1_state.h"
#include "ui/controls/ttimer.h"
#include "ui/core_boundary.h"
#include "ui/tform1.h"

#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

QString Flag(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A countdown value as the time it stands for, signed: past zero it turns negative.
QString TimeOfCountdown(core::TDateTimeValue value) {
    // Rounding to whole milliseconds keeps a value a hair under a full second from losing that
    // second in the divisions below. The fields come from the magnitude, since negative remainders
    // would put a minus in each: -1500 ms gives "-0:00:01".
    const long long ms = std::llround(value * static_cast<double>(core::MillisecondsPerDay));
    const long long magnitude = std::llabs(ms);
    return QStringLiteral("%1%2:%3:%4")
        .arg(ms < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / core::MillisecondsPerHour)
        .arg(magnitude / core::MillisecondsPerMinute % 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude / core::MillisecondsPerSecond % 60, 2, 10, QLatin1Char('0'));
}

// A day number with the date it stands for.
QString DayNumber(core::TDateTimeValue value) {
    const QDate date = DateOf(value);
    const QString number = QString::number(value, 'g', 12);
    return date.isValid() ? QStringLiteral("%1 (%2)").arg(number, date.toString(Qt::ISODate))
                          : number;
}

QString ColorName(TColor color) {
    switch (color) {
    case clYellow:
        return QStringLiteral("clYellow");
    case clBtnFace:
        return QStringLiteral("clBtnFace");
    case clSkyBlue:
        return QStringLiteral("clSkyBlue");
    default:
        return QStringLiteral("0x%1").arg(color, 8, 16, QLatin1Char('0'));
    }
}

} // namespace

TracedValues TracedWindowState() {
    if (!Form1)
        return {};
    const TForm1& form = *Form1;
    // The panels are asked with isHidden, as in the check box handlers: isVisible would be false
    // for them while the window itself is not shown yet, as during FormCreate.
    return {
        {"TodayYear", QString::number(core::TodayYear)},
        {"TodayMonth", QString::number(core::TodayMonth)},
        {"TodayDay", QString::number(core::TodayDay)},
        {"DayName", TraceQuoted(FromUtf8(core::DayName))},
        {"MonthName", TraceQuoted(FromUtf8(core::MonthName))},
        {"CountdownValue", TimeOfCountdown(core::CountdownValue)},
        {"ChosenDate", DayNumber(core::ChosenDate)},
        {"Edit1.Text", TraceQuoted(form.Edit1->text())},
        {"MonthCalendar1.Date", DayNumber(form.MonthCalendar1->Date())},
        {"Label2.Caption", TraceQuoted(form.Label2->caption())},
        {"Label4.Caption", TraceQuoted(form.Label4->caption())},
        {"Timer2.Enabled", Flag(form.Timer2 && form.Timer2->Enabled())},
        {"GroupBox2.Visible", Flag(!form.GroupBox2->isHidden())},
        {"GroupBox3.Visible", Flag(!form.GroupBox3->isHidden())},
        {"GroupBox4.Visible", Flag(!form.GroupBox4->isHidden())},
        {"Color", ColorName(form.Color())},
    };
}

QString ListBox1Reads() {
    // Null when no row is selected, which is written as "none". Form1 is not checked here, so the
    // window must exist.
    const QListWidgetItem* selected = Form1->ListBox1->item(Form1->ListBox1->itemIndex());
    return QStringLiteral("row %1, DayName %2")
        .arg(selected ? TraceQuoted(selected->text()) : QStringLiteral("none"),
             TraceQuoted(FromUtf8(core::DayName)));
}

QString ComboBox1Reads() {
    // Both texts go into one arg call, so a "%2" typed into the box is not taken for the second
    // placeholder.
    return QStringLiteral("ComboBox1.Text %1, MonthName %2")
        .arg(TraceQuoted(Form1->ComboBox1->text()), TraceQuoted(FromUtf8(core::MonthName)));
}

QString Button2Reads() {
    return QStringLiteral("MaskEdit1 %1").arg(TraceQuoted(Form1->MaskEdit1->fieldText()));
}

QString UpDown1Reads() {
    return QStringLiteral("Edit1.Text %1").arg(TraceQuoted(Form1->Edit1->text()));
}

QString RadioGroup1Reads() {
    return QStringLiteral("ItemIndex %1").arg(Form1->RadioGroup1->itemIndex());
}

} // namespace ui
