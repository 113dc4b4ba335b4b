#pragma once
// The platform's own style, less one cost at start: the month calendar asks the style for arrow
// icons for its two navigation buttons, which makes Qt search the icon theme, although the
// calendar draws those arrows itself. Everything else is the platform style's.

#include <QProxyStyle>

namespace ui {

class TStyle : public QProxyStyle {
    Q_OBJECT
public:
    TStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace ui
