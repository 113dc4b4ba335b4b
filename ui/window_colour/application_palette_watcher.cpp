/*
 * Filters the events of a widget that is also its parent, and runs the callback on an application
 * palette change.
 */
#include "ui/window_colour/application_palette_watcher.h"

#include <QEvent>

#include <utility>

namespace ui {

ApplicationPaletteWatcher::ApplicationPaletteWatcher(QWidget* watched,
                                                     std::function<void()> onChange)
    : QObject(watched)
    , onChange_(std::move(onChange)) {
    watched->installEventFilter(this);
}

bool ApplicationPaletteWatcher::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange)
        onChange_();
    // The event still goes on to the widget.
    return false;
}

} // namespace ui
