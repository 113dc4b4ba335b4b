#include "ui/platform/xcb/x11.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

// The window's only updates while it idles are two small labels a second. Through shared memory
// each flush costs a completion event from the X server and a wake-up to read it; through the
// socket it costs neither, and a 480 x 480 window gains nothing from sharing.
void KeepBackingStoreOffSharedMemory() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace ui
