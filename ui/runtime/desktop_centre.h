#pragma once
// Centring on the desktop: when a window is first shown, its outer rectangle, frame included,
// stands in the middle of the whole desktop, never left of or above the desktop's top-left
// corner, and it is not moved afterwards. Placing top-level windows is the platform's part, so
// the window itself does nothing for it.

#include "ui/platform/xcb/x11.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;

namespace ui {

// The top-left corner of an outer rectangle of frameSize centred on desktop, never left of or
// above the desktop's top-left corner. Any sizes give a corner on the desktop.
QPoint CentredFramePosition(const QRect& desktop, const QSize& frameSize);

// The frame a window manager says it draws, as _NET_FRAME_EXTENTS gives it (left, right, top,
// bottom, each a CARDINAL), if it can be a frame around a window on desktop: no side wider
// than the desktop and neither pair of sides together. Anything else (a negative value sent
// as a CARDINAL reads as a huge one) is no answer.
std::optional<QMargins> PlausibleFrame(const QRect& desktop,
                                       const std::array<std::uint32_t, 4>& extents);

// The request that puts a window of client size centred on desktop by what is known of its
// frame (frame: what the manager said, when Told; the platform's, when None). Each kind of
// manager gets the gravity it places right:
// - Told (openbox): the frame's corner, NorthWest, computed exactly. Such a manager's own
//   centring is not relied on: openbox, asked for CenterGravity, puts the frame 20 pixels low.
// - Unanswered (fluxbox, kwin_x11): Center, the client area centred; the manager, which knows
//   its frame, centres the frame on the same point. Where the frame may not fit, North (or
//   West): the frame's top edge on the desktop's, its middle at the client area's middle.
// - Classic (twm): North with the top edge of an estimated frame. twm makes room for its title
//   bar only for a gravity on the top edge (for CenterGravity it leaves the client area where
//   asked and the title bar above it), and across it keeps the client area where asked, its
//   border around it.
// - None: the frame is the platform's own (frame), none at all on X11 without a manager: its
//   corner, NorthWest, as for Told.
FramePlacement PlaceOnDesktop(const QRect& desktop, const QSize& client, FrameKnowledge knowledge,
                              const QMargins& frame = {});

// Shows window, a top-level widget, centred on the desktop from the first position the user
// sees. On X11 the window manager is asked for the frame it will draw before the window is
// mapped; where it does not say, the window asks to be placed by a point of its frame that
// needs no knowing the frame. Nothing moves the window once it is mapped. On Wayland the
// compositor places windows, and the window is only shown.
void ShowCentredOnDesktop(QWidget& window);

} // namespace ui
