#pragma once
// Pixels copied straight into a widget's window, past Qt's repaint, where they are known to be
// what a repaint would paint: the window's backing store is the picture the window shows, and
// a copy into it followed by a flush of that rectangle shows the same as a repaint, at the cost
// of a copy instead of a layout, a painter and the repaint manager's walk.
//
// Nothing here is sure by itself: the caller knows the pixels are right for the widget's state;
// these functions only refuse where the window would not show them as a repaint would.

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

namespace ui {

// Whether a copy into the widget's window now shows what a repaint of the widget would: the
// widget is shown in an exposed window on a platform whose backing store is plain memory (X11,
// Wayland's shared memory, offscreen), with updates enabled, no style sheet and no graphics
// effect on the way, fully inside its parents, and no sibling on the way up lies over it.
bool CanCopyIntoWindow(const QWidget* widget);

// The pixels the painter, ending the widget's paint event, left in the window's backing store
// for a rectangle of the widget, in device pixels; a null image when the painter painted
// elsewhere (a grab, a render) or the rectangle is not on whole device pixels.
QImage PaintedPixels(const QWidget* widget, const QPainter& painter, const QRect& rect);

// Copies pixels kept by PaintedPixels into the window's backing store at a rectangle of the
// widget and flushes that rectangle alone. False, with nothing shown, when the store's pixels
// are no longer of the kept format and pixel ratio.
bool CopyIntoWindow(QWidget* widget, const QRect& rect, const QImage& pixels);

} // namespace ui
