#pragma once
// "A modal box blocks my window": Qt tells only windows (QEvent::WindowBlocked), so a control
// that holds a press, an arrow with its repeat running, learns it from its window. The press
// that opened the box then never sees its release, which goes to the box: the control lets go
// when told here.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

class WindowBlockWatch : public QObject {
public:
    // Watches the window the control stands in, following it when the control is given another
    // parent or shown; onBlocked runs each time a modal box blocks that window.
    WindowBlockWatch(QWidget* control, std::function<void()> onBlocked);
    ~WindowBlockWatch() override;
    WindowBlockWatch(const WindowBlockWatch&) = delete;
    WindowBlockWatch& operator=(const WindowBlockWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindow();

    QWidget* control_;
    QPointer<QWidget> window_; // the control itself when it is a window of its own
    std::function<void()> onBlocked_;
};

} // namespace ui
