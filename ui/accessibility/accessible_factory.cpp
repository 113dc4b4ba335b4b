#include "ui/accessibility/accessible_factory.h"

#include "ui/accessibility/atspi_request_guard.h"
#include "ui/accessibility/check_box_accessible.h"
#include "ui/accessibility/line_edit_accessible.h"
#include "ui/accessibility/month_calendar_accessible.h"
#include "ui/accessibility/up_down_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace ui::accessibility {

namespace {

// A radio group is named by its own caption. Qt names a widget inside a group box after that
// group box unless it has a name of its own, so a group in a group would take its parent's.
class AccessibleRadioGroup : public QAccessibleWidget {
public:
    explicit AccessibleRadioGroup(QWidget* group)
        : QAccessibleWidget(group, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        const auto* group = qobject_cast<const QGroupBox*>(object());
        if (kind == QAccessible::Name && group && group->accessibleName().isEmpty())
            return group->title();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt asks here first for every object assistive technology meets, the bridge's first
    // requests included: the moment to put the guard before the bridge.
    GuardAtSpiRequests();
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The main window is a frame named by its caption, as windows of window classes are.
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A check box's Toggle is a click on it, which the window's handlers answer.
    if (className == QLatin1String("QCheckBox"))
        return NewAccessibleCheckBox(widget);
    if (className == QLatin1String("ui::TRadioGroup"))
        return new AccessibleRadioGroup(widget);
    if (className == QLatin1String("ui::TMaskEdit"))
        return NewAccessibleMaskEdit(widget);
    // The year field and the drop-down's edit: Qt's own line edit answers a word asked for at
    // the end of its text with a loop that never ends.
    if (className == QLatin1String("QLineEdit"))
        return NewAccessibleLineEdit(widget);
    if (className == QLatin1String("ui::TUpDown"))
        return NewAccessibleUpDown(widget);
    if (className == QLatin1String("QToolButton"))
        return NewAccessibleUpDownArrow(widget); // nullptr for any button but a spinner's
    if (className == QLatin1String("ui::TMonthCalendar"))
        return NewAccessibleMonthCalendar(widget);
    // A message box is announced as an alert, with its text.
    if (className == QLatin1String("ui::MessageDialog"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace ui::accessibility
