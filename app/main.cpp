// The entry point: the application object, the main window, the event loop.

#include "ui/accessibility/accessible_factory.h"
#include "ui/lesson/lesson_session.h"
#include "ui/runtime/application.h"
#include "ui/runtime/desktop_centre.h"
#include "ui/runtime/platform_start.h"
#include "ui/runtime/time_zone_watch.h"
#include "ui/tform1.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace {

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

// Runs what the first frame does not need once that frame is on the screen: the window's icon,
// which is for the desktop's task list and title bar, not for that frame, and the watch of the
// time zone. Decoding the icon's pictures is a good part of what the start-up would otherwise
// spend on the way. A window that is not painted soon (one that starts minimised) gets it after
// a second all the same.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> work)
        : QObject(window)
        , window_(window)
        , work_(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(FallbackMs, this, &AfterFirstFrame::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // The frame is flushed when the paint returns; the work comes in the loop's next turn.
            QTimer::singleShot(0, this, &AfterFirstFrame::run);
        }
        return false;
    }

private:
    static constexpr int FallbackMs = 1000;

    void run() {
        if (done_)
            return;
        done_ = true;
        if (window_)
            window_->removeEventFilter(this);
        work_();
    }

    QPointer<QWidget> window_;
    std::function<void()> work_;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // Qt would abort without a display to try: say plainly what is missing instead.
    if (const auto missing = ui::NoDisplayLine(ui::DisplayEnvironment::Current())) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return EXIT_FAILURE;
    }
    ui::TApplication application(argc, argv);
    // What assistive technology reads of the window's own controls; Qt asks it before its own.
    ui::accessibility::InstallAccessibleFactory();
    // The window's font is the program's: what Qt lays out before a control has its window
    // (a line edit's first layout, a drop-down's list) then needs no second font.
    QApplication::setFont(TForm1::windowFont());
    // The icon lives in the window library; a static library's resources need registering.
    Q_INIT_RESOURCE(tema12);
    // Asked for (TEMA12_LESSON_VIEW=1), the lesson view takes the trace from before the window
    // is built, so that its first line is the window's creation; otherwise nothing of it is.
    const auto lesson = ui::lesson::LessonSession::IfAsked();
    TForm1 form;
    new AfterFirstFrame(&form, [&form] {
        QApplication::setWindowIcon(WindowIcon());
        // From here on the clock reads the system's time zone again when it changes, not
        // before every reading; until then it reads it each time.
        new ui::TimeZoneWatch(&form);
    });
    ui::ShowCentredOnDesktop(form);
    if (lesson)
        lesson->open(form);
    return application.exec();
}
