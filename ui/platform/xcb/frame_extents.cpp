#include "ui/platform/xcb/x11.h"

#include "ui/platform/xcb/connection.h"

#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <thread>

namespace ui {

namespace {

// How long a window manager may take to handle what the window sends it, and how often it is
// asked meanwhile. A manager handles both the request for the frame and the fence after it
// (see RequestFrameExtents) within a few milliseconds; the bound is for one that never passes
// the fence on, and stands only between the window's creation and its first picture.
constexpr auto AnswerWait = std::chrono::milliseconds(100);
constexpr auto PollPause = std::chrono::microseconds(200);

enum Atom { SupportingWmCheck, Supported, RequestExtents, FrameExtents, AtomCount };
constexpr std::array<const char*, AtomCount> AtomNames = {
    "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS"};

// All the atoms in one round trip, with any request already sent.
std::array<xcb_atom_t, AtomCount> InternAtoms(xcb_connection_t* c) {
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(AtomNames[i])),
                                     AtomNames[i]);
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (std::size_t i = 0; i < AtomCount; ++i) {
        const auto reply = Owned(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, std::uint32_t longs) {
    return xcb_get_property(c, 0, window, name, type, 0, longs);
}

// The 32-bit values of a property reply; empty when there is none.
template <class T> std::span<const T> Values(const xcb_get_property_reply_t* reply) {
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const T*>(xcb_get_property_value(reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(reply)) / sizeof(T)};
}

std::optional<xcb_window_t> SingleWindow(const xcb_get_property_reply_t* reply) {
    const auto values = Values<xcb_window_t>(reply);
    return values.size() == 1 ? std::optional(values[0]) : std::nullopt;
}

// The manager publishes a check window on the root that names itself; a stale one from a
// manager that has ended names nothing or another window.
bool ManagerRuns(xcb_connection_t* c, std::optional<xcb_window_t> check, xcb_atom_t checkAtom) {
    if (!check)
        return false;
    const auto reply = Owned(
        xcb_get_property_reply(c, AskProperty(c, *check, checkAtom, XCB_ATOM_WINDOW, 1), nullptr));
    return SingleWindow(reply.get()) == check;
}

std::optional<std::array<std::uint32_t, 4>> Extents(const xcb_get_property_reply_t* reply) {
    const auto values = Values<std::uint32_t>(reply);
    if (values.size() != 4)
        return std::nullopt;
    return std::array<std::uint32_t, 4>{values[0], values[1], values[2], values[3]};
}

// Whether some client, a window manager, redirects the mapping and configuring of top-level
// windows, as every manager does, also one without the desktop standard.
bool RootRedirected(xcb_connection_t* c, xcb_window_t root) {
    const auto reply =
        Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr));
    return reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

void SetBorderWidth(xcb_connection_t* c, xcb_window_t window, std::uint32_t width) {
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_BORDER_WIDTH, &width);
}

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): 18 numbers, of which these are set here.
constexpr std::size_t SizeHintCount = 18;
enum SizeHint : std::size_t { Flags = 0, X = 1, Y = 2, WinGravity = 17 };
constexpr std::uint32_t UserPosition = 1;
constexpr std::uint32_t ProgramPosition = 4;
constexpr std::uint32_t HasWinGravity = 512;

std::uint32_t X11Gravity(FrameGravity gravity) {
    switch (gravity) {
    case FrameGravity::North:
        return XCB_GRAVITY_NORTH;
    case FrameGravity::West:
        return XCB_GRAVITY_WEST;
    case FrameGravity::Center:
        return XCB_GRAVITY_CENTER;
    case FrameGravity::NorthWest:
        break;
    }
    return XCB_GRAVITY_NORTH_WEST;
}

