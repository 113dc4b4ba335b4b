#include "ui/controls/radio_group.h"

#include <QRadioButton>

namespace ui {

namespace {
// Item buttons stand in one column below the caption, each a row of this height.
constexpr int ItemLeft = 8;
constexpr int FirstItemTop = 14;
constexpr int ItemHeight = 26;
constexpr int ItemRightMargin = 2;
} // namespace

TRadioGroup::TRadioGroup(QWidget* parent)
    : TGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QStringList TRadioGroup::items() const {
    QStringList texts;
    for (const QRadioButton* b : buttons_)
        texts << b->text();
    return texts;
}

void TRadioGroup::setItems(const QStringList& items) {
    for (QRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(QStringLiteral("%1Item%2").arg(objectName()).arg(i));
        b->setGeometry(ItemLeft, FirstItemTop + i * ItemHeight,
                       width() - ItemLeft - ItemRightMargin, ItemHeight);
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && i != itemIndex_)
                select(i);
        });
        buttons_.push_back(b);
    }
    // The window description may give the index before the items.
    setItemIndex(requestedIndex_);
}

void TRadioGroup::setItemIndex(int index) {
    requestedIndex_ = index;
    if (index < -1 || index >= buttons_.size())
        index = -1;
    itemIndex_ = index;
    for (int i = 0; i < buttons_.size(); ++i) {
        QRadioButton* b = buttons_[i];
        const QSignalBlocker quiet(b);
        // Auto-exclusivity would refuse to clear the checked button of the set.
        b->setAutoExclusive(false);
        b->setChecked(i == index);
        b->setAutoExclusive(true);
    }
    updateTabStops();
}

QRadioButton* TRadioGroup::button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void TRadioGroup::select(int index) {
    itemIndex_ = requestedIndex_ = index;
    updateTabStops();
    emit clicked();
}

void TRadioGroup::updateTabStops() {
    // Tab reaches the selected button only; the others still take the focus from a click or
    // the arrow keys. With none selected the first button is the group's stop.
    const int stop = itemIndex_ >= 0 ? itemIndex_ : 0;
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace ui
