#include "ui/caption_copy/window_pixels.h"

#include "ui/platform/xcb/x11.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstring>

namespace ui {

namespace {

// The platforms whose backing store is an image in the program's memory that a flush hands to
// the display as it is: the X server's (through the socket or shared memory), the Wayland
// compositor's shared-memory buffers, the offscreen one of the tests.
bool PlatformKeepsPlainImages() {
    static const bool plain = [] {
        const QString name = QGuiApplication::platformName();
        return name == u"xcb" || name == u"wayland" || name == u"offscreen";
    }();
    return plain;
}

// A rectangle of the window in the store's device pixels, or an empty one when it is not on
// whole pixels. Most screens have a ratio of 1, which needs no arithmetic.
QRect DeviceRect(const QRect& inWindow, qreal ratio) {
    if (ratio == 1.0)
        return inWindow;
    const qreal edges[] = {inWindow.x() * ratio, inWindow.y() * ratio, inWindow.width() * ratio,
                           inWindow.height() * ratio};
    for (const qreal edge : edges)
        if (std::abs(edge - qRound(edge)) >= 1e-6)
            return {};
    return QRect(qRound(edges[0]), qRound(edges[1]), qRound(edges[2]), qRound(edges[3]));
}

QImage* StoreImage(QBackingStore* store) {
    QPaintDevice* device = store->paintDevice();
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

} // namespace

bool PaintsLikeACopy(const QWidget* widget) {
    if (!PlatformKeepsPlainImages() || widget->testAttribute(Qt::WA_StyleSheet))
        return false;
    for (const QWidget* on = widget; on; on = on->parentWidget()) {
        if (on->graphicsEffect())
            return false;
        if (on->isWindow())
            break;
    }
    // A window that composes OpenGL or other surfaces into its frames flushes otherwise.
    const QWindow* handle = widget->window()->windowHandle();
    return handle && handle->surfaceType() == QSurface::RasterSurface;
}

WindowPlace FindPlaceInWindow(const QWidget* widget) {
    if (!widget->isVisible() || !widget->updatesEnabled())
        return {};
    // Up to the window: no native window of its own on the way (the repaint manager flushes
    // those apart), inside each parent (a child is clipped to it), and no later sibling, which
    // a repaint would draw over it, overlaps it.
    QRect area = widget->rect();
    const QWidget* child = widget;
    for (; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        // An effect set in the handler that copies has not repainted anything yet.
        if (child->internalWinId() || child->graphicsEffect())
            return {};
        area.translate(child->geometry().topLeft());
        if (!parent->rect().contains(area))
            return {};
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const QObject* sibling = siblings.at(i);
            if (!sibling->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(sibling);
            if (!above->isWindow() && above->isVisible() && above->geometry().intersects(area))
                return {};
        }
    }
    const QWindow* handle = child->windowHandle();
    if (!handle || !handle->isExposed() || child->graphicsEffect())
        return {};
    return {child->backingStore(), area.topLeft()};
}

QImage PaintedPixels(const QWidget* widget, const QPainter& painter, const QRect& rect) {
    QBackingStore* store = widget->window()->backingStore();
    if (!store || !painter.isActive() ||
        painter.paintEngine()->paintDevice() != store->paintDevice())
        return {};
    const QImage* image = StoreImage(store);
    if (!image)
        return {};
    const QRect device = DeviceRect(rect.translated(widget->mapTo(widget->window(), QPoint())),
                                    image->devicePixelRatio());
    if (device.isEmpty() || !image->rect().contains(device))
        return {};
    return image->copy(device);
}

bool CopyIntoWindow(const WindowPlace& place, const QRect& rect, const QImage& pixels) {
    if (!place.store)
        return false;
    const QRect inWindow = rect.translated(place.offset);
    const QRegion region(inWindow);
    place.store->beginPaint(region);
    QImage* image = StoreImage(place.store);
    const int pixelBytes = image ? image->depth() / 8 : 0;
    const QRect device = image ? DeviceRect(inWindow, image->devicePixelRatio()) : QRect();
    const bool fits = image && image->format() == pixels.format() && image->depth() % 8 == 0 &&
                      image->devicePixelRatio() == pixels.devicePixelRatio() &&
                      device.size() == pixels.size() && !device.isEmpty() &&
                      image->rect().contains(device);
    if (fits) {
        // Row by row: the formats are the same, so the bytes are the pixels.
        const qsizetype toLine = image->bytesPerLine(), fromLine = pixels.bytesPerLine();
        uchar* to = image->bits() + device.top() * toLine + device.left() * pixelBytes;
        const uchar* from = pixels.constBits();
        const auto rowBytes = static_cast<std::size_t>(device.width() * pixelBytes);
        for (int y = 0; y < device.height(); ++y, to += toLine, from += fromLine)
            std::memcpy(to, from, rowBytes);
    }
    // A refused copy leaves the rectangle to the repaint the caller asks for instead (a store
    // with an alpha channel cleared it in beginPaint).
    place.store->endPaint();
    if (fits && !PutIntoX11Window(place.store->window(), device, pixels))
        place.store->flush(region);
    return fits;
}

} // namespace ui
