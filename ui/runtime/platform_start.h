#pragma once
// Starting the windowing platform: what Qt is given of the command line, and one clear line
// instead of Qt's abort when no display can be reached.

#include <optional>
#include <string>
#include <vector>

namespace ui {

// The variables that decide where the window goes; an empty one counts as unset, as for Qt.
struct DisplayEnvironment {
    std::string qpaPlatform;    // QT_QPA_PLATFORM
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string display;        // DISPLAY
    std::string sessionType;    // XDG_SESSION_TYPE
    std::string runtimeDir;     // XDG_RUNTIME_DIR, where a Wayland compositor's socket is

    static DisplayEnvironment Current();
};

// The platforms Qt found no plugin for while it tried them, and the directory it looked in.
struct MissingPlugins {
    std::vector<std::string> platforms;
    std::string directory;
};

// The platforms the program asks Qt for, as the value of Qt's -platform option, when
// QT_QPA_PLATFORM names none (then empty: the user's list stands): Wayland first when the
// session names a compositor (WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland), then X.
std::string PlatformChoice(const DisplayEnvironment& environment);

// The line for a session with no display named at all; nothing when one is named.
std::optional<std::string> NoDisplayLine(const DisplayEnvironment& environment);

// The line for a start in which no platform stood up. Each platform Qt tries in turn (those of
// QT_QPA_PLATFORM, else those of PlatformChoice) is named by what it
// failed at: the display it could not reach, or, for one of missing.platforms, its plugin that
// is not in missing.directory (a qt.conf beside the program may have moved that directory).
// When a display could not be reached, the line says how to start the program headless.
std::string PlatformFailureLine(const DisplayEnvironment& environment,
                                const MissingPlugins& missing = {});

// Qt's start, from just before the application object is made until it stands. Qt is given the
// program's name, and -platform with PlatformChoice() when QT_QPA_PLATFORM names no platform:
// the program reads no command line, so the user's Qt options (-reverse, -stylesheet FILE,
// -platform NAME ...) do nothing, while the variables every Qt program honours
// (QT_QPA_PLATFORM, QT_SCALE_FACTOR ...) still count. Qt's messages meanwhile are held,
// and so are libwayland's own lines when Wayland is tried; the fatal message Qt gives when no
// platform starts ends the process at once with exit status 1 and PlatformFailureLine() alone
// on the standard error, with no abort and no core file.
class PlatformStart {
public:
    // Begins the start; programName is the first argument the program was given, if any.
    static PlatformStart& Begin(const char* programName);

    // What Qt's application object is given; both live as long as the process.
    int& argc() { return argc_; }
    char** argv() { return argv_; }

    // The platform stands: the messages held pass on as they came, and new ones go straight on.
    void Started();

private:
    PlatformStart() = default;

    std::string programName_;
    std::string platformOption_ = "-platform";
    std::string platforms_;
    int argc_ = 1;
    char* argv_[4] = {nullptr, nullptr, nullptr, nullptr};
};

} // namespace ui
