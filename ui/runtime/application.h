#pragma once
// The application object: a last backstop for exceptions at the event loop, and the one hook
// where a control can refuse to let the focus leave it before the press that would move it. It
// reads no command line (see PlatformStart), loads Qt's translation of its own texts and keeps
// the layout left to right in every language.

#include <QApplication>

namespace ui {

class PlatformStart;

class TApplication : public QApplication {
    Q_OBJECT
public:
    // Qt sees the program's name alone of argc and argv; a display that cannot be reached ends
    // the process with one line and exit status 1.
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many exceptions reached the event loop instead of the guard of their handler.
    int exceptionsAtEventLoop() const { return exceptionsAtEventLoop_; }

private:
    explicit TApplication(PlatformStart& start);

    int exceptionsAtEventLoop_ = 0;
};

} // namespace ui
