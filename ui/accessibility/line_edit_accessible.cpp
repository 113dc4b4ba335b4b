/*
 * Presents a one-line text field to assistive technology: its text, selection, caret, the screen
 * position of its characters, and changes to its text. Reading and geometry go by the text as
 * displayed, while changes go by the field's real text. Selection and caret are set at once;
 * insertions and deletions come down to replaceText, which checks the field, queues the change and
 * checks again when it runs. The two factories at the end differ only in whether clients are
 * offered the editing interface.
 */
#include "ui/accessibility/line_edit_accessible.h"

#include "ui/accessibility/queued_action.h"
#include "ui/accessibility/text_geometry.h"
#include "ui/accessibility/text_segments.h"
#include "ui/accessibility/users_reach.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace ui::accessibility {

namespace {

// Qt's line edit sets its text this far in from its frame.
constexpr int TextMargin = 2;

class AccessibleLineEdit : public QAccessibleWidget,
                           public BoundedTextInterface,
                           public QAccessibleEditableTextInterface,
                           public TextGeometry {
public:
    // The text by range, beside the interface's text by kind below.
    using BoundedTextInterface::text;
    AccessibleLineEdit(QWidget* field, bool editableByRequest)
        : QAccessibleWidget(field, QAccessible::EditableText)
        , editableByRequest_(editableByRequest) {}

    // Null once the widget is gone, or if it is no QLineEdit, so the result is tested before each
    // use; textLeft and textTop leave that test to their callers.
    QLineEdit* field() const { return qobject_cast<QLineEdit*>(object()); }

    // The result is a bare void* that Qt casts back to the interface asked for. With several base
    // classes each lies at its own address in the object, so the static_cast must name exactly
    // that interface; returning plain this would give a wrong pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && editableByRequest_)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // The displayed text, so a password field gives its mask characters and not what was
        // typed.
        if (kind == QAccessible::Value)
            return shown();
        QString said = QAccessibleWidget::text(kind);
        if (said.isEmpty() && kind == QAccessible::Description)
            if (const QLineEdit* edit = field())
                said = edit->placeholderText();
        return said;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QLineEdit* edit = field()) {
            state.editable = !edit->isReadOnly();
            state.readOnly = edit->isReadOnly();
            state.selectableText = true;
            // Every echo mode but Normal counts, including the one that shows nothing at all.
            state.passwordEdit = edit->echoMode() != QLineEdit::Normal;
        }
        return state;
    }

    // -- the text ------------------------------------------------------------------------------

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QLineEdit* edit = field();
        if (index != 0 || !edit || !edit->hasSelectedText())
            return;
        *start = edit->selectionStart();
        *end = edit->selectionEnd();
    }
    int selectionCount() const override {
        const QLineEdit* edit = field();
        return edit && edit->hasSelectedText() ? 1 : 0;
    }
    // A line edit has one selection at most, so adding one replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override {
        if (QLineEdit* edit = field())
            edit->deselect();
    }
    void setSelection(int /*index*/, int start, int end) override {
        QLineEdit* edit = field();
        if (!edit)
            return;
        // Both ends within the text, however far apart they were asked: a selection made
        // backwards keeps its direction.
        const qint64 length = characterCount();
        const auto from = static_cast<int>(std::clamp<qint64>(start, 0, length));
        // An end of -1 means the end of the text. With 10 characters, start 4 and end -1 select 6
        // from 4; start 8 and end 3 give a length of -5, which selects backwards from 8.
        const auto to = static_cast<int>(std::clamp<qint64>(end == -1 ? length : end, 0, length));
        edit->setSelection(from, to - from);
    }
    int cursorPosition() const override {
        const QLineEdit* edit = field();
        return edit ? edit->cursorPosition() : 0;
    }
    void setCursorPosition(int position) override {
        if (QLineEdit* edit = field())
            edit->setCursorPosition(
                static_cast<int>(std::clamp<qint64>(position, 0, characterCount())));
    }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {}; // and no offset + 1 past the largest int
        return rangeRect(offset, offset + 1);
    }
    // The character whose box holds the point; -1 where none does.
    int offsetAtPoint(const QPoint& point) const override {
        const QLineEdit* edit = field();
        if (!edit)
            return -1;
        // For an empty text this is an empty rectangle that contains no point, so the search below
        // always has a character to find.
        const QRect box = rangeRect(0, characterCount());
        if (!box.contains(point))
            return -1;
        const std::vector<int> edges = CharacterEdges(shown(), edit->fontMetrics());
        const int x = point.x() - box.left();
        // The last character that starts at or before x.
        const auto after = std::upper_bound(edges.begin(), edges.end() - 1, x);
        // With edges 0, 7, 12, 20 and x = 9, the first edge beyond x is 12 at index 2, so the
        // answer is character 1. The last edge is left out of the search because no character
        // starts there.
        return static_cast<int>(after - edges.begin()) - 1;
    }
    // The range runs from start up to but not including end, and the result is in screen
    // coordinates. An end past the text is cut back to it; a start past it, or an empty range,
    // gives an empty rectangle.
    QRect rangeRect(int start, int end) const override {
        const QLineEdit* edit = field();
        const QString content = shown();
        if (!edit || start < 0 || end <= start || start >= content.size())
            return {};
        const std::vector<int> edges = CharacterEdges(content, edit->fontMetrics());
        const int last = std::min<int>(end, static_cast<int>(content.size()));
        const int height = edit->fontMetrics().height();
        const QRect local(
            textLeft() + edges[static_cast<std::size_t>(start)], textTop(),
            edges[static_cast<std::size_t>(last)] - edges[static_cast<std::size_t>(start)], height);
        return QRect(edit->mapToGlobal(local.topLeft()), local.size());
    }
    TextSegment charactersWithin(const QRect& area, Clip horizontal, Clip vertical) const override {
        const QLineEdit* edit = field();
        if (!edit)
            return {};
        const QPoint origin = edit->mapToGlobal(QPoint(textLeft(), textTop()));
        return CharactersWithin(CharacterEdges(shown(), edit->fontMetrics()), origin.x(),
                                origin.y(), edit->fontMetrics().height(), area, horizontal,
                                vertical);
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // -- changes asked for by assistive technology ---------------------------------------------

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // As typing would: not in a field that is read-only, disabled or not shown, and once the
    // request has been answered (the field's handlers may open a box).
    void replaceText(int start, int end, const QString& text) override {
        QLineEdit* edit = field();
        if (!edit || edit->isReadOnly() || !InUsersReach(*edit))
            return;
        // Measured on text(), not on the displayed text, because the two can differ in length when
        // the echo mode is not Normal.
        const TextSegment range = ClampedRange(start, end, edit->text().size());
        // The field may be destroyed before the queued change runs; the QPointer is then null, and
        // the change is dropped.
        QPointer<QLineEdit> target(edit);
        RunAfterRequest(edit, [target, range, text] {
            if (!target || target->isReadOnly() || !InUsersReach(*target))
                return;
            QString content = target->text();
            // The text may have become shorter since the request, so the range is fitted again to
            // the length it has now.
            const TextSegment now = ClampedRange(range.start, range.end, content.size());
            // For abcdef, the range 2 to 4 and the text X, this sets abXef. An insertion has equal
            // ends and so removes nothing.
            target->setText(content.replace(now.start, now.end - now.start, text));
        });
    }

private:
    QString content() const override { return shown(); }
    QString shown() const {
        const QLineEdit* edit = field();
        return edit ? edit->displayText() : QString();
    }
    int textLeft() const {
        const QLineEdit* edit = field();
        const int frame =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                : 0;
        // With a frame of 1 and a left text margin of 5, the text starts at 1 + 2 + 5 = 8.
        return frame + TextMargin + edit->textMargins().left();
    }
    // The line of text is centred in the field's height: 30 high with a font height of 20 gives 5.
    int textTop() const {
        const QLineEdit* edit = field();
        return (edit->height() - edit->fontMetrics().height()) / 2;
    }

    bool editableByRequest_;
};

} // namespace

QAccessibleInterface* NewAccessibleLineEdit(QWidget* field) {
    return new AccessibleLineEdit(field, true);
}

// Without the editing interface, clients can still read the text, select in it and move the caret.
QAccessibleInterface* NewAccessibleMaskEdit(QWidget* field) {
    return new AccessibleLineEdit(field, false);
}

} // namespace ui::accessibility
