#pragma once
// Where the lesson view opens: beside the main window, on the side with more room, its top on
// the main window's top, never over it and never off the desktop.

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

namespace ui::lesson {

// The client rectangle of a window of preferred client size with frame around it, beside
// mainFrame (the main window's outer rectangle) on desktop: narrower than preferred where the
// room is, down to minimumWidth; none where neither side has that much room, and the window
// manager then places it.
std::optional<QRect> BesideWindow(const QRect& desktop, const QRect& mainFrame,
                                  const QMargins& frame, const QSize& preferred, int minimumWidth);

} // namespace ui::lesson
