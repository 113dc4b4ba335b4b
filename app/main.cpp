// The entry point: the application object, the main window, the event loop.

#include "ui/controls/application.h"
#include "ui/tform1.h"

#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it finds no display; say plainly what is missing instead.
bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs("tema12: no graphical session (DISPLAY and WAYLAND_DISPLAY are unset); run it "
                   "on a desktop, or headless with: xvfb-run -a tema12\n",
                   stderr);
        return EXIT_FAILURE;
    }
    // The window's only updates while it idles are two small labels a second. Through shared
    // memory each flush costs a completion event from the X server and a wake-up to read it;
    // through the socket it costs neither, and a 480 x 480 window gains nothing from sharing.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    ui::TApplication application(argc, argv);
    // The icon lives in the window library; a static library's resources need registering.
    Q_INIT_RESOURCE(tema12);
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/tema12-%1.png").arg(side), QSize(side, side));
    QApplication::setWindowIcon(icon);
    TForm1 form;
    form.show();
    return application.exec();
}
