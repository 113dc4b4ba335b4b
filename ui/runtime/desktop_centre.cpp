#include "ui/runtime/desktop_centre.h"

#include "ui/runtime/platform_name.h"
#include "ui/runtime/x11_frame_extents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

QRect DesktopOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->virtualGeometry() : QRect();
}

// Centres a window once more when its first picture is on the screen, by the frame the
// platform knows by then: for a window manager that did not say beforehand what frame it draws.
class CentreOnceFramed : public QObject {
public:
    CentreOnceFramed(QWidget& window, const QMargins& assumed)
        : QObject(&window)
        , window_(&window)
        , assumed_(assumed) {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && handle && handle->isExposed()) {
            handle->removeEventFilter(this);
            const QMargins frame = handle->frameMargins();
            if (window_ && frame != assumed_) {
                // Qt now knows the frame: a move places the frame's corner.
                if (const QRect desktop = DesktopOf(*window_); desktop.isValid())
                    window_->move(CentredFramePosition(desktop, window_->size().grownBy(frame)));
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QMargins assumed_;
};

} // namespace

QPoint CentredFramePosition(const QRect& desktop, const QSize& frameSize) {
    const int left = desktop.left() + (desktop.width() - frameSize.width()) / 2;
    const int top = desktop.top() + (desktop.height() - frameSize.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

void ShowCentredOnDesktop(QWidget& window) {
    if (IsWaylandPlatform(QGuiApplication::platformName())) {
        window.show(); // the compositor places windows; a position is not even asked for
        return;
    }
    // The native window, not mapped yet, which the window manager can be asked about.
    window.winId();
    const FrameExtentsAnswer answer = RequestFrameExtents(window);
    // The frame Qt knows already: none on X11 before mapping, the platform's own elsewhere.
    const QMargins known = window.windowHandle()->frameMargins();
    const QMargins frame = answer.extents.value_or(known);
    if (const QRect desktop = DesktopOf(window); desktop.isValid()) {
        const QPoint corner = CentredFramePosition(desktop, window.size().grownBy(frame));
        const QPoint client = corner + QPoint(frame.left(), frame.top());
        // A move places the frame's corner by the frame Qt knows.
        window.move(client - QPoint(known.left(), known.top()));
    }
    window.show();
    if (answer.managed && !answer.extents)
        new CentreOnceFramed(window, frame);
}

} // namespace ui
