#include "ui/controls/up_down.h"

#include <QLineEdit>

namespace ui {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void TUpDown::setAssociate(QLineEdit* edit) { associate_ = edit; }

void TUpDown::step(TUDBtnType direction) {
    position_ += direction == TUDBtnType::btNext ? 1 : -1;
    if (associate_)
        associate_->setText(QString::number(position_));
    emit clicked(direction);
}

} // namespace ui
