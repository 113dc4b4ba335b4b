#include "ui/lesson/beside_window.h"

#include <algorithm>

namespace ui::lesson {

std::optional<QRect> BesideWindow(const QRect& desktop, const QRect& mainFrame,
                                  const QMargins& frame, const QSize& preferred, int minimumWidth) {
    if (!desktop.isValid() || !mainFrame.isValid())
        return std::nullopt;
    const int across = frame.left() + frame.right();
    const int down = frame.top() + frame.bottom();
    // The outer width each side has for a frame, with the client room inside it.
    const int right = desktop.x() + desktop.width() - (mainFrame.x() + mainFrame.width());
    const int left = mainFrame.x() - desktop.x();
    const bool onRight = right >= left;
    const int room = (onRight ? right : left) - across;
    if (room < minimumWidth || desktop.height() <= down)
        return std::nullopt;
    const int width = std::min(preferred.width(), room);
    const int height = std::min(preferred.height(), desktop.height() - down);
    // Top with the main window's top, moved up where it would reach below the desktop.
    const int frameTop =
        std::clamp(mainFrame.y(), desktop.y(), desktop.y() + desktop.height() - (height + down));
    const int frameLeft =
        onRight ? mainFrame.x() + mainFrame.width() : mainFrame.x() - (width + across);
    return QRect(frameLeft + frame.left(), frameTop + frame.top(), width, height);
}

} // namespace ui::lesson
