#pragma once
// Pixels copied straight into a widget's window, past Qt's repaint, where they are known to be
// what a repaint would paint: the window's backing store is the picture the window shows, and
// a copy into it followed by a flush of that rectangle shows the same as a repaint, at the cost
// of a copy instead of a layout, a painter and the repaint manager's walk.
//
// Nothing here is sure by itself: the caller knows the pixels are right for the widget's state;
// these functions only refuse where the window would not show them as a repaint would.
//
// The checks are split by when what they look at can change. What changes only with a repaint
// of the widget that comes first (its window's kind, a style sheet, which comes as a change
// event) is checked when it paints (PaintsLikeACopy). What can change with no repaint of it yet
// (a sibling moved or shown over it, a parent shrunk, a graphics effect set, the window hidden)
// is checked before each copy (FindPlaceInWindow), with as few calls into Qt's libraries as
// can be: a copy runs every second, and each call touches code the rest of the machine has
// pushed out of the caches meanwhile.

#include <QImage>
#include <QPoint>
#include <QRect>

class QBackingStore;
class QPainter;
class QWidget;

namespace ui {

// Whether, as the widget paints, a copy into its window would show what the repaint shows: a
// platform whose backing store is plain memory (X11, Wayland's shared memory, offscreen), a
// raster window, no style sheet on the widget and no graphics effect on the way up (checked
// again before each copy).
bool PaintsLikeACopy(const QWidget* widget);

// Where a copy of the widget's pixels goes.
struct WindowPlace {
    QBackingStore* store = nullptr;
    QPoint offset; // of the widget in its window
};

// Where a copy into the widget's window goes now, or a place without a store where it must not
// go: the widget is shown with updates enabled in an exposed window, no native window of its
// own and no graphics effect lies on the way up, it is fully inside each parent, and no later
// sibling lies over it.
WindowPlace FindPlaceInWindow(const QWidget* widget);

// The pixels the painter, ending the widget's paint event, left in the window's backing store
// for a rectangle of the widget, in device pixels; a null image when the painter painted
// elsewhere (a grab, a render) or the rectangle is not on whole device pixels.
QImage PaintedPixels(const QWidget* widget, const QPainter& painter, const QRect& rect);

// Copies pixels kept by PaintedPixels into the window's backing store at a rectangle of the
// widget and shows that rectangle alone: put straight into an X11 window that takes the bytes
// as they are (ui/platform/xcb/x11.h), else by a flush of the store. False, with nothing shown,
// when the store's pixels are no longer of the kept format and pixel ratio.
bool CopyIntoWindow(const WindowPlace& place, const QRect& rect, const QImage& pixels);

} // namespace ui
