#pragma once
// Which of Qt's platforms a name stands for, where the program behaves differently on one.

#include <QStringView>

namespace ui {

// "wayland", and its variants by graphics back end ("wayland-egl", "wayland-brcm").
inline bool IsWaylandPlatform(QStringView platformName) {
    return platformName.startsWith(u"wayland");
}

} // namespace ui
