#include "ui/accessibility/atspi_own_answers.h"

#include "ui/accessibility/text_geometry.h"
#include "ui/accessibility/text_segments.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>

#include <algorithm>

namespace ui::accessibility {

namespace {

// A range of AT-SPI's Text.GetBoundedRanges: (start, end, text, attributes), a(iisv).
struct BoundedRange {
    int start = 0;
    int end = 0;
    QString text;
    QDBusVariant attributes{QString()};
};

} // namespace

} // namespace ui::accessibility

Q_DECLARE_METATYPE(ui::accessibility::BoundedRange)

namespace ui::accessibility {

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const BoundedRange& range) {
    argument.beginStructure();
    argument << range.start << range.end << range.text << range.attributes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BoundedRange& range) {
    argument.beginStructure();
    argument >> range.start >> range.end >> range.text >> range.attributes;
    argument.endStructure();
    return argument;
}

int IntArgument(const QDBusMessage& message, int index) {
    return message.arguments().value(index).toInt();
}

uint UIntArgument(const QDBusMessage& message, int index) {
    return message.arguments().value(index).toUInt();
}

QDBusMessage InvalidArgs(const QDBusMessage& message, const QString& why) {
    return message.createErrorReply(QDBusError::InvalidArgs, why);
}

// The top-left corner that AT-SPI's coordinate types measure from: the screen's (0), the
// window's (1) or the parent's (2).
QPoint OriginOf(QAccessibleInterface* target, uint coordinates) {
    QAccessibleInterface* origin = nullptr;
    if (coordinates == 1) {
        origin = target;
        for (int depth = 0; origin && origin->parent() && depth < 64; ++depth) {
            if (origin->role() == QAccessible::Window)
                break;
            QAccessibleInterface* up = origin->parent();
            if (up->role() == QAccessible::Application)
                break;
            origin = up;
        }
    } else if (coordinates == 2) {
        origin = target->parent();
    }
    return origin ? origin->rect().topLeft() : QPoint();
}

// The box of the characters [start, end), in one pass over the text where the text knows its
// characters' places, and by each character's box otherwise (the short texts of Qt's own
// objects).
QRect RangeRect(QAccessibleTextInterface* text, const TextSegment& range) {
    if (const auto* geometry = dynamic_cast<const TextGeometry*>(text))
        return geometry->rangeRect(range.start, range.end);
    QRect rect;
    for (int offset = range.start; offset < range.end; ++offset)
        rect |= text->characterRect(offset);
    return rect;
}

QDBusMessage Extents(QAccessibleInterface* target, const TextSegment& range, uint coordinates,
                     const QDBusMessage& message) {
    QRect rect = RangeRect(target->textInterface(), range);
    // A text whose characters have no place of their own (the calendar's date) has none.
    if (rect.isNull())
        return message.createReply(QList<QVariant>{-1, -1, 0, 0});
    rect.translate(-OriginOf(target, coordinates));
    return message.createReply(QList<QVariant>{rect.x(), rect.y(), rect.width(), rect.height()});
}

QDBusMessage RangeExtents(QAccessibleInterface* target, const QDBusMessage& message) {
    QAccessibleTextInterface* text = target->textInterface();
    const TextSegment range =
        ClampedRange(IntArgument(message, 0), IntArgument(message, 1), text->characterCount());
    return Extents(target, range, UIntArgument(message, 2), message);
}

// The one character's box, measured as the range's is (the bridge takes the parent's
// coordinates for the screen's).
QDBusMessage CharacterExtents(QAccessibleInterface* target, const QDBusMessage& message) {
    const qint64 offset = IntArgument(message, 0);
    const TextSegment range =
        ClampedRange(offset, offset + 1, target->textInterface()->characterCount());
    const TextSegment one = offset == range.start ? range : TextSegment{0, 0};
    return Extents(target, one, UIntArgument(message, 1), message);
}

