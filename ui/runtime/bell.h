#pragma once
// The bell that refused input rings. Under X11 it is the X server's bell, which follows the
// desktop's bell settings (its volume, a visual bell, or none). Wayland has no bell: there the
// desktop's sound theme plays its window-system bell, through a sound library that is loaded when
// the bell first rings, never at start. Without that library the bell is silent there.

#include <QStringView>

#include <functional>

namespace ui {

enum class BellSound {
    PlatformBell, // QApplication::beep(): the X bell under X11
    SoundTheme,   // the sound theme's "bell-window-system" event
};

// What a platform's bell is: the sound theme on Wayland, the platform's own bell elsewhere.
BellSound BellSoundFor(QStringView platformName);

// Rings the bell of the running platform.
void RingBell();

// Replaces the sound RingBell makes, so that a test can count rings; an empty function gives
// back the platform's sound.
void SetBellSound(std::function<void()> sound);

} // namespace ui
