#pragma once
// A single-line field with an edit mask of cells, "!90:00;1;_" for the countdown's time.

#include "ui/runtime/focus_guard.h"

#include <QLineEdit>
#include <QList>

#include <functional>

namespace ui {

// An edit mask read into its cells. The mask has up to three fields separated by ";": the
// cells, "1" (literals kept in the text, the default) or "0", and the character shown for an
// empty cell ("_" by default). Cell letters: "0" a required digit, "9" an optional digit, "#" an
// optional digit or sign, "L"/"l" a required/optional letter, "A"/"a" a required/optional letter
// or digit, "C"/"c" a required/optional character, ":" the time separator, "/" the date
// separator (shown as "/"), "\" makes the next character a literal, every other character is a
// literal. "!" asks for leading blanks: read, but the field's text gives every empty cell as a
// space in its place, so leading and trailing blanks come out the same. "<" and ">" (case
// conversion) are read and ignored.
struct EditMaskLayout {
    enum class CellKind { Digit, DigitOrSign, Letter, LetterOrDigit, AnyCharacter, Literal };
    struct Cell {
        CellKind kind = CellKind::Literal;
        bool required = false;
        QChar literal;              // the character of a literal cell
        bool timeSeparator = false; // a literal that follows the locale's time separator
    };

    QList<Cell> cells;
    bool keepLiterals = true;
    QChar blank = QLatin1Char('_');
    bool leadingBlanks = false;
};

EditMaskLayout ParseEditMask(const QString& mask);

class TMaskEdit : public QLineEdit, public FocusLeaveGuard {
    Q_OBJECT
    Q_PROPERTY(QString editMask READ editMask WRITE setEditMask)
public:
    // The error raised when the field is left with a required cell empty after an edit.
    static const QString InvalidInputMessage;

    explicit TMaskEdit(QWidget* parent = nullptr);

    QString editMask() const { return editMask_; }
    // Lays the cells out afresh, all of them empty, and marks the field unedited.
    void setEditMask(const QString& mask);

    // The character shown in the mask's time separator cell and yielded in its text. The digits
    // the cells hold are kept.
    void setTimeSeparator(const QString& separator);

    // The five cells in order, an empty cell given as a space: "  :  " untouched.
    QString fieldText() const;

    // True after the user changed the content by typing or deleting, until Escape.
    bool isEdited() const { return edited_; }

    // True when every required cell holds a character.
    bool isComplete() const { return firstEmptyRequiredCell() < 0; }

    // Runs the leave check on an edited field; when a required cell is empty it beeps, keeps
    // the focus, puts the cursor on that cell, posts the error report and returns false.
    bool allowFocusLeave() override;

    // Replaces the beep of refused keys and refused leaves (QApplication::beep() by default;
    // an empty function restores it), so that a test can count beeps.
    static void setBeepFunction(std::function<void()> beep);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool edited_ = false;
    QString editMask_;

private:
    enum class KeyOutcome { Typed, Jumped, Refused };
    struct Typing {
        KeyOutcome outcome;
        int position; // the cursor position after a jump
    };

    Typing typingOf(QChar c) const;
    void pasteIntoCells(const QString& text);
    void abandonEdit();
    void refuseLeave(int emptyCell);
    void noteUserChange();
    void applyQtMask();
    void showContent(const QString& display);
    QString withOwnLiterals(const QString& display) const;
    QString emptyDisplay() const;
    int firstEmptyRequiredCell() const;
    bool hasCells() const { return !layout_.cells.isEmpty(); }

    EditMaskLayout layout_;
    QChar timeSeparator_ = QLatin1Char(':');
    QString shown_;           // the content as last seen, to tell a real change from a refused key
    QString atFocusIn_;       // what Escape restores
    bool refocusing_ = false; // taking the focus back is not receiving it anew
    bool reportPending_ = false;
};

} // namespace ui
