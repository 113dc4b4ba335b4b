#include "ui/controls/window_pixels.h"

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

bool Whole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

// The rectangle in the store's device pixels, or an empty one when it is not on whole pixels.
QRect DeviceRect(const QRect& inWindow, qreal ratio) {
    const qreal left = inWindow.x() * ratio, top = inWindow.y() * ratio;
    const qreal width = inWindow.width() * ratio, height = inWindow.height() * ratio;
    if (!Whole(left) || !Whole(top) || !Whole(width) || !Whole(height))
        return {};
    return QRect(qRound(left), qRound(top), qRound(width), qRound(height));
}

QImage* StoreImage(QBackingStore* store) {
    QPaintDevice* device = store->paintDevice();
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

} // namespace

bool CanCopyIntoWindow(const QWidget* widget) {
    if (!PlatformKeepsPlainImages() || !widget->isVisible() || !widget->updatesEnabled() ||
        widget->testAttribute(Qt::WA_StyleSheet) || widget->graphicsEffect())
        return false;
    const QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    // A window that composes OpenGL or other surfaces into its frames flushes otherwise.
    if (!handle || !handle->isExposed() || handle->surfaceType() != QSurface::RasterSurface ||
        !window->backingStore())
        return false;
    // Up to the window: no native window of its own on the way (the repaint manager flushes
    // those apart), inside each parent (a child is clipped to it), and no later sibling, which
    // a repaint would draw over it, overlaps it.
    QRect area = widget->rect();
    for (const QWidget* child = widget; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        if (child->graphicsEffect() || child->internalWinId())
            return false;
        area.translate(child->pos());
        if (!parent->rect().contains(area))
            return false;
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i) {
            const QObject* sibling = siblings.at(i);
            if (!sibling->isWidgetType())
                continue;
            const auto* above = static_cast<const QWidget*>(sibling);
            if (!above->isWindow() && above->isVisible() && above->geometry().intersects(area))
                return false;
        }
    }
    return true;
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

bool CopyIntoWindow(QWidget* widget, const QRect& rect, const QImage& pixels) {
    QWidget* window = widget->window();
    QBackingStore* store = window->backingStore();
    const QRect inWindow = rect.translated(widget->mapTo(window, QPoint()));
    const QRegion region(inWindow);
    store->beginPaint(region);
    QImage* image = StoreImage(store);
    const QRect device = image ? DeviceRect(inWindow, image->devicePixelRatio()) : QRect();
    const bool fits = image && image->format() == pixels.format() && image->depth() % 8 == 0 &&
                      image->devicePixelRatio() == pixels.devicePixelRatio() &&
                      device.size() == pixels.size() && image->rect().contains(device);
    if (fits) {
        // Row by row: the formats are the same, so the bytes are the pixels.
        const qsizetype pixelBytes = image->depth() / 8;
        const qsizetype rowBytes = device.width() * pixelBytes;
        for (int y = 0; y < device.height(); ++y)
            std::memcpy(image->scanLine(device.top() + y) + device.left() * pixelBytes,
                        pixels.constScanLine(y), std::size_t(rowBytes));
    }
    // A refused copy leaves the rectangle to the repaint the caller asks for instead (a store
    // with an alpha channel cleared it in beginPaint).
    store->endPaint();
    if (fits)
        store->flush(region);
    return fits;
}

} // namespace ui
