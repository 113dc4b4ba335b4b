#include "ui/runtime/platform_start.h"

#include "ui/runtime/platform_name.h"

#include <QByteArray>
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

// The platform names Qt tries, in its order: those of QT_QPA_PLATFORM, or else Wayland first
// when the session names a compositor, then X.
std::vector<std::string> PlatformsTried(const DisplayEnvironment& environment) {
    std::vector<std::string> names;
    if (!environment.qpaPlatform.empty()) {
        std::string_view rest = environment.qpaPlatform;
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
    if (!environment.waylandDisplay.empty() || environment.sessionType == "wayland")
        names.emplace_back("wayland");
    names.emplace_back("xcb");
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
        return environment.waylandDisplay.empty()
                   ? "the Wayland compositor " + Quoted(DefaultWaylandDisplay) +
                         " (WAYLAND_DISPLAY is unset)"
                   : "the Wayland compositor " + Quoted(environment.waylandDisplay) +
                         " (WAYLAND_DISPLAY)";
    }
    return "the Qt platform " + Quoted(platform) + " (QT_QPA_PLATFORM)";
}

// Qt's messages while the platform starts, passed on once it stands.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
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
    if (!handler)
        return;
    const QMessageLogContext context(
        message.file.isNull() ? nullptr : message.file.constData(), message.line,
        message.function.isNull() ? nullptr : message.function.constData(),
        message.category.isNull() ? nullptr : message.category.constData());
    handler(message.type, context, message.text);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no platform that starts: what it tried, and nothing of Qt's own account.
        const std::string line = UnreachableDisplayLine(DisplayEnvironment::Current()) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    MessageHold& hold = Hold();
    const std::lock_guard guard(hold.lock);
    HeldMessage message{type,
                        QByteArray(context.file),
                        context.line,
                        QByteArray(context.function),
                        QByteArray(context.category),
                        text};
    if (hold.holding)
        hold.messages.push_back(std::move(message));
    else if (hold.previous)
        PassOn(hold.previous, message);
}

} // namespace

DisplayEnvironment DisplayEnvironment::Current() {
    return {Variable("QT_QPA_PLATFORM"), Variable("WAYLAND_DISPLAY"), Variable("DISPLAY"),
            Variable("XDG_SESSION_TYPE")};
}

std::optional<std::string> NoDisplayLine(const DisplayEnvironment& environment) {
    if (!environment.display.empty() || !environment.waylandDisplay.empty() ||
        !environment.qpaPlatform.empty())
        return std::nullopt;
    return std::string("tema12: no graphical session (DISPLAY and WAYLAND_DISPLAY are unset); ") +
           HeadlessHint;
}

std::string UnreachableDisplayLine(const DisplayEnvironment& environment) {
    std::string line = "tema12: could not open a window on ";
    const std::vector<std::string> platforms = PlatformsTried(environment);
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        if (i > 0)
            line += ", nor on ";
        line += WhatPlatformReaches(platforms[i], environment);
    }
    if (platforms.empty())
        line += "any platform (QT_QPA_PLATFORM names none)";
    return line + "; " + HeadlessHint;
}

PlatformStart& PlatformStart::Begin(const char* programName) {
    static PlatformStart start;
    start.programName_ = programName && *programName ? programName : "tema12";
    start.argc_ = 1;
    start.argv_[0] = start.programName_.data();
    start.argv_[1] = nullptr;

    MessageHold& hold = Hold();
    {
        const std::lock_guard guard(hold.lock);
        hold.holding = true;
        hold.messages.clear();
    }
    hold.previous = qInstallMessageHandler(HoldMessage);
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
