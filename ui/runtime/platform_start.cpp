#include "ui/runtime/platform_start.h"

#include "ui/runtime/platform_name.h"
#include "ui/runtime/wayland_log.h"

#include <QByteArray>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace ui {

namespace {

const char* const HeadlessHint = "run it on a desktop, or headless with: xvfb-run -a tema12";
// Where Qt's Wayland platform looks when WAYLAND_DISPLAY is unset.
const char* const DefaultWaylandDisplay = "wayland-0";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The platforms of the start, in order: those of QT_QPA_PLATFORM as the user gave them, or
// else the program's own choice (PlatformChoice), which Qt is handed and tries as it stands.
std::vector<std::string> PlatformsTried(const DisplayEnvironment& environment) {
    std::vector<std::string> names;
    const std::string list =
        environment.qpaPlatform.empty() ? PlatformChoice(environment) : environment.qpaPlatform;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        // A platform may carry options after a colon: "xcb:nograb".
        const std::string_view entry = rest.substr(0, end);
        if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty())
            names.emplace_back(name);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return names;
}

std::string WhatPlatformReaches(const std::string& platform,
                                const DisplayEnvironment& environment) {
    if (platform == "xcb") {
        return environment.display.empty()
                   ? "an X display (DISPLAY is unset)"
                   : "the X display " + Quoted(environment.display) + " (DISPLAY)";
    }
    if (IsWaylandPlatform(QString::fromStdString(platform))) {
        const bool named = !environment.waylandDisplay.empty();
        const std::string socket = named ? environment.waylandDisplay : DefaultWaylandDisplay;
        std::string where = named ? "WAYLAND_DISPLAY" : "WAYLAND_DISPLAY is unset";
        // A socket given by its name alone lies in the runtime directory; libwayland gives up
        // at once without one.
        if (socket.front() != '/' && environment.runtimeDir.empty())
            where += "; XDG_RUNTIME_DIR, where its socket would be, is unset";
        return "the Wayland compositor " + Quoted(socket) + " (" + where + ")";
    }
    return "the Qt platform " + Quoted(platform) + " (QT_QPA_PLATFORM)";
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

// Qt's messages while the platform starts, and libwayland's own lines, passed on once it stands.
struct HeldMessage {
    QtMsgType type = QtDebugMsg;
    QByteArray file;
    int line = 0;
    QByteArray function;
    QByteArray category;
    QString text;
    std::string waylandLine; // a line of libwayland's, passed on as it came; then no Qt message
};

struct MessageHold {
    std::mutex lock; // Qt's X event reader thread may warn while the main thread starts
    bool holding = false;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> messages;
};

MessageHold& Hold() {
    static MessageHold hold;
    return hold;
}

void PassOn(QtMessageHandler handler, const HeldMessage& message) {
    if (!message.waylandLine.empty()) {
        std::fputs(message.waylandLine.c_str(), stderr); // as libwayland itself writes it
        return;
    }
    if (!handler)
        return;
    const QMessageLogContext context(
        message.file.isNull() ? nullptr : message.file.constData(), message.line,
        message.function.isNull() ? nullptr : message.function.constData(),
        message.category.isNull() ? nullptr : message.category.constData());
    handler(message.type, context, message.text);
}

// The platform of Qt's warning that it found no plugin for one, as Qt 6 words it:
// qt.qpa.plugin: Could not find the Qt platform plugin "xcb" in ""
// (a plugin that is found but cannot start, a dead display's case, has another warning in the
// same category). The words are all there is to ask: the keys of the plugins Qt found are its
// private factory's, and the message carries no code. Reading the plugins' metadata with
// QPluginLoader would copy the factory's search instead (its folders, its interface, its
// variables). test_dead_display holds the wording to each Qt release the program is built on.
std::optional<std::string> PlatformWithoutPlugin(const HeldMessage& message) {
    const QString start = QStringLiteral("Could not find the Qt platform plugin \"");
    if (message.category != "qt.qpa.plugin" || !message.text.startsWith(start))
        return std::nullopt;
    const qsizetype end = message.text.indexOf(u'"', start.size());
    if (end < 0)
        return std::nullopt;
    return message.text.mid(start.size(), end - start.size()).toStdString();
}

// What the held messages tell of the plugins Qt did not find; the directory is the one of
// Qt's installation, or of a qt.conf beside the program, where Qt looks for them.
MissingPlugins MissingPluginsOf(const std::vector<HeldMessage>& messages) {
    MissingPlugins missing;
    for (const HeldMessage& message : messages) {
        if (auto platform = PlatformWithoutPlugin(message))
            missing.platforms.push_back(std::move(*platform));
    }
    if (!missing.platforms.empty())
        missing.directory =
            (QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                .toStdString();
    return missing;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    MessageHold& hold = Hold();
    if (type == QtFatalMsg) {
        // Qt found no platform that starts: what failed of each it tried, and nothing of Qt's
        // own account, nor of libwayland's.
        MissingPlugins missing;
        {
            const std::lock_guard guard(hold.lock);
            missing = MissingPluginsOf(hold.messages);
        }
        const std::string line = PlatformFailureLine(DisplayEnvironment::Current(), missing) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard guard(hold.lock);
    HeldMessage message{type,
                        QByteArray(context.file),
                        context.line,
                        QByteArray(context.function),
                        QByteArray(context.category),
                        text,
                        {}};
    if (hold.holding)
        hold.messages.push_back(std::move(message));
    else if (hold.previous)
        PassOn(hold.previous, message);
}

void HoldWaylandLine(const std::string& line) {
    HeldMessage message;
    message.waylandLine = line;
    MessageHold& hold = Hold();
    const std::lock_guard guard(hold.lock);
    if (hold.holding)
        hold.messages.push_back(std::move(message));
    else
        PassOn(nullptr, message);
}

} // namespace

DisplayEnvironment DisplayEnvironment::Current() {
    return {Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"), Variable("DISPLAY"),
            Variable("XDG_SESSION_TYPE"), Variable("XDG_RUNTIME_DIR")};
}

std::string PlatformChoice(const DisplayEnvironment& environment) {
    if (!environment.qpaPlatform.empty())
        return {};
    const bool wayland =
        !environment.waylandDisplay.empty() || environment.sessionType == "wayland";
    return wayland ? "wayland;xcb" : "xcb";
}

std::optional<std::string> NoDisplayLine(const DisplayEnvironment& environment) {
    if (!environment.display.empty() || !environment.waylandDisplay.empty() ||
        !environment.qpaPlatform.empty())
        return std::nullopt;
    return std::string("tema12: no graphical session (DISPLAY and WAYLAND_DISPLAY are unset); ") +
           HeadlessHint;
}

std::string PlatformFailureLine(const DisplayEnvironment& environment,
                                const MissingPlugins& missing) {
    std::vector<std::string> unreached;
    std::vector<std::string> withoutPlugin;
    for (const std::string& platform : PlatformsTried(environment)) {
        if (std::find(missing.platforms.begin(), missing.platforms.end(), platform) !=
            missing.platforms.end())
            withoutPlugin.push_back(Quoted(platform));
        else
            unreached.push_back(WhatPlatformReaches(platform, environment));
    }
    if (unreached.empty() && withoutPlugin.empty())
        unreached.push_back("any platform (QT_QPA_PLATFORM names none)");
    std::string line = "tema12: ";
    if (!unreached.empty())
        line += "could not open a window on " + Joined(unreached, ", nor on ");
    if (!withoutPlugin.empty()) {
        line += unreached.empty() ? "found " : ", and found ";
        line += "no Qt platform plugin " + Joined(withoutPlugin, " nor ") +
                (environment.qpaPlatform.empty() ? "" : " (QT_QPA_PLATFORM)") + " in " +
                Quoted(missing.directory) +
                " (the plugin directory of Qt's installation, or of a qt.conf beside the program)";
    }
    if (!unreached.empty())
        line += std::string("; ") + HeadlessHint;
    return line;
}

PlatformStart& PlatformStart::Begin(const char* programName) {
    static PlatformStart start;
    start.programName_ = programName && *programName ? programName : "tema12";
    // The platforms are handed to Qt as the option it reads them from, so that Qt tries the
    // very ones the failure line names, whatever its own build would pick.
    const DisplayEnvironment environment = DisplayEnvironment::Current();
    start.platforms_ = PlatformChoice(environment);
    start.argc_ = 0;
    start.argv_[start.argc_++] = start.programName_.data();
    if (!start.platforms_.empty()) {
        start.argv_[start.argc_++] = start.platformOption_.data();
        start.argv_[start.argc_++] = start.platforms_.data();
    }
    start.argv_[start.argc_] = nullptr;

    MessageHold& hold = Hold();
    {
        const std::lock_guard guard(hold.lock);
        hold.holding = true;
        hold.messages.clear();
    }
    hold.previous = qInstallMessageHandler(HoldMessage);
    // libwayland, loaded only when Wayland is tried, would write its own lines to the standard
    // error: that it found no runtime directory, beside the program's one line.
    const std::vector<std::string> tried = PlatformsTried(environment);
    if (std::any_of(tried.begin(), tried.end(), [](const std::string& platform) {
            return IsWaylandPlatform(QString::fromStdString(platform));
        }))
        RouteWaylandLog(HoldWaylandLine);
    return start;
}

void PlatformStart::Started() {
    MessageHold& hold = Hold();
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard guard(hold.lock);
        hold.holding = false;
        messages.swap(hold.messages);
    }
    qInstallMessageHandler(hold.previous);
    for (const HeldMessage& message : messages)
        PassOn(hold.previous, message);
}

} // namespace ui
