#include "ui/controls/combo_box.h"

#include <QLineEdit>

namespace ui {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::changed);
}

void TComboBox::setText(const QString& text) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(text);
}

} // namespace ui
