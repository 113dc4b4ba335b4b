#include "ui/controls/mask_edit.h"

#include "ui/controls/focus_in_caret.h"
#include "ui/runtime/bell.h"
#include "ui/runtime/error_report.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace ui {

namespace {

using CellKind = EditMask::CellKind;

// The separator cell's character when the locale gives none of one character.
constexpr char16_t DefaultTimeSeparator = u':';

bool IsTypedText(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false; // a shortcut, not a character
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace

const QString TMaskEdit::InvalidInputMessage =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes");

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent) {
    // A drop would bypass the typing rules; pastes are fitted into the cells instead.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &TMaskEdit::noteUserChange);
    // Keys are filtered before QLineEdit sees them; this catches any other way in (an input
    // method's text, for one).
    connect(this, &QLineEdit::inputRejected, this, [this] { refuseInput(QString()); });
}

void TMaskEdit::setEditMask(const QString& mask) {
    editMask_ = mask;
    mask_ = ParseEditMask(mask);
    UseTimeSeparator(mask_, timeSeparator_);
    edited_ = false;
    if (!hasCells()) {
        setInputMask(QString{});
        return;
    }
    applyQtMask();
    showContent(EmptyDisplay(mask_));
    atFocusIn_ = shown_;
}

void TMaskEdit::setTimeSeparator(const QString& separator) {
    timeSeparator_ = separator.size() == 1 ? separator.front() : QChar(DefaultTimeSeparator);
    UseTimeSeparator(mask_, timeSeparator_);
    if (!hasCells())
        return;
    const QString content = displayText();
    const int cursor = cursorPosition();
    applyQtMask(); // Qt re-fits the old text and may shift digits: the content is set back
    showContent(content);
    setCursorPosition(cursor);
    atFocusIn_ = WithShownLiterals(mask_, atFocusIn_);
}

QString TMaskEdit::fieldText() const {
    return hasCells() ? YieldedText(mask_, displayText()) : text();
}

bool TMaskEdit::allowFocusLeave() {
    if (!edited_)
        return true;
    const int empty = FirstEmptyRequiredCell(mask_, displayText());
    if (empty < 0)
        return true;
    refuseLeave(empty);
    return false;
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    if (!hasCells()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        allowFocusLeave(); // the focus stays either way, and the key goes no further
        event->accept();
        return;
    case Qt::Key_Escape:
        if (edited_) {
            abandonEdit();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteIntoCells(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (IsTypedText(event)) {
        const QString typed = event->text();
        const Typing typing =
            typed.size() == 1 ? typingOf(typed.front()) : Typing{KeyOutcome::Refused, 0};
        if (typing.outcome != KeyOutcome::Typed) {
            if (typing.outcome == KeyOutcome::Jumped)
                setCursorPosition(typing.position);
            else
                refuseInput(typed);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event); // a digit overwrites the cell; Delete, Backspace, arrows
}

void TMaskEdit::focusInEvent(QFocusEvent* event) {
    // The focus coming back when the window is activated again (after the error report, for
    // one) or a context menu closes is not the field receiving it anew.
    const Qt::FocusReason reason = event->reason();
    if (hasCells() && !refocusing_ && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason)
        atFocusIn_ = displayText();
    // Entered by Tab, the field puts its cursor on the first cell before Qt tells of the focus;
    // a screen reader is told of the field, not of that cursor.
    const QuietCaretDuringFocusIn quiet(*this, reason);
    QLineEdit::focusInEvent(event);
}

bool TMaskEdit::focusNextPrevChild(bool next) {
    // Tab and Backtab; a field being hidden or disabled lets the focus go.
    if (isVisible() && isEnabled() && !allowFocusLeave())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    if (hasCells()) {
        for (QAction* action : menu->actions()) {
            // QLineEdit names its paste action with its own translation and the shortcut.
            if (!action->text().startsWith(QLineEdit::tr("&Paste")))
                continue;
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { pasteIntoCells(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection on X11; it goes into the cells like any paste.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasCells() && event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        pasteIntoCells(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

TMaskEdit::Typing TMaskEdit::typingOf(QChar c) const {
    const auto& cells = mask_.cells;
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    for (int i = from; i < cells.size(); ++i) {
        if (cells[i].kind == CellKind::Literal)
            continue;
        if (c != mask_.blank && Accepts(cells[i], c))
            return {KeyOutcome::Typed, i};
        break;
    }
    // A literal typed ahead of its cell moves the cursor past it: the separator typed in the
    // hours goes on to the minutes, leaving the hour cells as they are.
    for (int i = from; i < cells.size(); ++i)
        if (cells[i].kind == CellKind::Literal && cells[i].literal == c)
            return {KeyOutcome::Jumped, i + 1};
    return {KeyOutcome::Refused, from};
}

// A paste is typed into the cells from the cursor as if its characters were keys, but for a
// literal that the cursor has just passed (the ":" of a pasted "12:34"), which is taken as read.
// Characters the field would refuse are left out, with one beep. It is an edit when it changes
// the content.
void TMaskEdit::pasteIntoCells(const QString& text) {
    bool refused = false;
    for (const QChar c : text.trimmed()) {
        const Typing typing = typingOf(c);
        if (typing.outcome == KeyOutcome::Typed) {
            insert(QString(c)); // replaces a selection, overwrites the cell, moves on
        } else if (typing.outcome == KeyOutcome::Jumped) {
            setCursorPosition(typing.position);
        } else {
            const int before = cursorPosition() - 1;
            const bool justPassed = before >= 0 && before < mask_.cells.size() &&
                                    mask_.cells[before].kind == CellKind::Literal &&
                                    mask_.cells[before].literal == c;
            refused = refused || !justPassed;
        }
    }
    if (refused)
        refuseInput(text);
}

void TMaskEdit::refuseInput(const QString& input) {
    emit inputRefused(input, displayText());
    RingBell();
}

void TMaskEdit::abandonEdit() {
    showContent(atFocusIn_);
    edited_ = false;
    setCursorPosition(0);
}

void TMaskEdit::refuseLeave(int emptyCell) {
    emit leaveRefused(displayText());
    RingBell();
    if (window()->focusWidget() != this) {
        const QScopedValueRollback<bool> taking(refocusing_, true);
        setFocus(Qt::OtherFocusReason);
    }
    setCursorPosition(emptyCell);
    // Posted: a box opened in the middle of a press or a focus move would leave the window
    // without a focused control. One report per burst of refusals.
    if (reportPending_)
        return;
    reportPending_ = true;
    QTimer::singleShot(0, this, [this] {
        reportPending_ = false;
        ReportError(InvalidInputMessage);
    });
}

// textEdited also comes for keys that change nothing; only a changed content is an edit.
void TMaskEdit::noteUserChange() {
    const QString shown = displayText();
    if (shown == shown_)
        return;
    shown_ = shown;
    edited_ = true;
}

void TMaskEdit::applyQtMask() {
    setInputMask(QtInputMask(mask_));
}

// Sets a content shown before (with any separator) back exactly, cell for cell.
void TMaskEdit::showContent(const QString& display) {
    setText(WithShownLiterals(mask_, display));
    shown_ = displayText();
}

} // namespace ui
