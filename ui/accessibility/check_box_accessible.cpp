#include "ui/accessibility/check_box_accessible.h"

#include "ui/accessibility/queued_action.h"
#include "ui/accessibility/users_reach.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

namespace ui::accessibility {

namespace {

class AccessibleCheckBox : public QAccessibleWidget {
public:
    explicit AccessibleCheckBox(QWidget* box)
        : QAccessibleWidget(box, QAccessible::CheckBox) {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QCheckBox* box() const { return qobject_cast<QCheckBox*>(object()); }

    // Named by its caption (Qt would name a widget in a group box after the group).
    QString text(QAccessible::Text kind) const override {
        const QCheckBox* checkBox = box();
        if (kind == QAccessible::Name && checkBox && checkBox->accessibleName().isEmpty())
            return QString(checkBox->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const QCheckBox* checkBox = box()) {
            state.checkable = true;
            state.checked = checkBox->checkState() == Qt::Checked;
            state.checkStateMixed = checkBox->checkState() == Qt::PartiallyChecked;
            state.pressed = checkBox->isDown();
        }
        return state;
    }

    // Where a click toggles the box: its mark and caption.
    QRect rect() const override {
        const QCheckBox* checkBox = box();
        if (!checkBox || !checkBox->isVisible())
            return {};
        QStyleOptionButton option;
        option.initFrom(checkBox);
        option.text = checkBox->text();
        option.icon = checkBox->icon();
        option.iconSize = checkBox->iconSize();
        return checkBox->style()
            ->subElementRect(QStyle::SE_CheckBoxClickRect, &option, checkBox)
            .translated(checkBox->mapToGlobal(QPoint(0, 0)));
    }

    // The names Qt gives a check box's actions, in its order: the first is what a client does
    // by default. (Qt 6.4 offers Toggle and SetFocus, Qt 6.8 Press between them.)
    QStringList actionNames() const override {
        const QCheckBox* checkBox = box();
        if (!checkBox || !checkBox->isEnabled())
            return {};
        QStringList names{toggleAction()};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        names << pressAction();
#endif
        return names << QAccessibleWidget::actionNames();
    }
    // Toggle and Press are a click, in the event loop's next turn, as a click comes.
    void doAction(const QString& name) override {
        QCheckBox* checkBox = box();
        // As with a click, nothing happens to a box out of the user's reach.
        if (!checkBox || !InUsersReach(*checkBox))
            return;
        if (name == toggleAction() || name == pressAction()) {
            RunAfterRequest(checkBox, [checkBox] {
                if (InUsersReach(*checkBox))
                    checkBox->click();
            });
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& /*name*/) const override {
        return {};
    }
};

} // namespace

QAccessibleInterface* NewAccessibleCheckBox(QWidget* checkBox) {
    return new AccessibleCheckBox(checkBox);
}

} // namespace ui::accessibility
