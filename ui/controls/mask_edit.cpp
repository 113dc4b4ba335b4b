#include "ui/controls/mask_edit.h"

#include "ui/accessibility/focus_in_caret.h"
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

#include <algorithm>
#include <array>

namespace ui {

namespace {

using CellKind = EditMaskLayout::CellKind;

struct MaskLetter {
    char16_t letter;
    CellKind kind;
    bool required;
};

constexpr std::array<MaskLetter, 9> MaskLetters{{
    {u'0', CellKind::Digit, true},
    {u'9', CellKind::Digit, false},
    {u'#', CellKind::DigitOrSign, false},
    {u'L', CellKind::Letter, true},
    {u'l', CellKind::Letter, false},
    {u'A', CellKind::LetterOrDigit, true},
    {u'a', CellKind::LetterOrDigit, false},
    {u'C', CellKind::AnyCharacter, true},
    {u'c', CellKind::AnyCharacter, false},
}};

constexpr char16_t FieldSeparator = u';';
constexpr char16_t Escape = u'\\';
constexpr char16_t LeadingBlanks = u'!';
constexpr char16_t TimeSeparator = u':';
constexpr char16_t DateSeparator = u'/';
constexpr char16_t DropLiterals = u'0';

// The mask's fields, split at every ";" that is not escaped.
QStringList SplitFields(const QString& mask) {
    QStringList fields(QString{});
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == Escape && i + 1 < mask.size()) {
            fields.back() += mask[i];
            fields.back() += mask[++i];
        } else if (mask[i] == FieldSeparator) {
            fields.append(QString{});
        } else {
            fields.back() += mask[i];
        }
    }
    return fields;
}

EditMaskLayout::Cell LiteralCell(QChar c, bool timeSeparator = false) {
    return {CellKind::Literal, false, c, timeSeparator};
}

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// What a cell takes from the keyboard. The classes are ASCII, as the Qt mask letters below are,
// so that a character let through here is never refused by QLineEdit's own mask.
bool Accepts(CellKind kind, QChar c) {
    switch (kind) {
    case CellKind::Digit:
        return IsAsciiDigit(c);
    case CellKind::DigitOrSign:
        return IsAsciiDigit(c) || c == u'+' || c == u'-';
    case CellKind::Letter:
        return IsAsciiLetter(c);
    case CellKind::LetterOrDigit:
        return IsAsciiLetter(c) || IsAsciiDigit(c);
    case CellKind::AnyCharacter:
        return c.isPrint();
    case CellKind::Literal:
        return false;
    }
    return false;
}

// The Qt mask letter of a cell. Every cell is "permitted, not required" in Qt's terms: Qt
// re-fits a text with an empty required cell by moving the later characters forward, so only
// an all-optional mask can be given back a content exactly; which cells are required is this
// field's own check.
QChar QtMaskLetter(CellKind kind) {
    switch (kind) {
    case CellKind::Digit:
        return u'0';
    case CellKind::DigitOrSign:
        return u'#';
    case CellKind::Letter:
        return u'a';
    case CellKind::LetterOrDigit:
        return u'n';
    case CellKind::AnyCharacter:
    case CellKind::Literal:
        break;
    }
    return u'x';
}

// The character a literal cell shows. Qt's mask syntax cannot hold a ";" (it always ends the
// mask there), so such a separator shows as ":" while the yielded text keeps the ";".
QChar ShownLiteral(const EditMaskLayout::Cell& cell) {
    return cell.literal == FieldSeparator ? QChar(TimeSeparator) : cell.literal;
}

bool IsTypedText(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false; // a shortcut, not a character
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

void UseTimeSeparator(EditMaskLayout& layout, QChar separator) {
    for (EditMaskLayout::Cell& cell : layout.cells)
        if (cell.timeSeparator)
            cell.literal = separator;
}

void DefaultBeep() {
    QApplication::beep();
}

std::function<void()>& BeepFunction() {
    static std::function<void()> beep = DefaultBeep;
    return beep;
}

void Beep() {
    BeepFunction()();
}

} // namespace

EditMaskLayout ParseEditMask(const QString& mask) {
    EditMaskLayout layout;
    const QStringList fields = SplitFields(mask);
    if (fields.size() > 1)
        layout.keepLiterals = fields[1] != QChar(DropLiterals);
    if (fields.size() > 2 && !fields[2].isEmpty())
        layout.blank = fields[2].front();

    const QString& cells = fields.front();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QChar c = cells[i];
        if (c == LeadingBlanks) {
            layout.leadingBlanks = true;
        } else if (c == u'<' || c == u'>') {
            // case conversion: no cell
        } else if (c == Escape) {
            if (i + 1 < cells.size())
                layout.cells.append(LiteralCell(cells[++i]));
        } else if (c == TimeSeparator) {
            layout.cells.append(LiteralCell(c, true));
        } else if (c == DateSeparator) {
            layout.cells.append(LiteralCell(c));
        } else {
            const auto* letter = std::find_if(MaskLetters.begin(), MaskLetters.end(),
                                              [c](const MaskLetter& m) { return m.letter == c; });
            if (letter != MaskLetters.end())
                layout.cells.append({letter->kind, letter->required, QChar{}, false});
            else
                layout.cells.append(LiteralCell(c));
        }
    }
    return layout;
}

