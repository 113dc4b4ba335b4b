#include "ui/runtime/application.h"

#include "ui/runtime/app_title.h"
#include "ui/runtime/error_report.h"
#include "ui/runtime/event_trace.h"
#include "ui/runtime/focus_guard.h"
#include "ui/runtime/platform_start.h"
#include "ui/runtime/qt_translation.h"

#include <exception>

namespace ui {

TApplication::TApplication(int& argc, char** argv)
    : TApplication(PlatformStart::Begin(argc > 0 ? argv[0] : nullptr)) {}

TApplication::TApplication(PlatformStart& start)
    : QApplication(start.argc(), start.argv()) {
    start.Started();
    SetApplicationTitle(ApplicationTitleFromPath(ExecutablePath()));
    // The window's texts are Russian and its description fixes every control's place: it is
    // laid out left to right in every language. Qt's Arabic and Hebrew translations name a
    // right-to-left layout, which Qt would take for the application as a translation comes; a
    // direction the program has set itself Qt keeps, so it is set before any translation.
    setLayoutDirection(Qt::LeftToRight);
    InstallQtTranslation(*this);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // Handlers are guarded where they are connected; this is the backstop for anything else,
    // so that no exception ends the program.
    try {
        if (FocusChangeVetoed(receiver, event))
            return true;
        const InputTrace input(event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ++exceptionsAtEventLoop_;
        ReportError(QString::fromUtf8(error.what()));
    } catch (...) {
        ++exceptionsAtEventLoop_;
        ReportError(QStringLiteral("Unknown error"));
    }
    return true;
}

} // namespace ui
