#pragma once
// A single-line field that edits by an edit mask of cells (edit_mask.h), "!90:00;1;_" for the
// countdown's time.

#include "ui/controls/edit_mask.h"
#include "ui/runtime/focus_guard.h"

#include <QLineEdit>

namespace ui {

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
    bool isComplete() const { return FirstEmptyRequiredCell(mask_, displayText()) < 0; }

    // Runs the leave check on an edited field; when a required cell is empty it beeps, keeps
    // the focus, puts the cursor on that cell, posts the error report and returns false.
    bool allowFocusLeave() override;

signals:
    // The leave check refused, with the content shown: the focus stays in the field.
    void leaveRefused(const QString& shown);
    // A key or a pasted text refused with the bell (input empty where the field is not told
    // what was refused), with the content shown after it.
    void inputRefused(const QString& input, const QString& shown);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class KeyOutcome { Typed, Jumped, Refused };
    struct Typing {
        KeyOutcome outcome;
        int position; // the cursor position after a jump
    };

    Typing typingOf(QChar c) const;
    void pasteIntoCells(const QString& text);
    // Rings the bell for input the cells do not take; empty when the field is not told what.
    void refuseInput(const QString& input);
    void abandonEdit();
    void refuseLeave(int emptyCell);
    void noteUserChange();
    void applyQtMask();
    void showContent(const QString& display);
    bool hasCells() const { return !mask_.cells.isEmpty(); }

    QString editMask_;
    EditMask mask_;
    bool edited_ = false;
    QChar timeSeparator_ = QLatin1Char(':');
    QString shown_;           // the content as last seen, to tell a real change from a refused key
    QString atFocusIn_;       // what Escape restores
    bool refocusing_ = false; // taking the focus back is not receiving it anew
    bool reportPending_ = false;
};

} // namespace ui