// A coordinate the client sent, moved by an origin, held where a rectangle's arithmetic stays
// within int: far outside any screen either way.
int Moved(int coordinate, int by) {
    constexpr qint64 Far = 1 << 28;
    return static_cast<int>(std::clamp<qint64>(qint64(coordinate) + by, -Far, Far));
}

QDBusMessage OffsetAtPoint(QAccessibleInterface* target, const QDBusMessage& message) {
    const QPoint origin = OriginOf(target, UIntArgument(message, 2));
    const QPoint point(Moved(IntArgument(message, 0), origin.x()),
                       Moved(IntArgument(message, 1), origin.y()));
    return message.createReply(target->textInterface()->offsetAtPoint(point));
}

QDBusMessage BoundedRanges(QAccessibleInterface* target, const QDBusMessage& message) {
    static const bool registered = [] {
        qDBusRegisterMetaType<BoundedRange>();
        qDBusRegisterMetaType<QList<BoundedRange>>();
        return true;
    }();
    (void)registered;
    QAccessibleTextInterface* text = target->textInterface();
    QList<BoundedRange> ranges;
    const auto* geometry = dynamic_cast<const TextGeometry*>(text);
    const uint horizontal = UIntArgument(message, 5);
    const uint vertical = UIntArgument(message, 6);
    if (geometry && horizontal <= 3 && vertical <= 3) {
        const QPoint origin = OriginOf(target, UIntArgument(message, 4));
        const QRect area(Moved(IntArgument(message, 0), origin.x()),
                         Moved(IntArgument(message, 1), origin.y()),
                         Moved(IntArgument(message, 2), 0), Moved(IntArgument(message, 3), 0));
        const TextSegment run = geometry->charactersWithin(area, static_cast<Clip>(horizontal),
                                                           static_cast<Clip>(vertical));
        if (run.start >= 0 && run.end > run.start)
            ranges.append({run.start, run.end, text->text(run.start, run.end)});
    }
    return message.createReply(QVariant::fromValue(ranges));
}

// The character's code point; the bridge gives the first byte of its local 8-bit encoding
// ("д" comes back as -48). 0 past either end.
QDBusMessage CharacterAt(QAccessibleInterface* target, const QDBusMessage& message) {
    QAccessibleTextInterface* text = target->textInterface();
    const qint64 offset = IntArgument(message, 0);
    const TextSegment range = ClampedRange(offset, offset + 2, text->characterCount());
    const QString pair = offset == range.start ? text->text(range.start, range.end) : QString();
    char32_t character = 0;
    if (!pair.isEmpty()) {
        character = pair.at(0).unicode();
        if (pair.size() == 2 && pair.at(0).isHighSurrogate() && pair.at(1).isLowSurrogate())
            character = QChar::surrogateToUcs4(pair.at(0), pair.at(1));
    }
    return message.createReply(static_cast<int>(character));
}

// The bridge makes a text of the length the client gives, however long: the text sent, or none
// for a length below 0.
std::optional<QDBusMessage> InsertText(QAccessibleInterface* target, const QDBusMessage& message) {
    const QString sent = message.arguments().value(1).toString();
    const qint64 length = IntArgument(message, 2);
    if (length >= 0 && length <= sent.size())
        return std::nullopt; // the bridge takes as much of the text as it is told
    if (QAccessibleEditableTextInterface* editable = target->editableTextInterface())
        editable->insertText(IntArgument(message, 0), length < 0 ? QString() : sent);
    return message.createReply(true);
}

// A value set as a method: the bridge reads it where a property's value would be, which a
// method call does not have. The control takes it as the property would.
QDBusMessage SetValue(QAccessibleInterface* target, const QDBusMessage& message) {
    if (QAccessibleValueInterface* value = target->valueInterface())
        value->setCurrentValue(message.arguments().value(0).toDouble());
    return message.createReply();
}

// -- tables ---------------------------------------------------------------------------------

QAccessibleInterface* CellAt(QAccessibleTableInterface* table, qint64 row, qint64 column) {
    const bool inside =
        row >= 0 && row < table->rowCount() && column >= 0 && column < table->columnCount();
    QAccessibleInterface* cell =
        inside ? table->cellAt(static_cast<int>(row), static_cast<int>(column)) : nullptr;
    return cell && cell->tableCellInterface() ? cell : nullptr;
}