// Qt's WM_NORMAL_HINTS of the window (its sizes, and the position it was moved to, in the X
// server's pixels, scaled as Qt scales), with the gravity replaced and the position made the
// user's as well as the program's.
void SetPositionHints(xcb_connection_t* c, xcb_window_t window, const FramePlacement& placement,
                      qreal scale) {
    std::array<std::uint32_t, SizeHintCount> hints{};
    const auto reply = Owned(xcb_get_property_reply(
        c, AskProperty(c, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, SizeHintCount),
        nullptr));
    const auto qts = Values<std::uint32_t>(reply.get());
    std::copy_n(qts.begin(), std::min(qts.size(), hints.size()), hints.begin());
    if ((hints[Flags] & (UserPosition | ProgramPosition)) == 0) {
        // Qt names a position once the window has been moved; this is only in case it did not.
        const QPoint position = placement.position * scale;
        hints[X] = static_cast<std::uint32_t>(position.x());
        hints[Y] = static_cast<std::uint32_t>(position.y());
    }
    hints[Flags] |= UserPosition | ProgramPosition | HasWinGravity;
    hints[WinGravity] = X11Gravity(placement.gravity);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, SizeHintCount, hints.data());
}

} // namespace

FrameExtentsAnswer RequestFrameExtents(QWidget& window) {
    xcb_connection_t* c = X11Connection();
    if (!c)
        return {};
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The window's root is asked in the same round trip as the atoms.
    const auto geometry = xcb_get_geometry(c, id);
    const auto atoms = InternAtoms(c);
    const auto geometryReply = Owned(xcb_get_geometry_reply(c, geometry, nullptr));
    if (!geometryReply)
        return {};
    const xcb_window_t root = geometryReply->root;
    const auto check = AskProperty(c, root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 1);
    const auto supported = AskProperty(c, root, atoms[Supported], XCB_ATOM_ATOM, 4096);
    const auto checkReply = Owned(xcb_get_property_reply(c, check, nullptr));
    const auto supportedReply = Owned(xcb_get_property_reply(c, supported, nullptr));

    FrameExtentsAnswer answer;
    if (!ManagerRuns(c, SingleWindow(checkReply.get()), atoms[SupportingWmCheck])) {
        answer.manager = RootRedirected(c, root) ? FrameKnowledge::Classic : FrameKnowledge::None;
        return answer;
    }
    answer.manager = FrameKnowledge::Unanswered;
    const auto hints = Values<xcb_atom_t>(supportedReply.get());
    if (std::find(hints.begin(), hints.end(), atoms[RequestExtents]) == hints.end())
        return answer;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms[RequestExtents];
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    // The fence: a change of the border, which the manager is asked to make since it redirects
    // the configuring of top-level windows, and which it handles after the request. Once the
    // border has changed, a manager that answers before mapping has answered; one that lists
    // the request but does not answer it then (fluxbox) is not waited for any longer.
    const std::uint32_t border = geometryReply->border_width;
    SetBorderWidth(c, id, border + 1);
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    while (true) {
        // The border first: the extents read after it are at least as new.
        const auto fence = xcb_get_geometry(c, id);
        const auto extents = AskProperty(c, id, atoms[FrameExtents], XCB_ATOM_CARDINAL, 4);
        const auto fenceReply = Owned(xcb_get_geometry_reply(c, fence, nullptr));
        const auto extentsReply = Owned(xcb_get_property_reply(c, extents, nullptr));
        answer.extents = Extents(extentsReply.get());
        const bool fencePassed = !fenceReply || fenceReply->border_width != border;
        if (answer.extents || fencePassed || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(PollPause);
    }
    SetBorderWidth(c, id, border);
    return answer;
}

void ShowWithGravity(QWidget& window, const FramePlacement& placement) {
    xcb_connection_t* c = X11Connection();
    if (!c) {
        window.show();
        return;
    }
    // Qt writes WM_NORMAL_HINTS itself as it maps the window, with a gravity of its own
    // (StaticGravity, or NorthWestGravity for a position that includes the frame). The server
    // is held from its other clients from before Qt's hints until after the window's own, so
    // the manager, which reads them when it is asked to map the window, reads only these.
    // Under the grab no other connection to the server gets an answer, not even another of
    // this process (a theme's toolkit has one): the style and theme do their part of showing
    // the window, polishing it and its controls, before.
    window.ensurePolished();
    xcb_grab_server(c);
    window.show();
    SetPositionHints(c, static_cast<xcb_window_t>(window.winId()), placement,
                     window.windowHandle()->devicePixelRatio());
    xcb_ungrab_server(c);
    xcb_flush(c);
}

} // namespace ui
