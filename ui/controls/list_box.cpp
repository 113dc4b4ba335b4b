#include "ui/controls/list_box.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <memory>

namespace ui {

// Gives every row the list's item height; zero leaves the style's own height.
class TListBox::RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int height = 0;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (height > 0)
            size.setHeight(height);
        return size;
    }
};

namespace {

TListBox::Clock MonotonicClock() {
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

bool IsTypedText(const QString& text) {
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace

TListBox::TListBox(QWidget* parent)
    : QListWidget(parent)
    , rowHeight_(new RowHeightDelegate(this))
    , clock_(MonotonicClock()) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(rowHeight_);
}

int TListBox::itemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void TListBox::setItemHeight(int pixels) {
    itemHeight_ = pixels;
    rowHeight_->height = pixels;
    scheduleDelayedItemsLayout();
}

void TListBox::keyboardSearch(const QString& search) {
    if (!IsTypedText(search))
        return; // Escape and other control keys are no letters to look for
    startNewCollectionAfterPause();
    typed_ += search;
    selectByTypedText();
}

void TListBox::eraseTypedLetter() {
    startNewCollectionAfterPause();
    if (!typed_.isEmpty())
        typed_.chop(typed_.size() >= 2 && typed_.back().isLowSurrogate() ? 2 : 1);
    if (typed_.isEmpty())
        selectRowAndClick(0);
    else
        selectByTypedText();
}

void TListBox::startNewCollectionAfterPause() {
    const qint64 now = clock_();
    if (typedBefore_ && now - lastTypedAt_ >= TypeAheadDelayMs)
        typed_.clear();
    lastTypedAt_ = now;
    typedBefore_ = true;
}

void TListBox::selectByTypedText() {
    for (int r = 0; r < count(); ++r) {
        if (item(r)->text().startsWith(typed_, Qt::CaseInsensitive)) {
            selectRowAndClick(r);
            return;
        }
    }
}

void TListBox::selectRowAndClick(int row) {
    if (row < 0 || row >= count())
        return;
    setCurrentRow(row);
    if (inKeyPress_)
        clickDueFromKey_ = true; // raised once the key press is over
    else
        emit userClicked();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    inKeyPress_ = true;
    clickDueFromKey_ = false;
    const bool plainBackspace =
        event->key() == Qt::Key_Backspace &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plainBackspace) {
        eraseTypedLetter();
        event->accept();
    } else {
        QListWidget::keyPressEvent(event); // navigation keys; letters come to keyboardSearch
    }
    inKeyPress_ = false;
    if (clickDueFromKey_ || (itemIndex() != before && itemIndex() >= 0))
        emit userClicked();
}

// The list answers the left button only, as the platform's lists do: a right or a middle
// click neither selects a row nor raises the click event.
void TListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event); // ignored, as by a plain widget
        return;
    }
    if (!mouseDown_) {
        mouseDown_ = true;
        leftPressOnRow_ = false;
        selectedAtPress_ = itemIndex();
    }
    if (indexAt(event->position().toPoint()).isValid())
        leftPressOnRow_ = true;
    QListWidget::mousePressEvent(event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* event) {
    // The base class ends the gesture (drag selection, pressed row) before anything is raised,
    // so that a modal box opened by the handler finds the list at rest.
    if (event->button() == Qt::LeftButton)
        QListWidget::mouseReleaseEvent(event);
    else
        QWidget::mouseReleaseEvent(event);
    if (!mouseDown_ || event->buttons() != Qt::NoButton)
        return;
    mouseDown_ = false;
    const int selected = itemIndex();
    if (selected >= 0 && (leftPressOnRow_ || selected != selectedAtPress_))
        emit userClicked();
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl+click or Ctrl+Space on the selected row would leave the list with no selection.
    if (command & QItemSelectionModel::Deselect)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

} // namespace ui
