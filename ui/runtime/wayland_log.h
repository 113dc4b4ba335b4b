#pragma once
// libwayland-client's own log lines ("error: XDG_RUNTIME_DIR is invalid or not set in the
// environment."), which it writes to the standard error unless a program gives it a handler.

#include <string>

namespace ui {

// Where libwayland's lines go, each whole and with its newline; called on whichever thread
// libwayland logs from.
using WaylandLogSink = void (*)(const std::string& line);

// Opens the system's libwayland-client, the one Qt's Wayland platform then loads, and hands its
// log lines to sink instead of the standard error. Nothing happens where the library is not
// installed (then Qt has no Wayland platform either). The library stays open for the process.
void RouteWaylandLog(WaylandLogSink sink);

} // namespace ui
