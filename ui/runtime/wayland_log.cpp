/*
 * Turns each libwayland-client log call into one finished string and passes it to a sink held in a
 * process-wide atomic, as the handler's signature has no room for a context pointer.
 */
#include "ui/runtime/wayland_log.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace ui {

namespace {

// wayland-client-core.h: typedef void (*wl_log_func_t)(const char *, va_list).
using LogFunction = void (*)(const char* format, va_list arguments);
using SetLogHandler = void (*)(LogFunction handler);

std::atomic<WaylandLogSink> Sink{nullptr};

__attribute__((format(printf, 1, 0))) void Log(const char* format, va_list arguments) {
    // Measuring uses up a va_list, so it runs on a copy and the second vsnprintf still has the
    // original.
    va_list counting;
    va_copy(counting, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, counting);
    va_end(counting);
    if (length < 0)
        return;
    std::string line(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    if (const WaylandLogSink sink = Sink.load())
        sink(line);
}

} // namespace

void RouteWaylandLog(WaylandLogSink sink) {
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    const auto setHandler =
        reinterpret_cast<SetLogHandler>(dlsym(library, "wl_log_set_handler_client"));
    if (!setHandler)
        return;
    // Stored before the handler is set, so the first line logged already finds its sink.
    Sink.store(sink);
    setHandler(Log);
}

} // namespace ui
