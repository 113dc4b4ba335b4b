#pragma once
// What the X11 window manager says of the frame it draws around a top-level window, and how the
// window tells it where that frame goes.

#include "ui/runtime/desktop_centre.h"

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace ui {

// What the window manager said before a window was mapped.
struct FrameExtentsAnswer {
    // None, Unanswered (a manager of the desktop standard) or Classic (a manager without it).
    FrameKnowledge manager = FrameKnowledge::None;
    // _NET_FRAME_EXTENTS as the manager set it in time (left, right, top, bottom), unchecked.
    std::optional<std::array<std::uint32_t, 4>> extents;
};

// Asks the window manager, before window is mapped, how wide the frame it will draw around it
// is (_NET_REQUEST_FRAME_EXTENTS), and waits for its answer only until the manager has handled
// what the window sent after the request. Off X11 the answer is empty; a manager that does not
// support the request is not asked.
FrameExtentsAnswer RequestFrameExtents(QWidget& window);

// Shows window, not mapped yet and already moved to placement.position; on X11 with
// WM_NORMAL_HINTS saying that position (as the user's) and the gravity of placement.
void ShowWithGravity(QWidget& window, const FramePlacement& placement);

} // namespace ui
