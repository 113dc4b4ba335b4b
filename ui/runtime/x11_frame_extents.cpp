#include "ui/runtime/x11_frame_extents.h"

#include <QGuiApplication>
#include <QWidget>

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

// How long a window manager may take to answer, and how often it is asked meanwhile. A manager
// that answers at all does so within a few milliseconds; the wait stands only between the
// window's creation and its first picture.
constexpr auto AnswerWait = std::chrono::milliseconds(100);
constexpr auto PollPause = std::chrono::microseconds(500);

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> Owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

enum Atom { SupportingWmCheck, Supported, RequestExtents, FrameExtents, AtomCount };
constexpr std::array<const char*, AtomCount> AtomNames = {
    "_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS"};

xcb_connection_t* X11Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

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

std::optional<QMargins> PublishedExtents(xcb_connection_t* c, xcb_window_t window,
                                         xcb_atom_t extentsAtom) {
    const auto reply = Owned(xcb_get_property_reply(
        c, AskProperty(c, window, extentsAtom, XCB_ATOM_CARDINAL, 4), nullptr));
    const auto values = Values<std::uint32_t>(reply.get());
    if (values.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                    static_cast<int>(values[1]), static_cast<int>(values[3]));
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
    answer.managed = ManagerRuns(c, SingleWindow(checkReply.get()), atoms[SupportingWmCheck]);
    const auto hints = Values<xcb_atom_t>(supportedReply.get());
    if (!answer.managed ||
        std::find(hints.begin(), hints.end(), atoms[RequestExtents]) == hints.end())
        return answer;

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms[RequestExtents];
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);

    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    do {
        answer.extents = PublishedExtents(c, id, atoms[FrameExtents]);
        if (answer.extents)
            break;
        std::this_thread::sleep_for(PollPause);
    } while (std::chrono::steady_clock::now() < deadline);
    return answer;
}

} // namespace ui
