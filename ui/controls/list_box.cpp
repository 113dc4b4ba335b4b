#include "ui/controls/list_box.h"

namespace ui {

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QAbstractItemView::clicked, this, &TListBox::userClicked);
}

} // namespace ui
