/*
 * Parses a mask string into cells and derives from them Qt's input mask, the text shown and the
 * text handed back. A display string holds one character per cell, so one index serves both. A
 * literal may be shown differently from how it is yielded: ShownLiteral decides the first, the
 * cell itself the second.
 */
#include "ui/controls/edit_mask.h"

#include <QStringList>

namespace ui {

namespace {

using CellKind = EditMask::CellKind;

constexpr char16_t FieldSeparator = u';';
constexpr char16_t LeadingBlanks = u'!';
constexpr char16_t RequiredDigit = u'0';
constexpr char16_t OptionalDigit = u'9';
constexpr char16_t TimeSeparator = u':';
constexpr char16_t DropLiterals = u'0';
// Qt's mask letter for a digit cell, and the escape that makes any other character a literal.
constexpr char16_t QtOptionalDigit = u'0';
constexpr char16_t QtEscape = u'\\';

EditMask::Cell LiteralCell(QChar c, bool timeSeparator = false) {
    return {CellKind::Literal, false, c, timeSeparator};
}

// A display shorter than the mask counts as blank in its missing cells.
bool IsBlankAt(const EditMask& mask, const QString& display, qsizetype i) {
    return i >= display.size() || display[i] == mask.blank;
}

} // namespace

// "!90:00;1;_" gives an optional digit, a required one, a colon marked as time separator and two
// required digits, with literals kept and "_" as the blank. Only a second field of exactly "0"
// drops literals; an absent field leaves the default.
EditMask ParseEditMask(const QString& mask) {
    EditMask result;
    const QStringList fields = mask.split(QChar(FieldSeparator));
    if (fields.size() > 1)
        result.keepLiterals = fields[1] != QChar(DropLiterals);
    if (fields.size() > 2 && !fields[2].isEmpty())
        result.blank = fields[2].front();

    for (const QChar c : fields.front()) {
        if (c == LeadingBlanks)
            continue;
        if (c == RequiredDigit || c == OptionalDigit)
            result.cells.append({CellKind::Digit, c == RequiredDigit, QChar{}, false});
        else
            result.cells.append(LiteralCell(c, c == TimeSeparator));
    }
    return result;
}

// The mark stays on the cell, so a later call can change the separator again. Strings built from
// the mask before the call keep the old one.
void UseTimeSeparator(EditMask& mask, QChar separator) {
    for (EditMask::Cell& cell : mask.cells)
        if (cell.timeSeparator)
            cell.literal = separator;
}

bool Accepts(const EditMask::Cell& cell, QChar c) {
    return cell.kind == CellKind::Digit && c >= u'0' && c <= u'9';
}

// A semicolon would end the cells in Qt's mask and start the blank character, so a colon stands in
// for it.
QChar ShownLiteral(const EditMask::Cell& cell) {
    return cell.literal == FieldSeparator ? QChar(TimeSeparator) : cell.literal;
}

QString QtInputMask(const EditMask& mask) {
    QString qtMask;
    for (const EditMask::Cell& cell : mask.cells) {
        if (cell.kind == CellKind::Literal) {
            qtMask += QChar(QtEscape); // an unescaped letter would be a Qt mask letter
            qtMask += ShownLiteral(cell);
        } else {
            // Required digits are passed as optional too; FirstEmptyRequiredCell is what tells
            // them apart.
            qtMask += QChar(QtOptionalDigit);
        }
    }
    qtMask += QChar(FieldSeparator);
    qtMask += mask.blank;
    return qtMask;
}

QString EmptyDisplay(const EditMask& mask) {
    QString result;
    for (const EditMask::Cell& cell : mask.cells)
        result += cell.kind == CellKind::Literal ? ShownLiteral(cell) : mask.blank;
    return result;
}

QString WithShownLiterals(const EditMask& mask, const QString& display) {
    // Without one character per cell the positions cannot be matched, so the display is given up
    // for an empty one.
    if (display.size() != mask.cells.size())
        return EmptyDisplay(mask);
    QString result = display;
    for (qsizetype i = 0; i < mask.cells.size(); ++i)
        if (mask.cells[i].kind == CellKind::Literal)
            result[i] = ShownLiteral(mask.cells[i]);
    return result;
}

QString YieldedText(const EditMask& mask, const QString& display) {
    QString result;
    for (qsizetype i = 0; i < mask.cells.size(); ++i) {
        const EditMask::Cell& cell = mask.cells[i];
        if (cell.kind == CellKind::Literal) {
            if (mask.keepLiterals)
                result += cell.literal;
        } else {
            // A space keeps the later digits in place: "1_:30" yields "1 :30", or "1 30" without
            // literals.
            result += IsBlankAt(mask, display, i) ? QChar(u' ') : display[i];
        }
    }
    return result;
}

// For the mask "90:00", "__:30" gives 1: cell 0 is optional, and literals are never required.
int FirstEmptyRequiredCell(const EditMask& mask, const QString& display) {
    for (qsizetype i = 0; i < mask.cells.size(); ++i)
        if (mask.cells[i].required && IsBlankAt(mask, display, i))
            return static_cast<int>(i);
    return -1;
}

} // namespace ui
