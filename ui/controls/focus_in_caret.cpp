#include "ui/controls/focus_in_caret.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

namespace {

const QWidget* quietField = nullptr;
QAccessible::UpdateHandler handlerBefore = nullptr;

void PassOn(QAccessibleEvent* event);

// Every notice passes while the field handles its focus-in, but the field's cursor.
void HoldCaret(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextCaretMoved && event->object() == quietField)
        return;
    PassOn(event);
}

void PassOn(QAccessibleEvent* event) {
    if (handlerBefore) {
        handlerBefore(event);
        return;
    }
    // With no handler installed, Qt hands a notice to the platform's bridge (AT-SPI).
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HoldCaret);
}

} // namespace

QuietCaretDuringFocusIn::QuietCaretDuringFocusIn(QWidget& field, Qt::FocusReason reason) {
    const bool movesCursor = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::ShortcutFocusReason;
    if (!movesCursor || quietField || !QAccessible::isActive())
        return;
    quiet_ = true;
    quietField = &field;
    handlerBefore = QAccessible::installUpdateHandler(HoldCaret);
}

QuietCaretDuringFocusIn::~QuietCaretDuringFocusIn() {
    if (!quiet_)
        return;
    QAccessible::installUpdateHandler(handlerBefore);
    handlerBefore = nullptr;
    quietField = nullptr;
}

} // namespace ui
