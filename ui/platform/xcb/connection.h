#pragma once
// The program's X connection, Qt's own, for the few requests the program sends itself, and the
// ownership of the replies xcb hands out. Included by this folder's sources alone (x11.h).

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace ui {

// Qt's connection to the X server; null on any other platform.
inline xcb_connection_t* X11Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A reply (or error) of xcb's, which the caller frees.
template <class T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> XcbReply<T> Owned(T* reply) {
    return XcbReply<T>(reply, &std::free);
}

} // namespace ui
