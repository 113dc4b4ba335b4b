#include "ui/controls/app_style.h"

#include <QCalendarWidget>

namespace ui {

TStyle::TStyle() = default;

QIcon TStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                           const QWidget* widget) const {
    // Only the calendar's own arrows go without: its buttons show arrow types instead.
    const bool calendarArrow = (icon == SP_ArrowLeft || icon == SP_ArrowRight) && widget &&
                               qobject_cast<const QCalendarWidget*>(widget);
    if (calendarArrow)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace ui
