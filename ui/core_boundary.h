#pragma once
// The one boundary between core's values and Qt's. Core speaks UTF-8 strings and day numbers,
// whole days since day zero (30 December 1899); Qt speaks QString and QDate. Every crossing goes
// through here, so that both directions agree on the encoding and on the origin.

#include "core/date_ops.h"
#include "core/date_time.h"

#include <QDate>
#include <QString>

#include <string>

namespace ui {

inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

// The day of a value, as core's date operations split it: the time of day plays no part, and
// a value they give no date for (before year 1, not a number) is an invalid QDate.
inline QDate DateOf(core::TDateTimeValue value) {
    const core::DateParts parts = core::SplitDate(value);
    return QDate(parts.year, parts.month, parts.day);
}

// Day zero, the origin of the day numbers: day number 0 as core splits it.
inline QDate DayZero() {
    return DateOf(0);
}

// The day number of a date, whole days from day zero; the way back of DateOf.
inline core::TDate DayNumberOf(QDate day) {
    return static_cast<core::TDate>(DayZero().daysTo(day));
}

} // namespace ui