std::optional<QDBusMessage> TableAnswer(QAccessibleInterface* target, QStringView member,
                                        const QDBusMessage& message) {
    QAccessibleTableInterface* table = target->tableInterface();
    const int first = IntArgument(message, 0);
    const int second = IntArgument(message, 1);
    if (member == u"GetIndexAt") {
        // The cell's child index, which is its index in the table. (The bridge asserts that an
        // index is above 0, which the first cell's is not: a Qt built with its checks aborts.)
        QAccessibleInterface* cell = CellAt(table, first, second);
        const int index = cell ? target->indexOfChild(cell) : -1;
        if (index < 0)
            return InvalidArgs(message, QStringLiteral("no such cell"));
        return message.createReply(index);
    }
    if (member == u"GetRowAtIndex" || member == u"GetColumnAtIndex") {
        // A child that is no cell of the table (a title, an arrow) is in no row or column; the
        // bridge takes it for an object that is not there.
        if (first < 0 || first >= target->childCount())
            return InvalidArgs(message, QStringLiteral("no such child"));
        QAccessibleInterface* child = target->child(first);
        QAccessibleTableCellInterface* cell = child ? child->tableCellInterface() : nullptr;
        if (!cell)
            return message.createReply(-1);
        return std::nullopt;
    }
    if (member == u"GetRowColumnExtentsAtIndex") {
        const int columns = table->columnCount();
        const qint64 index = first;
        QAccessibleInterface* cell =
            columns > 0 && index >= 0 ? CellAt(table, index / columns, index % columns) : nullptr;
        if (!cell)
            return message.createReply(QList<QVariant>{false, -1, -1, -1, -1, false});
        return std::nullopt;
    }
    // The rest use what the table returns for the cell without a check.
    const bool byRow = member == u"GetRowHeader";
    if (CellAt(table, first, byRow ? 0 : second))
        return std::nullopt;
    if (member == u"IsSelected")
        return message.createReply(false);
    if (byRow)
        return InvalidArgs(message, QStringLiteral("no such row"));
    return message.createReply(0); // GetRowExtentAt, GetColumnExtentAt: no cell spans nothing
}

// A child index of Selection's requests must name a child (or a selected child) that is there.
std::optional<QDBusMessage> SelectionAnswer(QAccessibleInterface* target, QStringView member,
                                            const QDBusMessage& message) {
    const int index = IntArgument(message, 0);
    int count = target->childCount();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (member == u"GetSelectedChild" || member == u"DeselectSelectedChild")
        if (QAccessibleSelectionInterface* selection = target->selectionInterface())
            count = selection->selectedItemCount();
#else
    (void)member;
#endif
    if (index < 0 || index >= count)
        return InvalidArgs(message, QStringLiteral("no such child"));
    return std::nullopt;
}

} // namespace

std::optional<QDBusMessage> AnswerHere(QAccessibleInterface* target, QStringView interface,
                                       QStringView member, const QDBusMessage& message) {
    if (interface == u"Table")
        return TableAnswer(target, member, message);
    if (interface == u"Selection")
        return SelectionAnswer(target, member, message);
    if (interface == u"EditableText" && member == u"InsertText")
        return InsertText(target, message);
    if (interface == u"Value" && member == u"SetCurrentValue")
        return SetValue(target, message);
    if (interface != u"Text")
        return std::nullopt;
    if (member == u"GetRangeExtents")
        return RangeExtents(target, message);
    if (member == u"GetCharacterExtents")
        return CharacterExtents(target, message);
    if (member == u"GetOffsetAtPoint")
        return OffsetAtPoint(target, message);
    if (member == u"GetBoundedRanges")
        return BoundedRanges(target, message);
    if (member == u"GetCharacterAtOffset")
        return CharacterAt(target, message);
    return std::nullopt;
}

} // namespace ui::accessibility
