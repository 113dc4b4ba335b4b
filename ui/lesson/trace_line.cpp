#include "ui/lesson/trace_line.h"

#include <QStringView>

#include <algorithm>

namespace ui::lesson {

namespace {

const QString Separator = QStringLiteral(" | ");

// A name as the code spells it: letters, digits and underscores.
bool IsName(QStringView text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QStringView FirstWord(QStringView text) {
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    return space < 0 ? text : text.left(space);
}

} // namespace

TraceLine TraceLineReader::read(const QString& message, bool tick) {
    TraceLine line;
    line.text = message.trimmed();
    line.tick = tick;
    const QStringView text(line.text);
    // The milliseconds, then the fields; a line without them has nothing to mark.
    const qsizetype first = text.indexOf(Separator);
    if (first < 0)
        return line;
    const qsizetype fieldStart = first + Separator.size();
    const qsizetype second = text.indexOf(Separator, fieldStart);
    const QStringView field =
        second < 0 ? text.mid(fieldStart) : text.mid(fieldStart, second - fieldStart);

    static const QString Returns = QStringLiteral(" returns");
    if (IsName(field) && second >= 0) {
        // A handler's opening line: its control starts the next field.
        line.handlerStart = static_cast<int>(fieldStart);
        line.handlerLength = static_cast<int>(field.size());
        const QStringView control = FirstWord(text.mid(second + Separator.size()));
        if (IsName(control))
            line.control = control.toString();
        controlOfHandler_.insert(field.toString(), line.control);
    } else if (field.endsWith(Returns) && IsName(field.chopped(Returns.size()))) {
        const QStringView handler = field.chopped(Returns.size());
        line.handlerStart = static_cast<int>(fieldStart);
        line.handlerLength = static_cast<int>(handler.size());
        line.control = controlOfHandler_.value(handler.toString());
    } else {
        // A refusal names its control first; a dropped press names the control pressed.
        static const QString PressOn = QStringLiteral("press on ");
        const QStringView named =
            field.startsWith(PressOn) ? FirstWord(field.mid(PressOn.size())) : FirstWord(field);
        // Only a name with a digit in it is a control's ("Button2", "MaskEdit1"); "message" and
        // "box" are words of the trace.
        if (IsName(named) && named.size() < field.size() &&
            std::any_of(named.begin(), named.end(), [](QChar c) { return c.isDigit(); }))
            line.control = named.toString();
    }
    return line;
}

} // namespace ui::lesson
