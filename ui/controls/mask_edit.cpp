#include "ui/controls/mask_edit.h"

namespace ui {

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskEdit::setEditMask(const QString& mask) { editMask_ = mask; }

void TMaskEdit::setTimeSeparator(const QString&) {}

QString TMaskEdit::fieldText() const { return text(); }

bool TMaskEdit::allowFocusLeave() { return true; }

} // namespace ui
