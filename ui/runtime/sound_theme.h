#pragma once
// Events of the desktop's sound theme (the freedesktop naming, "bell-window-system" and so on),
// played through libcanberra. The library is opened at run time, on the first event played:
// the program does not link it, starts without it, and runs where it is not installed.

#include <cstdint>
#include <string>

namespace ui {

class SoundThemePlayer {
public:
    // library: the file name dlopen looks for (the system's libcanberra unless a test says).
    explicit SoundThemePlayer(std::string library = "libcanberra.so.0");
    ~SoundThemePlayer();
    SoundThemePlayer(const SoundThemePlayer&) = delete;
    SoundThemePlayer& operator=(const SoundThemePlayer&) = delete;

    // Starts playing the event, which goes on by itself; false when the library, its entry
    // points or a context could not be had (then they are not looked for again) or the event
    // could not start (no sound device, no such sound).
    bool play(const char* eventId);

    // Whether the library has been opened, which only the first play does.
    bool loaded() const { return library_ != nullptr; }

private:
    bool open();

    // The library's entry points, with its opaque context as void.
    using CreateFunction = int (*)(void**);
    using PlayFunction = int (*)(void*, std::uint32_t, ...);

    std::string libraryName_;
    bool tried_ = false;
    void* library_ = nullptr;
    void* context_ = nullptr;
    PlayFunction play_ = nullptr;
};

} // namespace ui
