#pragma once
// The grammar of an edit mask, apart from the field that edits by it, and what follows from a
// mask for the text shown and the text yielded.
//
// A mask has up to three fields separated by ";": the cells; "1" (the literals are part of the
// text the field yields, the default) or "0" (they are not); and the character shown in an empty
// cell ("_" by default). Among the cells "0" is a required digit, "9" an optional digit, ":" the
// locale's time separator, and every other character a literal shown as it is. "!" (leading
// blanks) adds no cell: the yielded text gives every empty cell as a space in its place, so
// leading and trailing blanks come out the same. The program's mask is "!90:00;1;_".

#include <QList>
#include <QString>

namespace ui {

struct EditMask {
    enum class CellKind { Digit, Literal };
    struct Cell {
        CellKind kind = CellKind::Literal;
        bool required = false;
        QChar literal;              // the character of a literal cell
        bool timeSeparator = false; // a literal that follows the locale's time separator
    };

    QList<Cell> cells;
    bool keepLiterals = true;
    QChar blank = QLatin1Char('_');
};

EditMask ParseEditMask(const QString& mask);

// Puts the separator into every cell that stands for the time separator.
void UseTimeSeparator(EditMask& mask, QChar separator);

// Whether a cell takes the character from the keyboard: a digit cell takes an ASCII digit, the
// class QLineEdit's own mask lets through; a literal takes nothing.
bool Accepts(const EditMask::Cell& cell, QChar c);

// The character a literal cell shows. Qt's mask syntax cannot hold a ";" (it always ends the
// mask there), so such a separator shows as ":" while the yielded text keeps the ";".
QChar ShownLiteral(const EditMask::Cell& cell);

// The QLineEdit input mask that shows the cells. Every cell is "permitted, not required" in
// Qt's terms: Qt re-fits a text with an empty required cell by moving the later characters
// forward, so only an all-optional mask can be given back a content exactly; which cells are
// required is the field's own check.
QString QtInputMask(const EditMask& mask);

// What the field shows with every cell empty: the blank in each digit cell, the literals.
QString EmptyDisplay(const EditMask& mask);

// A display shown before, with the literals as the mask shows them now (after a change of the
// time separator, say); the empty display when it does not have one character for each cell.
QString WithShownLiterals(const EditMask& mask, const QString& display);

// The text a field yields for what it shows: the cells in order, an empty cell given as a space,
// the literals only when the mask keeps them.
QString YieldedText(const EditMask& mask, const QString& display);

// The position of the first required cell that the display leaves empty; -1 when none is.
int FirstEmptyRequiredCell(const EditMask& mask, const QString& display);

} // namespace ui
