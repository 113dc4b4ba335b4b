// The application object's start: Qt acts on none of its command-line options, and the lines
// said when no display is named or none can be reached.

#include "ui/runtime/application.h"
#include "ui/runtime/platform_start.h"

#include <QStyle>
#include <QTemporaryFile>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// A style sheet that Qt's -stylesheet option would apply to every control.
const QByteArray RedSheet = "QWidget { background: red; }";

} // namespace

// Starts one application object with Qt options on its command line, then checks that none of them
// took hold and that the start-up messages come out word for word. main writes a red style sheet
// to a temporary file, passes it with the other options to the application, and runs the slots
// while that object lives. The first test reads the state the start left behind. The others are
// tables: each row hands a function a made-up set of display variables, so they do not depend on
// the desktop the test runs on.
class TstApplication : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsDoNothing();
    // QtTest pairs a slot with the one of the same name ending in _data: that one runs first and
    // fills the table, then the test slot runs once per row. Renaming one of a pair breaks the
    // link.
    void noDisplayLine_data();
    void noDisplayLine();
    void platformChoice_data();
    void platformChoice();
    void platformFailureLine_data();
    void platformFailureLine();
};

// The process was started with Qt's options after its name (see main below).
void TstApplication::qtOptionsDoNothing() {
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);          // -reverse
    QVERIFY(qApp->styleSheet().isEmpty());                                  // -stylesheet FILE
    QVERIFY(QApplication::style()->name() != QLatin1String("windows"));     // -style windows
    // This also fixes the platform the test must run on: started on any other than offscreen, it
    // fails here even when -platform is ignored.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); // -platform minimal
    // main passes eight strings, the program name and seven for the options; only the name may be
    // left.
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QWidget widget;
    widget.show();
    // The widget must be shown before its pixels are read, so that the check covers what is really
    // painted, not only the style sheet property.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.grab().toImage().pixelColor(5, 5) != QColor(Qt::red));
}

// The variables as QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY, XDG_SESSION_TYPE and
// XDG_RUNTIME_DIR give them.
using Environment = ui::DisplayEnvironment;
using Missing = ui::MissingPlugins;

void TstApplication::noDisplayLine_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<bool>("said");
    QTest::newRow("nothing named") << Environment{"", "", "", "", "/run/user/1000"} << true;
    // A session type says what kind of desktop runs but names no display to connect to, so the
    // line is still due. The runtime directory does not count as a display either.
    QTest::newRow("a Wayland session type alone")
        << Environment{"", "", "", "wayland", "/run/user/1000"} << true;
    QTest::newRow("X") << Environment{"", "", ":0", "", "/run/user/1000"} << false;
    QTest::newRow("Wayland") << Environment{"", "wayland-0", "", "", "/run/user/1000"} << false;
    QTest::newRow("a platform") << Environment{"offscreen", "", "", "", "/run/user/1000"} << false;
}

void TstApplication::noDisplayLine() {
    QFETCH(Environment, environment);
    QFETCH(bool, said);
    const std::optional<std::string> line = ui::NoDisplayLine(environment);
    QCOMPARE(line.has_value(), said);
    // Rows that expect silence end here, as there is no text to read from an empty optional.
    if (line)
        QCOMPARE(QString::fromStdString(*line),
                 QStringLiteral("tema12: no graphical session (DISPLAY and WAYLAND_DISPLAY are "
                                "unset); run it on a desktop, or headless with: xvfb-run -a "
                                "tema12"));
}

// What Qt is handed with -platform: the user's QT_QPA_PLATFORM, when set, is left to stand.
void TstApplication::platformChoice_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("platforms");
    const std::string runtime = "/run/user/1000";
    // QtTest stores a plain string literal as a QString, which is why it fits the QString column.
    QTest::newRow("X") << Environment{"", "", ":0", "", runtime} << "xcb";
    // A named compositor puts wayland first even where the session type says x11; xcb follows as
    // the second choice.
    QTest::newRow("a compositor named, and X")
        << Environment{"", "wayland-0", ":0", "x11", runtime} << "wayland;xcb";
    // Here the session type is enough to try Wayland without a named compositor, unlike in the
    // no-display table, where alone it does not count.
    QTest::newRow("a Wayland session")
        << Environment{"", "", ":0", "wayland", runtime} << "wayland;xcb";
    // An empty result means no choice is made for Qt, though both displays are named.
    QTest::newRow("the user's platform")
        << Environment{"xcb", "wayland-0", ":0", "", runtime} << "";
}

