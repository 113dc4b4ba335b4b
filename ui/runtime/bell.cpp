#include "ui/runtime/bell.h"

#include "ui/runtime/platform_name.h"
#include "ui/runtime/sound_theme.h"

#include <QApplication>

namespace ui {

namespace {

// The freedesktop sound theme's name for the sound of a window system's bell.
constexpr const char* BellEvent = "bell-window-system";

void PlatformSound() {
    if (BellSoundFor(QGuiApplication::platformName()) == BellSound::SoundTheme) {
        // Made on the first ring: nothing of the sound library is loaded before.
        static SoundThemePlayer player;
        if (player.play(BellEvent))
            return;
    }
    QApplication::beep();
}

std::function<void()>& Sound() {
    static std::function<void()> sound = PlatformSound;
    return sound;
}

} // namespace

BellSound BellSoundFor(QStringView platformName) {
    return IsWaylandPlatform(platformName) ? BellSound::SoundTheme : BellSound::PlatformBell;
}

void RingBell() {
    Sound()();
}

void SetBellSound(std::function<void()> sound) {
    Sound() = sound ? std::move(sound) : std::function<void()>(PlatformSound);
}

} // namespace ui
