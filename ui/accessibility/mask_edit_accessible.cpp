/*
 * Presents a masked QLineEdit to assistive technology as text that can be read, selected and moved
 * through. The object has no fields of its own, so its answers come afresh from the widget. Text
 * by range, the character count and the character rectangles all work on the string from shown(),
 * so an offset means the same cell in each of them. Changes to the selection and the cursor act on
 * the widget at once.
 */
#include "ui/accessibility/mask_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace ui::accessibility {

namespace {

// Qt's line edit sets its text this far in from its frame.
constexpr int TextMargin = 2;

class AccessibleMaskEdit : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMaskEdit(QWidget* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QLineEdit* field() const { return qobject_cast<QLineEdit*>(object()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the reading interface is added here; a request for the editable one falls through
        // to the base class.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QLineEdit* edit = field()) {
            state.editable = !edit->isReadOnly();
            state.readOnly = edit->isReadOnly();
            state.selectableText = true;
        }
        return state;
    }

    // The end is one past the last selected character: two characters selected from 1 give 1 and
    // 3.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QLineEdit* edit = field();
        if (index != 0 || !edit || !edit->hasSelectedText())
            return;
        *start = edit->selectionStart();
        *end = *start + static_cast<int>(edit->selectedText().size());
    }
    int selectionCount() const override {
        const QLineEdit* edit = field();
        return edit && edit->hasSelectedText() ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int /*index*/) override {
        if (QLineEdit* edit = field())
            edit->deselect();
    }
    void setSelection(int /*index*/, int start, int end) override {
        // QLineEdit takes a start and a signed length, so 3 to 1 becomes length -2 and selects
        // backwards from 3.
        if (QLineEdit* edit = field())
            edit->setSelection(start, end - start);
    }
    int cursorPosition() const override {
        const QLineEdit* edit = field();
        return edit ? edit->cursorPosition() : 0;
    }
    void setCursorPosition(int position) override {
        if (QLineEdit* edit = field())
            edit->setCursorPosition(position);
    }
    // The end is exclusive: in "__:__", 0 to 2 gives "__" and 2 to 3 gives ":".
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QRect characterRect(int offset) const override {
        const QLineEdit* edit = field();
        const QString content = shown();
        // Must come before the measuring below: content.at() needs an index within the string, and
        // textLeft() uses the widget without a test.
        if (!edit || offset < 0 || offset >= content.size())
            return {};
        const QFontMetrics metrics = edit->fontMetrics();
        const int left = textLeft() + metrics.horizontalAdvance(content.left(offset));
        const int top = (edit->height() - metrics.height()) / 2;
        const QRect local(left, top, metrics.horizontalAdvance(content.at(offset)),
                          metrics.height());
        return QRect(edit->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    // The whole text is reported as one run without attributes, whatever the offset.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // Empty when the field is gone, so the count drops to 0 and offsetAtPoint() finds nothing.
    QString shown() const {
        const QLineEdit* edit = field();
        return edit ? edit->displayText() : QString();
    }
    int textLeft() const {
        const QLineEdit* edit = field();
        // A field without a frame adds no width here. With a frame of 1 and a left text margin of
        // 4, the text starts at 1 + 2 + 4 = 7.
        const int frame =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                : 0;
        return frame + TextMargin + edit->textMargins().left();
    }
};

} // namespace

QAccessibleInterface* NewAccessibleMaskEdit(QWidget* field) {
    return new AccessibleMaskEdit(field);
}

} // namespace ui::accessibility