void TstApplication::platformChoice() {
    QFETCH(Environment, environment);
    QFETCH(QString, platforms);
    QCOMPARE(QString::fromStdString(ui::PlatformChoice(environment)), platforms);
}

void TstApplication::platformFailureLine_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<Missing>("missing"); // the plugins Qt said it did not find
    QTest::addColumn<QString>("line");
    // Ends each line that reports a display which could not be opened. Rows where only plugins are
    // missing leave it out.
    const QString hint =
        QStringLiteral("; run it on a desktop, or headless with: xvfb-run -a tema12");
    const QString start = QStringLiteral("tema12: could not open a window on ");
    const std::string runtime = "/run/user/1000";
    const std::string plugins = "/opt/qt/plugins/platforms";
    const QString where = QStringLiteral(
        R"( in "/opt/qt/plugins/platforms" (the plugin directory of Qt's installation, )"
        R"(or of a qt.conf beside the program))");
    QTest::newRow("X display") << Environment{"", "", ":99", "", runtime} << Missing{}
                               << start + R"(the X display ":99" (DISPLAY))" + hint;
    // With DISPLAY unset the X display is still mentioned, so the user sees both ways that were
    // open to them.
    QTest::newRow("Wayland, then X")
        << Environment{"", "nothing", "", "", runtime} << Missing{}
        << start +
               R"(the Wayland compositor "nothing" (WAYLAND_DISPLAY), )"
               R"(nor on an X display (DISPLAY is unset))" +
               hint;
    QTest::newRow("both named") << Environment{"", "nothing", ":99", "", runtime} << Missing{}
                                << start +
                                       R"(the Wayland compositor "nothing" (WAYLAND_DISPLAY), )"
                                       R"(nor on the X display ":99" (DISPLAY))" +
                                       hint;
    // With no compositor named, the line falls back on the name wayland-0 and says that the
    // variable is unset.
    QTest::newRow("a Wayland session with no compositor named")
        << Environment{"", "", ":99", "wayland", runtime} << Missing{}
        << start +
               R"(the Wayland compositor "wayland-0" (WAYLAND_DISPLAY is unset), )"
               R"(nor on the X display ":99" (DISPLAY))" +
               hint;
    // A bare compositor name is looked up in the runtime directory, so its absence is given as
    // part of the reason.
    QTest::newRow("Wayland with no runtime directory")
        << Environment{"", "nothing", "", "", ""} << Missing{}
        << start +
               R"(the Wayland compositor "nothing" (WAYLAND_DISPLAY; XDG_RUNTIME_DIR, where )"
               R"(its socket would be, is unset), nor on an X display (DISPLAY is unset))" +
               hint;
    QTest::newRow("a Wayland socket by its path needs no runtime directory")
        << Environment{"", "/tmp/w", "", "", ""} << Missing{}
        << start +
               R"(the Wayland compositor "/tmp/w" (WAYLAND_DISPLAY), )"
               R"(nor on an X display (DISPLAY is unset))" +
               hint;
    // Both reasons share one pair of brackets, parted by a semicolon.
    QTest::newRow("a Wayland session with neither")
        << Environment{"", "", ":99", "wayland", ""} << Missing{}
        << start +
               R"(the Wayland compositor "wayland-0" (WAYLAND_DISPLAY is unset; )"
               R"(XDG_RUNTIME_DIR, where its socket would be, is unset), )"
               R"(nor on the X display ":99" (DISPLAY))" +
               hint;
    // The user's list decides what is reported: wayland-egl counts as Wayland, and the option
    // after the colon in xcb:nograb is dropped.
    QTest::newRow("the platforms named, with options")
        << Environment{"wayland-egl;xcb:nograb", "w", ":1", "", runtime} << Missing{}
        << start +
               R"(the Wayland compositor "w" (WAYLAND_DISPLAY), )"
               R"(nor on the X display ":1" (DISPLAY))" +
               hint;
    // A lone semicolon is a set variable that holds no name, so it is told apart from an unset
    // one.
    QTest::newRow("no platform named")
        << Environment{";", "", "", "", runtime} << Missing{}
        << start + "any platform (QT_QPA_PLATFORM names none)" + hint;
    // A display that answers, and no plugin to reach it with (a qt.conf moved the directory).
    QTest::newRow("no X plugin") << Environment{"", "", ":0", "", runtime}
                                 << Missing{{"xcb"}, plugins}
                                 << QStringLiteral(R"(tema12: found no Qt platform plugin "xcb")") +
                                        where;
    QTest::newRow("no plugin for any platform")
        << Environment{"", "w", ":0", "", runtime} << Missing{{"wayland", "xcb"}, plugins}
        << QStringLiteral(R"(tema12: found no Qt platform plugin "wayland" nor "xcb")") + where;
    // The variable is named as the source of the unknown platform, and DISPLAY goes unmentioned
    // because the user's choice left X out.
    QTest::newRow("an unknown platform")
        << Environment{"bogus", "", ":0", "", runtime} << Missing{{"bogus"}, plugins}
        << QStringLiteral(R"(tema12: found no Qt platform plugin "bogus" (QT_QPA_PLATFORM))") +
               where;
    // Each platform is reported once, by its own cause: the compositor "w" is not called
    // unreachable, since without the plugin it was never tried.
    QTest::newRow("one without its plugin, the other without its display")
        << Environment{"", "w", ":99", "", runtime} << Missing{{"wayland"}, plugins}
        << start + R"(the X display ":99" (DISPLAY), and found no Qt platform plugin "wayland")" +
               where + hint;
    // Only DISPLAY is set, so xcb is the one platform tried; a missing eglfs plugin has no part in
    // the failure and stays out of the line.
    QTest::newRow("a plugin missing that was not tried")
        << Environment{"", "", ":99", "", runtime} << Missing{{"eglfs"}, plugins}
        << start + R"(the X display ":99" (DISPLAY))" + hint;
}

