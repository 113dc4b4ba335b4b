#pragma once
// Centring on the desktop: when a window is first shown, its outer rectangle, frame included,
// stands in the middle of the whole desktop. Placing top-level windows is the platform's part,
// so the window itself does nothing for it.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The top-left corner of an outer rectangle of frameSize centred on desktop, never left of or
// above the desktop's top-left corner.
QPoint CentredFramePosition(const QRect& desktop, const QSize& frameSize);

// Shows window, a top-level widget, centred on the desktop from the first position the user
// sees, where the window manager allows it. On X11 the manager is asked for the frame it will
// draw before the window is mapped; one that does not say so in time has the window centred
// again once its frame is known. On Wayland the compositor places windows, and the window is
// only shown.
void ShowCentredOnDesktop(QWidget& window);

} // namespace ui
