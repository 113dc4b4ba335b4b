#include "ui/runtime/time_zone_watch.h"

#include "core/clock.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstring>

#include <limits.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace ui {

namespace {

// As many links as the kernel follows in one path.
constexpr int MostLinks = 40;

// What changes an entry of a directory on the way, or the directory itself.
constexpr std::uint32_t DirectoryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                          IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                          IN_MOVE_SELF | IN_ONLYDIR;
// What changes the zone's file itself: written in place, or replaced or removed.
constexpr std::uint32_t FileEvents =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

// Where a link points, made absolute against the directory it is in; empty when the path is no
// link (or is not there).
QString LinkTarget(const QString& path) {
    std::array<char, PATH_MAX> target{};
    const ssize_t length =
        ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
        return {};
    const QString text = QFile::decodeName(QByteArray(target.data(), length));
    return text.startsWith(u'/') ? text : QFileInfo(path).absolutePath() + u'/' + text;
}

} // namespace

TimeZoneWatch::TimeZoneWatch(QObject* parent, const QString& zoneLink)
    : QObject(parent)
    , zoneLink_(zoneLink) {
    if (qEnvironmentVariableIsSet("TZ")) {
        // The library reads the zone TZ names once and keeps it: no reading needs to look.
        watching_ = true;
        core::SetZoneWatched(true);
        return;
    }
    inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ < 0 || !arm()) {
        stopWatching();
        return;
    }
    notifier_ = new QSocketNotifier(inotify_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TimeZoneWatch::readEvents);
    watching_ = true;
    core::SetZoneWatched(true);
}

TimeZoneWatch::~TimeZoneWatch() {
    stopWatching();
}

// Watches each directory on the way from the link to the zone's file, for the one name in it,
// and the file. A link that is not there, or points nowhere, ends the way: the watch of its
// directory sees it made.
bool TimeZoneWatch::arm() {
    QString path = zoneLink_;
    for (int hop = 0; hop <= MostLinks; ++hop) {
        const QFileInfo entry(path);
        const int directory = inotify_add_watch(
            inotify_, QFile::encodeName(entry.absolutePath()).constData(), DirectoryEvents);
        if (directory < 0)
            return false;
        watches_.push_back({directory, entry.fileName()});
        const QString next = LinkTarget(path);
        if (next.isEmpty()) {
            const int file =
                inotify_add_watch(inotify_, QFile::encodeName(path).constData(), FileEvents);
            if (file >= 0)
                watches_.push_back({file, QString()});
            return file >= 0 || errno == ENOENT;
        }
        path = next;
    }
    return false; // a loop of links: the library finds no zone there either
}

void TimeZoneWatch::disarm() {
    for (const Watch& watch : watches_)
        inotify_rm_watch(inotify_, watch.descriptor); // fails harmlessly for one already gone
    watches_.clear();
}

void TimeZoneWatch::stopWatching() {
    if (inotify_ >= 0) {
        delete notifier_;
        notifier_ = nullptr;
        disarm();
        ::close(inotify_);
        inotify_ = -1;
    }
    // Unwatched again, the clock reads the zone at its next reading and each one after.
    if (watching_)
        core::SetZoneWatched(false);
    watching_ = false;
}

void TimeZoneWatch::readEvents() {
    bool changed = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t length = ::read(inotify_, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0 && errno == EAGAIN)
            break;
        if (length <= 0) {
            // The kernel's answer cannot be trusted any more: read the zone every time again.
            stopWatching();
            emit zoneMayHaveChanged();
            return;
        }
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* nameStart = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if (at > length)
                break;
            // An overrun queue may have lost anything. A watch the kernel drops (its inode went)
            // told why before; the ones dropped on re-arming are no longer ours.
            if (event.mask & IN_Q_OVERFLOW) {
                changed = true;
                continue;
            }
            // The name is padded with zeros to the length given.
            const auto nameLength = static_cast<qsizetype>(qstrnlen(nameStart, event.len));
            const QString name = QFile::decodeName(QByteArray(nameStart, nameLength));
            for (const Watch& watch : watches_) {
                if (watch.descriptor == event.wd &&
                    (watch.name.isEmpty() || name.isEmpty() || name == watch.name))
                    changed = true;
            }
        }
    }
    if (!changed)
        return;
    core::ZoneMayHaveChanged();
    // The way to the file may have changed with it: watch the new one.
    disarm();
    if (!arm())
        stopWatching();
    emit zoneMayHaveChanged();
}

} // namespace ui