void TstApplication::platformFailureLine() {
    QFETCH(Environment, environment);
    QFETCH(Missing, missing);
    QFETCH(QString, line);
    QCOMPARE(QString::fromStdString(ui::PlatformFailureLine(environment, missing)), line);
}

// The application object is given Qt's own options, which it must not act on; the test runner
// gets the command line it was started with.
int main(int argc, char** argv) {
    // Declared before the application so that it is destroyed after it: the file is removed with
    // this object, and Qt must find it at start.
    QTemporaryFile sheet;
    // Without a complete sheet on disk the style sheet checks would pass for the wrong reason, so
    // the run stops with a failure. The file has a name only once it is open.
    if (!sheet.open() || sheet.write(RedSheet) != RedSheet.size())
        return 1;
    // The write may still sit in the buffer, and a reader opening the file by its name would find
    // it empty.
    sheet.flush();
    std::vector<std::string> options = {argc > 0 ? argv[0] : "tst_application",
                                        "-reverse",
                                        "-stylesheet",
                                        sheet.fileName().toStdString(),
                                        "-style",
                                        "windows",
                                        "-platform",
                                        "minimal"};
    // These point into the strings above, so options must not grow or change from here on. Copies
    // are used because Qt takes writable char pointers.
    std::vector<char*> qtArgv;
    for (std::string& option : options)
        qtArgv.push_back(option.data());
    // By convention argv ends with a null pointer that argc does not count: nine entries here, and
    // a count of eight.
    qtArgv.push_back(nullptr);
    // A named variable, as Qt's application classes take the count by reference and need it, and
    // the array, to last as long as the application.
    int qtArgc = static_cast<int>(options.size());
    ui::TApplication app(qtArgc, qtArgv.data());
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
