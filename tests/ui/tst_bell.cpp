// The bell of refused input: which sound each platform gets, and the sound theme's player opening
// its library on the first event only. (The masked field's rings are counted by tst_mask_edit.)

#include "test_main.h"

#include "ui/runtime/bell.h"
#include "ui/runtime/sound_theme.h"

#include <QtTest>

#include <dlfcn.h>

namespace {

// A function of the stand-in for libcanberra that the build made beside this test (FAKE_CANBERRA
// is its path), where something has loaded the stand-in already; null where nothing has.
template <class Function> Function Fake(const char* name) {
    void* handle = dlopen(FAKE_CANBERRA, RTLD_NOW | RTLD_NOLOAD);
    Function f = handle ? reinterpret_cast<Function>(dlsym(handle, name)) : nullptr;
    if (handle)
        dlclose(handle);
    return f;
}

bool FakeLoaded() {
    return Fake<int (*)()>("fake_canberra_plays") != nullptr;
}

int FakeCount(const char* name) {
    const auto count = Fake<int (*)()>(name);
    return count ? count() : -1;
}

QString FakeText(const char* name) {
    const auto text = Fake<const char* (*)()>(name);
    return text ? QString::fromUtf8(text()) : QString();
}

} // namespace

class TstBell : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void soundByPlatform_data();
    void soundByPlatform();
    void platformBellLoadsNoSoundLibrary();
    void soundThemeOpensItsLibraryOnFirstPlay();
    void soundThemeWithoutLibrary();
    void soundThemeWithoutContext();
};

void TstBell::cleanup() {
    // A test that failed half-way must not leave the stand-in refusing the next test's contexts.
    if (const auto failCreate = Fake<void (*)(bool)>("fake_canberra_fail_create"))
        failCreate(false);
}

void TstBell::soundByPlatform_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("soundTheme");
    QTest::newRow("X11") << "xcb" << false;
    QTest::newRow("Wayland") << "wayland" << true;
    QTest::newRow("Wayland, EGL") << "wayland-egl" << true;
    QTest::newRow("offscreen") << "offscreen" << false;
    QTest::newRow("frame buffer") << "linuxfb" << false;
    QTest::newRow("no name") << "" << false;
}

void TstBell::soundByPlatform() {
    QFETCH(QString, platform);
    QFETCH(bool, soundTheme);
    QCOMPARE(ui::BellSoundFor(platform) == ui::BellSound::SoundTheme, soundTheme);
}

void TstBell::platformBellLoadsNoSoundLibrary() {
    // The offscreen platform rings its own bell, as X11 does: nothing is loaded for it.
    QVERIFY(ui::BellSoundFor(QGuiApplication::platformName()) == ui::BellSound::PlatformBell);
    ui::RingBell();
    void* canberra = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_NOLOAD);
    QVERIFY(!canberra);
}

void TstBell::soundThemeOpensItsLibraryOnFirstPlay() {
    ui::SoundThemePlayer player(FAKE_CANBERRA);
    QVERIFY(!player.loaded());
    QVERIFY(!FakeLoaded());

    QVERIFY(player.play("bell-window-system"));
    QVERIFY(player.loaded());
    QCOMPARE(FakeCount("fake_canberra_contexts"), 1);
    QCOMPARE(FakeCount("fake_canberra_plays"), 1);
    QCOMPARE(FakeText("fake_canberra_event_id"), QStringLiteral("bell-window-system"));
    QCOMPARE(FakeText("fake_canberra_cache_control"), QStringLiteral("permanent"));
    QCOMPARE(FakeCount("fake_canberra_properties"), 2);

    // One context serves every event after the first.
    QVERIFY(player.play("bell-window-system"));
    QVERIFY(player.play("bell-window-system"));
    QCOMPARE(FakeCount("fake_canberra_contexts"), 1);
    QCOMPARE(FakeCount("fake_canberra_plays"), 3);
}

void TstBell::soundThemeWithoutLibrary() {
    ui::SoundThemePlayer player("libtema12-no-such-library.so.0");
    QVERIFY(!player.play("bell-window-system"));
    QVERIFY(!player.loaded());
    QVERIFY(!player.play("bell-window-system"));
}

void TstBell::soundThemeWithoutContext() {
    ui::SoundThemePlayer first(FAKE_CANBERRA);
    QVERIFY(first.play("bell-window-system")); // loads the stand-in, if no test did before
    Fake<void (*)(bool)>("fake_canberra_fail_create")(true);
    ui::SoundThemePlayer player(FAKE_CANBERRA);
    const int plays = FakeCount("fake_canberra_plays");
    QVERIFY(!player.play("bell-window-system"));
    QVERIFY(!player.play("bell-window-system"));
    QCOMPARE(FakeCount("fake_canberra_plays"), plays);
}

TEMA12_TEST_MAIN(TstBell)
#include "tst_bell.moc"
