// The entry point: the application object, the main window, the event loop.

#include "ui/controls/application.h"
#include "ui/tform1.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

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

// The window icon at the sizes a desktop asks for. Each picture is read as PNG by Qt's own
// reader: a reader left to detect the format first loads every image-format plugin
// installed (GIF, ICO, JPEG, SVG and the libraries behind them) to ask each of them.
QIcon WindowIcon() {
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/tema12-%1.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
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
    // The window's font is the program's: what Qt lays out before a control has its window
    // (a line edit's first layout, a drop-down's list) then needs no second font.
    QApplication::setFont(TForm1::WindowFont());
    // The icon lives in the window library; a static library's resources need registering.
    Q_INIT_RESOURCE(tema12);
    QApplication::setWindowIcon(WindowIcon());
    TForm1 form;
    form.show();
    return application.exec();
}
