#include "ui/controls/combo_box.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <functional>
#include <utility>

namespace ui {

namespace {

bool IsTypedText(const QString& text) {
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace

// The combo's edit field. It reports each user change of its text exactly once, after the
// key (or paste, cut, drop) has done all its work, completing typed letters to an item first.
class ComboEdit : public QLineEdit {
public:
    struct Hooks {
        // The first item whose text begins with the given text in any case; empty for none.
        std::function<QString(const QString&)> itemStartingWith;
        // One user change of the text.
        std::function<void()> changed;
    };

    ComboEdit(Hooks hooks, QWidget* parent)
        : QLineEdit(parent)
        , hooks_(std::move(hooks)) {
        connect(this, &QLineEdit::textEdited, this, [this] { noteEdit(); });
    }

    // True while the field is being left: the combo then picks an item of the same text by
    // itself, which is no pick of the user's.
    bool isLeaving() const { return leaving_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // The stock field would finish editing and activate the item of the same text.
            event->accept();
            return;
        }
        const bool backspace = event->key() == Qt::Key_Backspace;
        inUserEdit_ = true;
        edited_ = false;
        QLineEdit::keyPressEvent(event);
        const bool shortcut =
            event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (edited_ && !shortcut && IsTypedText(event->text()))
            completeTypedText();
        inUserEdit_ = false;
        if (edited_ || backspace)
            hooks_.changed();
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        inUserEdit_ = true;
        edited_ = false;
        QLineEdit::inputMethodEvent(event);
        if (edited_ && IsTypedText(event->commitString()))
            completeTypedText();
        inUserEdit_ = false;
        if (edited_)
            hooks_.changed();
    }

    void focusOutEvent(QFocusEvent* event) override {
        leaving_ = true;
        QLineEdit::focusOutEvent(event);
        leaving_ = false;
    }

private:
    // A change outside a key press (the context menu's paste, cut or delete, a drop) is
    // reported at once.
    void noteEdit() {
        if (inUserEdit_)
            edited_ = true;
        else
            hooks_.changed();
    }

    // Typed letters at the end of the text take the rest of the first matching item, selected
    // so that the next letter replaces it.
    void completeTypedText() {
        if (hasSelectedText() || cursorPosition() != text().size())
            return;
        const QString typed = text();
        if (typed.isEmpty())
            return;
        const QString item = hooks_.itemStartingWith(typed);
        if (item.size() <= typed.size())
            return;
        const QString rest = item.mid(typed.size());
        insert(rest); // an edit of its own, so that undo takes the completion back first
        // A month's name is a few letters: its length fits the int that QLineEdit takes.
        setSelection(static_cast<int>(typed.size()), static_cast<int>(rest.size()));
    }

    Hooks hooks_;
    bool inUserEdit_ = false;
    bool edited_ = false;
    bool leaving_ = false;
};

// Gives the drop-down list's rows the combo's item height and otherwise leaves drawing and
// input to the style's own delegate, which it wraps.
class TComboBox::RowHeightDelegate : public QAbstractItemDelegate {
public:
    RowHeightDelegate(QAbstractItemDelegate* styleDelegate, QObject* parent)
        : QAbstractItemDelegate(parent)
        , style_(styleDelegate) {}

    int height = 0;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (style_)
            style_->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = style_ ? style_->sizeHint(option, index) : QSize();
        if (height > 0)
            size.setHeight(height);
        return size;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        return style_ && style_->editorEvent(event, model, option, index);
    }

private:
    QPointer<QAbstractItemDelegate> style_;
};

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent) {
    edit_ = new ComboEdit({[this](const QString& prefix) { return firstItemStartingWith(prefix); },
                           [this] { raiseChanged(); }},
                          this);
    // The field makes the box editable. The drop-down list, which setEditable would build at
    // once, is built when it first opens.
    setLineEdit(edit_);
    setCompleter(nullptr); // setLineEdit installs one; the field completes by itself
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(VisibleItems);

    connect(this, &QComboBox::activated, this, [this] {
        if (!edit_->isLeaving())
            raiseChanged();
    });
    // The first items put into an empty box become its current item, which would replace a
    // text set before them.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (heldText_ && first == 0 && last + 1 == count())
                    showHeldText();
            });
}

void TComboBox::setText(const QString& text) {
    heldText_ = text;
    showHeldText();
}

void TComboBox::showHeldText() {
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(*heldText_);
}

void TComboBox::setItemHeight(int pixels) {
    itemHeight_ = pixels;
    if (rowHeight_)
        rowHeight_->height = pixels;
}

void TComboBox::prepareList() {
    if (rowHeight_)
        return;
    // What setEditable does for a style whose drop-down is a popup list: scroll bar as needed.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rowHeight_ = new RowHeightDelegate(itemDelegate(), this);
    rowHeight_->height = itemHeight_;
    setItemDelegate(rowHeight_);
}

void TComboBox::showPopup() {
    prepareList();
    // The drop-down is a window of its own, which does not inherit the box's font: the list
    // shows its items in the window's font, like the field.
    if (QWidget* popup = view()->window(); popup != window())
        popup->setFont(font());
    stepFromNamedItem([this] { QComboBox::showPopup(); });
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        stepFromNamedItem([this, event] { QComboBox::keyPressEvent(event); });
        break;
    default:
        QComboBox::keyPressEvent(event);
        break;
    }
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    stepFromNamedItem([this, event] { QComboBox::wheelEvent(event); });
}

void TComboBox::raiseChanged() {
    heldText_.reset();
    emit changed();
}

QString TComboBox::firstItemStartingWith(const QString& prefix) const {
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (item.startsWith(prefix, Qt::CaseInsensitive))
            return item;
    }
    return {};
}

// Typing does not move the combo's current item. Before the arrows, the wheel or the list step
// from it, the item the field names (in any case) becomes current; when the step picks nothing,
// the field gets its text back as it was typed.
void TComboBox::stepFromNamedItem(const std::function<void()>& step) {
    const QString typed = currentText();
    const int named = findText(typed, Qt::MatchFixedString);
    if (named < 0 || named == currentIndex()) {
        step();
        return;
    }
    const int selectionStart = edit_->selectionStart();
    const int selectionLength = edit_->selectionLength();
    const int cursor = edit_->cursorPosition();
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(named);
    }
    step();
    if (currentIndex() == named && currentText() != typed) {
        const QSignalBlocker quiet(this);
        edit_->setText(typed);
        if (selectionStart >= 0)
            edit_->setSelection(selectionStart, selectionLength);
        else
            edit_->setCursorPosition(cursor);
    }
}

} // namespace ui
