#pragma once
// The program's X11 side, all of it: the one place that speaks the X protocol (through Qt's own
// xcb connection) and the only one that includes an xcb header. Everything else sees this
// interface, which does nothing off X11.
//
// - the frame a window manager will draw, asked before the window is mapped, and the window
//   shown under a server grab with the position hints and gravity that place it
//   (frame_extents.cpp);
// - the clock's copied seconds put straight into the window with one request (window_put.cpp);
// - Qt's connection and the ownership of xcb's replies (connection.h, inside this folder only).
//
// What this relies on that Qt does not promise (docs/platform-notes.md, "What rests on Qt's
// undocumented behaviour", with the test that fails when Qt changes it):
// - Qt's xcb backing store uploads every rectangle marked as painted before it shows anything
//   from its own server-side copy of the window, so pixels put straight into the window are
//   never undone by an older copy (PutIntoX11Window);
// - QWidget::show() writes WM_NORMAL_HINTS as it maps the window, within the call, so the hints
//   written right after it under the server grab are the ones a manager reads (ShowWithGravity).
//
// Qt's backing store keeps its own way to the server, shared memory where the server offers it:
// a second's copy goes by PutIntoX11Window either way, and a repaint of the whole window through
// the socket would cost the server more.

#include <QPoint>

#include <array>
#include <cstdint>
#include <optional>

class QImage;
class QRect;
class QWidget;
class QWindow;

namespace ui {

// What is known of the X11 window manager before the window is mapped.
enum class FrameKnowledge {
    None,       // no X11 window manager: any frame is the platform's own
    Told,       // the manager said which frame it will draw
    Unanswered, // a manager of the desktop standard that did not say
    Classic,    // a manager without the desktop standard, which says nothing of its frame
};

// The point of its frame that the window manager is to put at the window's position
// (win_gravity of ICCCM's WM_NORMAL_HINTS): the frame's top-left corner, the middle of its
// top edge, the middle of its left edge, or its centre.
enum class FrameGravity { NorthWest, North, West, Center };

// Where a window asks to be mapped: its client area's position, read by the manager through
// the gravity, as if the frame were not there.
struct FramePlacement {
    QPoint position;
    FrameGravity gravity = FrameGravity::NorthWest;
    friend bool operator==(const FramePlacement&, const FramePlacement&) = default;
};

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

// Puts pixels, in the format of the window's backing store, at a rectangle of the window in
// device pixels, and sends the request to the server. False, with nothing sent, where the
// platform is not X11 or the window's visual does not take the bytes as they are: the caller
// flushes through Qt instead.
//
// A flush through Qt of a rectangle just copied into the backing store uploads it into Qt's own
// server-side picture of the window, then copies it from there into the window: clipping, a
// picture upload, a copy, and Qt's region arithmetic on the way, every second for a digit or
// two. One PutImage does the same, while the rectangle stays marked as painted in Qt's backing
// store for its next upload. Only where the server takes the bytes exactly as Qt would send
// them: a true colour visual of 24 or 32 bits whose red, green and blue lie where the image has
// them, 32 bits a pixel on rows padded to 32 bits, the image's byte order, a request the server
// accepts in size, and a first request of the window's that the server answered without an
// error.
bool PutIntoX11Window(QWindow* window, const QRect& device, const QImage& pixels);

} // namespace ui
