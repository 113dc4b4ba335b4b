#include "ui/accessibility/up_down_accessible.h"

#include "ui/accessibility/queued_action.h"
#include "ui/accessibility/users_reach.h"
#include "ui/controls/up_down.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace ui::accessibility {

namespace {

// A step asked for by assistive technology runs as a click on the arrow would run it: the
// associate gets the new number, then clicked() raises the window's handler. As with a click,
// nothing happens on a spinner out of the user's reach.

void StepLater(TUpDown* upDown, TUDBtnType direction) {
    if (InUsersReach(*upDown))
        RunAfterRequest(upDown, [upDown, direction] {
            if (InUsersReach(*upDown))
                upDown->step(direction);
        });
}

class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::SpinBox) {
        auto* spinner = qobject_cast<TUpDown*>(widget);
        if (!spinner)
            return;
        told_ = spinner->stepStart();
        // Looked up anew at each change: this object may go before the spinner does.
        QObject::connect(spinner, &TUpDown::stepStartChanged, spinner, [spinner] {
            if (!QAccessible::isActive())
                return;
            if (auto* accessible =
                    dynamic_cast<AccessibleUpDown*>(QAccessible::queryAccessibleInterface(spinner)))
                accessible->tellValue();
        });
    }

    // The value, when it is another than the one last told.
    void tellValue() {
        const TUpDown* spinner = upDown();
        if (!spinner || spinner->stepStart() == told_)
            return;
        told_ = spinner->stepStart();
        QAccessibleValueChangeEvent change(object(), told_);
        QAccessible::updateAccessibility(&change);
    }

    // Read through the meta-object: a spinner being destroyed is no longer one.
    TUpDown* upDown() const { return qobject_cast<TUpDown*>(object()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        const TUpDown* spinner = upDown();
        if (kind == QAccessible::Value && spinner)
            return QString::number(spinner->stepStart());
        return QAccessibleWidget::text(kind);
    }

    // The field the spinner writes is the one it controls.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        const TUpDown* spinner = upDown();
        if (spinner && spinner->associate() && (match & QAccessible::Controlled))
            if (QAccessibleInterface* field =
                    QAccessible::queryAccessibleInterface(spinner->associate()))
                found.append({field, QAccessible::Controlled});
        return found;
    }

    // The number a step starts from: the field's when it holds a whole number within the
    // range, which is what a sighted user reads there; the spinner's own value otherwise.
    QVariant currentValue() const override {
        const TUpDown* spinner = upDown();
        return spinner ? spinner->stepStart() : 0;
    }
    // The value changes only by a step, which raises the window's handler; Increase and
    // Decrease are the way to step it.
    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant maximumValue() const override {
        const TUpDown* spinner = upDown();
        return spinner ? std::max(spinner->min(), spinner->max()) : 0;
    }
    QVariant minimumValue() const override {
        const TUpDown* spinner = upDown();
        return spinner ? std::min(spinner->min(), spinner->max()) : 0;
    }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        TUpDown* spinner = upDown();
        if (!spinner)
            return;
        if (name == increaseAction())
            StepLater(spinner, TUDBtnType::btNext);
        else if (name == decreaseAction())
            StepLater(spinner, TUDBtnType::btPrev);
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

private:
    int told_ = 0;
};

// An arrow of the spinner: a button whose press is one step, as a click on it is. (The stock
// press of an auto-repeating tool button would leave its repeat timer running.)
class AccessibleUpDownArrow : public QAccessibleWidget {
public:
    AccessibleUpDownArrow(QWidget* arrow, TUDBtnType direction)
        : QAccessibleWidget(arrow, QAccessible::PushButton)
        , direction_(direction) {}

    TUpDown* upDown() const { return qobject_cast<TUpDown*>(parentObject()); }

    QString text(QAccessible::Text kind) const override {
        const TUpDown* spinner = upDown();
        if (kind == QAccessible::Name && spinner)
            return direction_ == TUDBtnType::btNext ? spinner->nextArrowName()
                                                    : spinner->previousArrowName();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QToolButton*>(object()))
            state.pressed = button->isDown();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (TUpDown* spinner = upDown(); spinner && name == pressAction())
            StepLater(spinner, direction_);
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

private:
    TUDBtnType direction_;
};

} // namespace

QAccessibleInterface* NewAccessibleUpDown(QWidget* upDown) {
    return new AccessibleUpDown(upDown);
}

QAccessibleInterface* NewAccessibleUpDownArrow(QWidget* arrow) {
    const auto* spinner = qobject_cast<const TUpDown*>(arrow->parentWidget());
    if (!spinner)
        return nullptr;
    for (const TUDBtnType direction : {TUDBtnType::btNext, TUDBtnType::btPrev})
        if (spinner->arrow(direction) == arrow)
            return new AccessibleUpDownArrow(arrow, direction);
    return nullptr;
}

} // namespace ui::accessibility
