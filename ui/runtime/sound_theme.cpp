#include "ui/runtime/sound_theme.h"

#include <dlfcn.h>

#include <utility>

namespace ui {

namespace {

// libcanberra's property names and its code for success.
constexpr const char* EventIdProperty = "event.id";
constexpr const char* CacheControlProperty = "canberra.cache-control";
constexpr int Success = 0;

} // namespace

SoundThemePlayer::SoundThemePlayer(std::string library)
    : libraryName_(std::move(library)) {}

// The context and the library stay as long as the process: a sound may still be playing on the
// library's own thread when the program ends, and the sound server's connection goes with the
// process. Nothing is closed here.
SoundThemePlayer::~SoundThemePlayer() = default;

bool SoundThemePlayer::open() {
    if (tried_)
        return context_ != nullptr;
    tried_ = true;
    library_ = dlopen(libraryName_.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library_)
        return false;
    const auto create = reinterpret_cast<CreateFunction>(dlsym(library_, "ca_context_create"));
    play_ = reinterpret_cast<PlayFunction>(dlsym(library_, "ca_context_play"));
    if (!create || !play_ || create(&context_) != Success)
        context_ = nullptr;
    return context_ != nullptr;
}

bool SoundThemePlayer::play(const char* eventId) {
    if (!open())
        return false;
    // The bell is short and comes often: the sound server may keep it ready.
    return play_(context_, 0, EventIdProperty, eventId, CacheControlProperty, "permanent",
                 static_cast<const char*>(nullptr)) == Success;
}

} // namespace ui
