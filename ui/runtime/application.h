#pragma once
// The application object: a last backstop for exceptions at the event loop, and the one hook
// where a control can refuse to let the focus leave it before the press that would move it.

#include <QApplication>

namespace ui {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many exceptions reached the event loop instead of the guard of their handler.
    int exceptionsAtEventLoop() const { return exceptionsAtEventLoop_; }

private:
    int exceptionsAtEventLoop_ = 0;
};

} // namespace ui
