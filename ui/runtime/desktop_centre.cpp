#include "ui/runtime/desktop_centre.h"

#include "ui/runtime/platform_name.h"

#include <QGuiApplication>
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

// Where a length of size starts when centred on one side of the desktop that starts at start
// and is length long, never before start nor after its end. In 64 bits: the frame's size and the
// desktop's can each be anything an int holds, and so can the desktop's start.
int CentredStart(int start, int length, std::int64_t size) {
    // A size below 0 is no size: the corner is then the desktop's middle, still on it.
    const std::int64_t free = std::int64_t{length} - std::max<std::int64_t>(size, 0);
    return static_cast<int>(std::int64_t{start} + std::max<std::int64_t>(free / 2, 0));
}

// The frame a classic manager (twm and its kind, without the desktop standard) draws with its
// defaults: a title bar of 27 pixels over the window and borders of 2. It cannot be asked
// before mapping, nor does it move the frame up for a window asking to be centred (it only
// makes room for the title bar when the gravity is on the top edge), so the window asks to
// have its frame's top edge where this frame, centred, would have it.
constexpr QMargins ClassicFrame(2, 29, 2, 2);

// How much room a frame that a manager did not describe may take beyond the window, at most as
// far as a title bar and borders commonly go. Where the desktop leaves less than this beside
// the window, the frame may not fit: its top edge (or its left edge) is then put on the
// desktop's, so that the title bar stays on the screen even if the frame is larger than the
// desktop, at the cost of a frame that would have fitted standing a few pixels off the centre.
constexpr int UnknownFrameWidth = 32;
constexpr int UnknownFrameHeight = 64;

bool Fits(int length, std::int64_t size) {
    return size <= std::int64_t{length};
}

QPoint CentredCorner(const QRect& desktop, std::int64_t width, std::int64_t height) {
    return {CentredStart(desktop.left(), desktop.width(), width),
            CentredStart(desktop.top(), desktop.height(), height)};
}

} // namespace

QPoint CentredFramePosition(const QRect& desktop, const QSize& frameSize) {
    return CentredCorner(desktop, frameSize.width(), frameSize.height());
}

std::optional<QMargins> PlausibleFrame(const QRect& desktop,
                                       const std::array<std::uint32_t, 4>& extents) {
    const auto [left, right, top, bottom] = extents;
    const auto width = static_cast<std::uint64_t>(std::max(desktop.width(), 0));
    const auto height = static_cast<std::uint64_t>(std::max(desktop.height(), 0));
    if (std::uint64_t{left} + right > width || std::uint64_t{top} + bottom > height)
        return std::nullopt;
    // Each is now at most the desktop's width or height, which an int holds.
    return QMargins(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                    static_cast<int>(bottom));
}

FramePlacement PlaceOnDesktop(const QRect& desktop, const QSize& client, FrameKnowledge knowledge,
                              const QMargins& frame) {
    const std::int64_t width = client.width();
    const std::int64_t height = client.height();
    // The client area centred: the reference point of the centre and of the edges' middles.
    const QPoint centred = CentredFramePosition(desktop, client);
    switch (knowledge) {
    case FrameKnowledge::None:
    case FrameKnowledge::Told:
        // The whole outer rectangle is known: its corner is given, exactly.
        return {CentredCorner(desktop, width + frame.left() + frame.right(),
                              height + frame.top() + frame.bottom()),
                FrameGravity::NorthWest};
    case FrameKnowledge::Classic: {
        const std::int64_t outerWidth = width + ClassicFrame.left() + ClassicFrame.right();
        const std::int64_t outerHeight = height + ClassicFrame.top() + ClassicFrame.bottom();
        const int top = CentredStart(desktop.top(), desktop.height(), outerHeight);
        if (Fits(desktop.width(), outerWidth))
            return {{centred.x(), top}, FrameGravity::North};
        return {{desktop.left(), top}, FrameGravity::NorthWest};
    }
    case FrameKnowledge::Unanswered:
        break;
    }
    // The manager centres its own frame on the client area's centre, or puts its top (left)
    // edge's middle where the client area's would be.
    const bool across = Fits(desktop.width(), width + UnknownFrameWidth);
    const bool down = Fits(desktop.height(), height + UnknownFrameHeight);
    const QPoint position(across ? centred.x() : desktop.left(),
                          down ? centred.y() : desktop.top());
    if (across && down)
        return {position, FrameGravity::Center};
    if (across)
        return {position, FrameGravity::North};
    if (down)
        return {position, FrameGravity::West};
    return {position, FrameGravity::NorthWest};
}

void ShowCentredOnDesktop(QWidget& window) {
    if (IsWaylandPlatform(QGuiApplication::platformName())) {
        window.show(); // the compositor places windows; a position is not even asked for
        return;
    }
    // The native window, not mapped yet, which the window manager can be asked about.
    window.winId();
    const QRect desktop = DesktopOf(window);
    const FrameExtentsAnswer answer = RequestFrameExtents(window);
    FrameKnowledge knowledge = answer.manager;
    QMargins frame;
    // The manager counts in the X server's pixels, the window in Qt's, which Qt may scale.
    const qreal scale = window.windowHandle()->devicePixelRatio();
    const QRect serverDesktop(desktop.topLeft() * scale, desktop.size() * scale);
    if (const auto told =
            answer.extents ? PlausibleFrame(serverDesktop, *answer.extents) : std::nullopt) {
        knowledge = FrameKnowledge::Told;
        frame = *told / scale;
    } else if (knowledge == FrameKnowledge::None) {
        frame = window.windowHandle()->frameMargins();
    }
    if (!desktop.isValid()) {
        window.show();
        return;
    }
    const FramePlacement placement = PlaceOnDesktop(desktop, window.size(), knowledge, frame);
    // Before mapping Qt knows no frame on X11, so the move places the client area where the
    // placement asks; elsewhere it places the frame's corner, which is what NorthWest asks.
    window.move(placement.position);
    ShowWithGravity(window, placement);
}

} // namespace ui
