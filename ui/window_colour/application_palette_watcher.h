#pragma once
// Word of the theme changing its colours, for a widget that derives colours of its own from them.

#include <QObject>
#include <QWidget>

#include <functional>

namespace ui {

// Runs a function each time the watched widget learns that the application's palette changed.
// It lives as long as the widget, whose child it is.
class ApplicationPaletteWatcher : public QObject {
public:
    ApplicationPaletteWatcher(QWidget* watched, std::function<void()> onChange);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> onChange_;
};

} // namespace ui
