#include "ui/platform/xcb/x11.h"

#include "ui/platform/xcb/connection.h"

#include <QImage>
#include <QRect>
#include <QSysInfo>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

namespace ui {

namespace {

constexpr std::uint32_t RedMask = 0xff0000, GreenMask = 0x00ff00, BlueMask = 0x0000ff;
constexpr std::uint8_t PixelBits = 32;
constexpr std::size_t PutImageHeaderBytes = 24;

const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                 xcb_visualtype_next(&visual))
                if (visual.data->visual_id == id)
                    return visual.data;
    return nullptr;
}

// Whether pixels of that depth travel as 32 bits each, on rows padded to 32 bits: then a row
// of the image is a row of the request.
bool HasPlainPixelFormat(const xcb_setup_t* setup, std::uint8_t depth) {
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    const int count = xcb_setup_pixmap_formats_length(setup);
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth)
            return formats[i].bits_per_pixel == PixelBits && formats[i].scanline_pad == PixelBits;
    return false;
}

// One window as the target of puts, as the server described it: whether it takes the backing
// store's bytes as they are, and the depth and graphics context they go with.
struct PutTarget {
    xcb_window_t window = XCB_NONE;
    bool takesPixels = false;
    bool tried = false; // a first request was sent and answered
    std::uint8_t depth = 0;
    xcb_gcontext_t context = XCB_NONE;
    std::size_t largestRequest = 0; // in bytes
};

// The application's connection, which Qt finds by the name of its interface and a dynamic cast,
// too much to ask every second, and the window the last put went to. The program has one window
// whose labels copy; another window is described afresh.
struct PutsOfApplication {
    bool platformKnown = false;             // asked this application for its X connection
    xcb_connection_t* connection = nullptr; // none: not X11
    PutTarget target;
};

PutTarget DescribeTarget(xcb_connection_t* c, xcb_window_t window) {
    PutTarget target;
    target.window = window;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto attributes = Owned(xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    const auto geometry = Owned(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    if (!setup || !attributes || !geometry)
        return target;
    const xcb_visualtype_t* visual = FindVisual(setup, attributes->visual);
    const std::uint8_t hostOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                       ? XCB_IMAGE_ORDER_LSB_FIRST
                                       : XCB_IMAGE_ORDER_MSB_FIRST;
    const bool trueColour = visual && (visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                       visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR);
    if (!trueColour || visual->red_mask != RedMask || visual->green_mask != GreenMask ||
        visual->blue_mask != BlueMask || (geometry->depth != 24 && geometry->depth != 32) ||
        !HasPlainPixelFormat(setup, geometry->depth) || setup->image_byte_order != hostOrder)
        return target;
    target.depth = geometry->depth;
    target.largestRequest = std::size_t(xcb_get_maximum_request_length(c)) * 4;
    // A context of its own, Qt's being private; PutImage takes only its function and plane
    // mask, which by default copy every plane.
    target.context = xcb_generate_id(c);
    xcb_create_gc(c, target.context, window, 0, nullptr);
    target.takesPixels = true;
    return target;
}

// Forgotten with the application: another one has another connection.
PutsOfApplication& ThisApplicationsPuts() {
    static PutsOfApplication puts;
    if (!puts.platformKnown && qGuiApp) {
        puts.platformKnown = true;
        puts.connection = X11Connection();
        QObject::connect(qGuiApp, &QObject::destroyed, [] { ThisApplicationsPuts() = {}; });
    }
    return puts;
}

} // namespace

bool PutIntoX11Window(QWindow* window, const QRect& device, const QImage& pixels) {
    PutsOfApplication& puts = ThisApplicationsPuts();
    xcb_connection_t* c = puts.connection;
    if (!c || !window || device.isEmpty() || pixels.size() != device.size() ||
        pixels.depth() != PixelBits || pixels.bytesPerLine() != qsizetype(device.width()) * 4)
        return false;
    // The window's id as it is now: a window made again has another, and another visual.
    const auto id = static_cast<xcb_window_t>(window->winId());
    PutTarget& target = puts.target;
    if (target.window != id) {
        if (target.context != XCB_NONE)
            xcb_free_gc(c, target.context);
        target = DescribeTarget(c, id);
    }
    const auto bytes = static_cast<std::size_t>(pixels.sizeInBytes());
    if (!target.takesPixels || PutImageHeaderBytes + bytes > target.largestRequest)
        return false;
    const auto put = [&](auto request) {
        return request(c, XCB_IMAGE_FORMAT_Z_PIXMAP, id, target.context,
                       static_cast<std::uint16_t>(device.width()),
                       static_cast<std::uint16_t>(device.height()),
                       static_cast<std::int16_t>(device.x()), static_cast<std::int16_t>(device.y()),
                       0, target.depth, static_cast<std::uint32_t>(bytes), pixels.constBits());
    };
    if (!target.tried) {
        // The first one waits for the server's word: a server that refuses it (a visual that
        // looked right and is not) gets no more, and the caller's flush shows these pixels.
        target.tried = true;
        const auto error = Owned(xcb_request_check(c, put(xcb_put_image_checked)));
        if (error) {
            target.takesPixels = false;
            xcb_free_gc(c, target.context);
            target.context = XCB_NONE;
            return false;
        }
        return true;
    }
    put(xcb_put_image);
    xcb_flush(c);
    return true;
}

} // namespace ui
