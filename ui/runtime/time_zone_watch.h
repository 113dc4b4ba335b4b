#pragma once
// Tells the program's clock when the system's time zone may have changed, so that a reading of
// the clock, once a second, need not look at the zone's files each time to find out.
//
// With TZ unset, the C library takes the zone from /etc/localtime, usually a link into
// /usr/share/zoneinfo, and sees a change only by looking at the file again. The watch asks the
// kernel (inotify) instead: the directory of each link on the way to the zone's file, for that
// name, and the file itself. Whatever happens there (the link replaced, removed or made, the
// file written or replaced, the kernel's queue overrun) marks the zone stale, and the next
// reading reads it again, as it would have by looking. The change is read before a tick that
// comes in the same turn of the event loop: the loop hands out what the descriptors have before
// it runs the timers that are due. With TZ set, the library keeps the zone it read first, and
// there is nothing to watch. Where the kernel refuses a watch, the clock goes back to reading
// the zone before every reading.

#include <QObject>
#include <QString>

#include <vector>

class QSocketNotifier;

namespace ui {

class TimeZoneWatch : public QObject {
    Q_OBJECT
public:
    // Watches the zone of the link given (the system's, unless a test names another).
    explicit TimeZoneWatch(QObject* parent = nullptr,
                           const QString& zoneLink = QStringLiteral("/etc/localtime"));
    // The clock goes back to reading the zone before every reading.
    ~TimeZoneWatch() override;

    // Whether the clock relies on the watch now.
    bool isWatching() const { return watching_; }

signals:
    // Something on the way to the zone's file changed; the next reading reads the zone again.
    void zoneMayHaveChanged();

private:
    struct Watch {
        int descriptor;
        QString name; // the entry of a watched directory that counts; empty: the file itself
    };

    bool arm();
    void disarm();
    void stopWatching();
    void readEvents();

    QString zoneLink_;
    int inotify_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<Watch> watches_;
    bool watching_ = false;
};

} // namespace ui
