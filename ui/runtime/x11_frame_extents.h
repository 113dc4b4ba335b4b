#pragma once
// What the X11 window manager says of the frame it draws around a top-level window.

#include <QMargins>

#include <optional>

class QWidget;

namespace ui {

// What the window manager said before a window was mapped.
struct FrameExtentsAnswer {
    bool managed = false;            // a window manager of the desktop standard runs
    std::optional<QMargins> extents; // the frame it will draw, if it said so in time
};

// Asks the window manager, before window is mapped, how wide the frame it will draw around it
// is (_NET_REQUEST_FRAME_EXTENTS), and waits a little for its answer (_NET_FRAME_EXTENTS).
// Off X11 the answer is empty; a manager that does not support the request is not asked.
FrameExtentsAnswer RequestFrameExtents(QWidget& window);

} // namespace ui
