// The watch of the system's time zone, on a zone link of its own in a temporary folder: each
// way a zone is changed is told, changes beside it are not, and after a change the watch
// follows the new way to the zone's file.

#include "test_main.h"

#include "environment_variable.h"
#include "ui/runtime/time_zone_watch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

enum class Change {
    LinkReplaced,     // as timedatectl does: a new link renamed over the old one
    LinkRemadeInTwo,  // as ln -sf does: removed, then made
    LinkBecomesACopy, // a regular file renamed over the link
    ZoneWritten,      // the zone's file written in place
    ZoneReplaced,     // as a package upgrade does: a new file renamed over it
    MiddleLinkMoved,  // a link on the way to the file points elsewhere
    OtherEntryOfEtc,  // another file beside the link
    OtherZoneWritten, // another zone's file beside the one in use
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool MakeLink(const QString& target, const QString& link) {
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

bool RenameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

class TestTimeZoneWatch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toldOfEachChangeOfTheZone_data();
    void toldOfEachChangeOfTheZone();
    void followsTheNewWayAfterAChange();
    void nothingToWatchWhenTzIsSet();
    void givesUpWhereTheKernelCannotWatch();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    bool apply(Change change);
    void letEventsIn() {
        // The kernel queues a file's change as the call that makes it returns; one turn of the
        // loop hands it out.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<EnvironmentVariable> tz_;
};

// etc/localtime -> ../zoneinfo/Europe/Here -> Moscow, beside zoneinfo/Europe/Oslo.
void TestTimeZoneWatch::init() {
    tz_ = std::make_unique<EnvironmentVariable>("TZ", QByteArray());
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("etc")));
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("zoneinfo/Europe")));
    QVERIFY(WriteFile(path("zoneinfo/Europe/Moscow"), "MSK-3"));
    QVERIFY(WriteFile(path("zoneinfo/Europe/Oslo"), "CET-1"));
    QVERIFY(WriteFile(path("etc/hostname"), "here"));
    QVERIFY(MakeLink(QStringLiteral("Moscow"), path("zoneinfo/Europe/Here")));
    QVERIFY(MakeLink(QStringLiteral("../zoneinfo/Europe/Here"), path("etc/localtime")));
}

void TestTimeZoneWatch::cleanup() {
    dir_.reset();
    tz_.reset();
}

bool TestTimeZoneWatch::apply(Change change) {
    switch (change) {
    case Change::LinkReplaced:
        return MakeLink(path("zoneinfo/Europe/Oslo"), path("etc/.localtime.new")) &&
               RenameOver(path("etc/.localtime.new"), path("etc/localtime"));
    case Change::LinkRemadeInTwo:
        return QFile::remove(path("etc/localtime")) &&
               MakeLink(path("zoneinfo/Europe/Oslo"), path("etc/localtime"));
    case Change::LinkBecomesACopy:
        return WriteFile(path("etc/.copy"), "CET-1") &&
               RenameOver(path("etc/.copy"), path("etc/localtime"));
    case Change::ZoneWritten:
        return WriteFile(path("zoneinfo/Europe/Moscow"), "MSK-4");
    case Change::ZoneReplaced:
        return WriteFile(path("zoneinfo/Europe/.Moscow.new"), "MSK-4") &&
               RenameOver(path("zoneinfo/Europe/.Moscow.new"), path("zoneinfo/Europe/Moscow"));
    case Change::MiddleLinkMoved:
        return MakeLink(QStringLiteral("Oslo"), path("zoneinfo/Europe/.Here.new")) &&
               RenameOver(path("zoneinfo/Europe/.Here.new"), path("zoneinfo/Europe/Here"));
    case Change::OtherEntryOfEtc:
        return WriteFile(path("etc/hostname"), "there");
    case Change::OtherZoneWritten:
        return WriteFile(path("zoneinfo/Europe/Oslo"), "CET-2");
    }
    return false;
}

void TestTimeZoneWatch::toldOfEachChangeOfTheZone_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("told");
    QTest::newRow("link replaced") << Change::LinkReplaced << true;
    QTest::newRow("link removed and made") << Change::LinkRemadeInTwo << true;
    QTest::newRow("link replaced by a copy") << Change::LinkBecomesACopy << true;
    QTest::newRow("zone written in place") << Change::ZoneWritten << true;
    QTest::newRow("zone replaced") << Change::ZoneReplaced << true;
    QTest::newRow("a link on the way moved") << Change::MiddleLinkMoved << true;
    QTest::newRow("another file of etc") << Change::OtherEntryOfEtc << false;
    QTest::newRow("another zone") << Change::OtherZoneWritten << false;
}

void TestTimeZoneWatch::toldOfEachChangeOfTheZone() {
    QFETCH(Change, change);
    QFETCH(bool, told);
    ui::TimeZoneWatch watch(nullptr, path("etc/localtime"));
    QVERIFY(watch.isWatching());
    QSignalSpy spy(&watch, &ui::TimeZoneWatch::zoneMayHaveChanged);
    QVERIFY(apply(change));
    if (told) {
        QTRY_VERIFY(!spy.isEmpty());
        QVERIFY(watch.isWatching());
    } else {
        letEventsIn();
        QCOMPARE(spy.count(), 0);
    }
}

void TestTimeZoneWatch::followsTheNewWayAfterAChange() {
    ui::TimeZoneWatch watch(nullptr, path("etc/localtime"));
    QSignalSpy spy(&watch, &ui::TimeZoneWatch::zoneMayHaveChanged);
    QVERIFY(apply(Change::LinkReplaced)); // now straight to Oslo
    QTRY_VERIFY(!spy.isEmpty());
    letEventsIn(); // the kernel's notes of the watches dropped on the way
    spy.clear();
    QVERIFY(WriteFile(path("zoneinfo/Europe/Moscow"), "MSK-4"));
    letEventsIn();
    QCOMPARE(spy.count(), 0);
    QVERIFY(WriteFile(path("zoneinfo/Europe/Oslo"), "CET-2"));
    QTRY_VERIFY(!spy.isEmpty());
}

void TestTimeZoneWatch::nothingToWatchWhenTzIsSet() {
    tz_->set("Europe/Moscow");
    ui::TimeZoneWatch watch(nullptr, path("etc/localtime"));
    QSignalSpy spy(&watch, &ui::TimeZoneWatch::zoneMayHaveChanged);
    QVERIFY(watch.isWatching());
    QVERIFY(apply(Change::LinkReplaced));
    letEventsIn();
    QCOMPARE(spy.count(), 0);
}

void TestTimeZoneWatch::givesUpWhereTheKernelCannotWatch() {
    const ui::TimeZoneWatch watch(nullptr, path("no such folder/localtime"));
    QVERIFY(!watch.isWatching());
}

TEMA12_TEST_MAIN(TestTimeZoneWatch)
#include "tst_time_zone_watch.moc"