const QString TMaskEdit::InvalidInputMessage =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes");

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent) {
    // A drop would bypass the typing rules; pastes are fitted into the cells instead.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &TMaskEdit::noteUserChange);
    // Keys are filtered before QLineEdit sees them; this catches any other way in (an input
    // method's text, for one).
    connect(this, &QLineEdit::inputRejected, this, [] { Beep(); });
}

void TMaskEdit::setBeepFunction(std::function<void()> beep) {
    BeepFunction() = beep ? std::move(beep) : std::function<void()>(DefaultBeep);
}

void TMaskEdit::setEditMask(const QString& mask) {
    editMask_ = mask;
    layout_ = ParseEditMask(mask);
    UseTimeSeparator(layout_, timeSeparator_);
    edited_ = false;
    if (!hasCells()) {
        setInputMask(QString{});
        return;
    }
    applyQtMask();
    showContent(emptyDisplay());
    atFocusIn_ = shown_;
}

void TMaskEdit::setTimeSeparator(const QString& separator) {
    timeSeparator_ = separator.size() == 1 ? separator.front() : QChar(TimeSeparator);
    UseTimeSeparator(layout_, timeSeparator_);
    if (!hasCells())
        return;
    const QString content = displayText();
    const int cursor = cursorPosition();
    applyQtMask(); // Qt re-fits the old text and may shift digits: the content is set back
    showContent(content);
    setCursorPosition(cursor);
    atFocusIn_ = withOwnLiterals(atFocusIn_);
}

QString TMaskEdit::fieldText() const {
    if (!hasCells())
        return text();
    const QString shown = displayText();
    QString result;
    for (qsizetype i = 0; i < layout_.cells.size(); ++i) {
        const EditMaskLayout::Cell& cell = layout_.cells[i];
        if (cell.kind == CellKind::Literal) {
            if (layout_.keepLiterals)
                result += cell.literal;
        } else {
            const bool filled = i < shown.size() && shown[i] != layout_.blank;
            result += filled ? shown[i] : QChar(u' ');
        }
    }
    return result;
}

bool TMaskEdit::allowFocusLeave() {
    if (!edited_)
        return true;
    const int empty = firstEmptyRequiredCell();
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
                Beep();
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
    const accessibility::QuietCaretDuringFocusIn quiet(*this, reason);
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
    const auto& cells = layout_.cells;
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    for (int i = from; i < cells.size(); ++i) {
        if (cells[i].kind == CellKind::Literal)
            continue;
        if (c != layout_.blank && Accepts(cells[i].kind, c))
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
            const bool justPassed = before >= 0 && before < layout_.cells.size() &&
                                    layout_.cells[before].kind == CellKind::Literal &&
                                    layout_.cells[before].literal == c;
            refused = refused || !justPassed;
        }
    }
    if (refused)
        Beep();
}

void TMaskEdit::abandonEdit() {
    showContent(atFocusIn_);
    edited_ = false;
    setCursorPosition(0);
}

void TMaskEdit::refuseLeave(int emptyCell) {
    Beep();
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
    QString qtMask;
    for (const EditMaskLayout::Cell& cell : layout_.cells) {
        if (cell.kind == CellKind::Literal) {
            qtMask += QChar(Escape); // an unescaped letter would be a Qt mask letter
            qtMask += ShownLiteral(cell);
        } else {
            qtMask += QtMaskLetter(cell.kind);
        }
    }
    qtMask += QChar(FieldSeparator);
    qtMask += layout_.blank;
    setInputMask(qtMask);
}

// Sets a content shown before (with any separator) back exactly, cell for cell.
void TMaskEdit::showContent(const QString& display) {
    setText(withOwnLiterals(display));
    shown_ = displayText();
}

QString TMaskEdit::withOwnLiterals(const QString& display) const {
    if (display.size() != layout_.cells.size())
        return emptyDisplay();
    QString result = display;
    for (qsizetype i = 0; i < layout_.cells.size(); ++i)
        if (layout_.cells[i].kind == CellKind::Literal)
            result[i] = ShownLiteral(layout_.cells[i]);
    return result;
}

QString TMaskEdit::emptyDisplay() const {
    QString result;
    for (const EditMaskLayout::Cell& cell : layout_.cells)
        result += cell.kind == CellKind::Literal ? ShownLiteral(cell) : layout_.blank;
    return result;
}

int TMaskEdit::firstEmptyRequiredCell() const {
    const QString shown = displayText();
    for (qsizetype i = 0; i < layout_.cells.size(); ++i)
        if (layout_.cells[i].required && (i >= shown.size() || shown[i] == layout_.blank))
            return static_cast<int>(i);
    return -1;
}

} // namespace ui
