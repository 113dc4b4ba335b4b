// Centring on the desktop: where the outer rectangle goes for a desktop and a frame, which
// frame extents a window manager may answer with, what a window asks of each kind of manager,
// and a window shown centred on the offscreen desktop, which draws no frame.

#include "test_main.h"

#include "ui/runtime/desktop_centre.h"

#include <QScreen>
#include <QtTest>

#include <array>
#include <climits>
#include <cstdint>
#include <optional>

using Extents = std::array<std::uint32_t, 4>; // left, right, top, bottom, as the manager sends
using ui::FrameGravity;
using ui::FrameKnowledge;
using ui::FramePlacement;

// QTest keeps column values in a QVariant, so each type passed to addColumn and QFETCH here has to
// be known to the meta-type system. The Extents alias also serves the macro, which takes one
// argument: the comma in std::array<std::uint32_t, 4> would split it in two.
Q_DECLARE_METATYPE(Extents)
Q_DECLARE_METATYPE(std::optional<QMargins>)
Q_DECLARE_METATYPE(FrameKnowledge)
Q_DECLARE_METATYPE(FrameGravity)

class TstDesktopCentre : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a test with its table by name alone: X_data runs first and X then runs once for
    // each row, so the two must be renamed together.
    void centredFramePosition_data();
    void centredFramePosition();
    void plausibleFrame_data();
    void plausibleFrame();
    void placeOnDesktop_data();
    void placeOnDesktop();
    void shownCentred();
};

void TstDesktopCentre::centredFramePosition_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("frame"); // the outer size, frame included
    QTest::addColumn<QPoint>("corner");
    // 480 x 480 inside openbox's frame of 1, 1, 20, 5.
    const QSize framed(482, 505);
    // Half of what the frame leaves free, rounded down: (1280 - 482) / 2 = 399 and (1024 - 505) /
    // 2 = 259.
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << framed << QPoint(399, 259);
    // Across there is room, (640 - 482) / 2 = 79. Down, 400 - 505 is below 0, so the top edge
    // stays at the desktop's and the title bar stays in reach.
    QTest::newRow("640 x 400: held at the top") << QRect(0, 0, 640, 400) << framed << QPoint(79, 0);
    QTest::newRow("400 x 300: held at the corner")
        << QRect(0, 0, 400, 300) << framed << QPoint(0, 0);
    QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QSize(480, 480) << QPoint(400, 272);
    QTest::newRow("two screens side by side")
        << QRect(0, 0, 2560, 1024) << framed << QPoint(1039, 259);
    // The desktop's own origin is added to the half: -1280 + (2560 - 482) / 2 = -241.
    QTest::newRow("a desktop that starts left of 0")
        << QRect(-1280, 0, 2560, 1024) << framed << QPoint(-241, 259);
    QTest::newRow("too small, left of 0")
        << QRect(-100, -50, 300, 200) << framed << QPoint(-100, -50);
    // No size overflows the arithmetic, and every corner stays on the desktop.
    QTest::newRow("largest frame")
        << QRect(0, 0, 1280, 1024) << QSize(INT_MAX, INT_MAX) << QPoint(0, 0);
    // Both sizes count as 0, which leaves half of the desktop itself, 640 and 512. Subtracting
    // INT_MIN as it stands would overflow an int.
    QTest::newRow("a size below 0 counts as 0, desktop at the far left")
        << QRect(INT_MIN, 0, 1280, 1024) << QSize(INT_MIN, -1) << QPoint(INT_MIN + 640, 512);
    // (INT_MAX - 1) / 2 = 1073741823, and added to -1073741824 that gives -1.
    QTest::newRow("the largest desktop")
        << QRect(QPoint(-1073741824, -1073741824), QSize(INT_MAX, INT_MAX)) << QSize(1, 1)
        << QPoint(-1, -1);
}

void TstDesktopCentre::centredFramePosition() {
    QFETCH(QRect, desktop);
    QFETCH(QSize, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(ui::CentredFramePosition(desktop, frame), corner);
}

void TstDesktopCentre::plausibleFrame_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<Extents>("extents");
    QTest::addColumn<std::optional<QMargins>>("frame");
    const QRect desktop(0, 0, 1280, 1024);
    // The two orders differ: the extents come as left, right, top, bottom, while QMargins takes
    // left, top, right, bottom. The 20 is therefore third on one side and second on the other.
    QTest::newRow("openbox's") << desktop << Extents{1, 1, 20, 5}
                               << std::optional(QMargins(1, 20, 1, 5));
    // A frame of no width is an answer, so the optional holds zero margins; it is not the empty
    // optional of a refused answer.
    QTest::newRow("none") << desktop << Extents{0, 0, 0, 0} << std::optional(QMargins());
    // The limit itself is accepted: 640 + 640 = 1280 and 1000 + 24 = 1024.
    QTest::newRow("as wide and as high as the desktop")
        << desktop << Extents{640, 640, 1000, 24} << std::optional(QMargins(640, 1000, 640, 24));
    QTest::newRow("0x7fffffff four times")
        << desktop << Extents{0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff}
        << std::optional<QMargins>();
    QTest::newRow("negative values as CARDINAL")
        << desktop << Extents{0xffffffff, 0xffffff00, 0x80000000, 0xffffffff}
        << std::optional<QMargins>();
    QTest::newRow("5000 four times")
        << desktop << Extents{5000, 5000, 5000, 5000} << std::optional<QMargins>();
    // One pixel past the limit, 641 + 640 = 1281, though each side alone would fit.
    QTest::newRow("sides together wider than the desktop")
        << desktop << Extents{641, 640, 0, 0} << std::optional<QMargins>();
    QTest::newRow("top and bottom together higher than the desktop")
        << desktop << Extents{0, 0, 700, 400} << std::optional<QMargins>();
    // In 32 bits 0xffffffff + 2 is 1, which would pass for a narrow frame; the sum has to be taken
    // in a wider type or each side checked first.
    QTest::newRow("sums that wrap in 32 bits")
        << desktop << Extents{0xffffffff, 2, 0, 0} << std::optional<QMargins>();
    QTest::newRow("no desktop") << QRect() << Extents{1, 1, 20, 5} << std::optional<QMargins>();
}

void TstDesktopCentre::plausibleFrame() {
    QFETCH(QRect, desktop);
    QFETCH(Extents, extents);
    QFETCH(std::optional<QMargins>, frame);
    QCOMPARE(ui::PlausibleFrame(desktop, extents), frame);
}

void TstDesktopCentre::placeOnDesktop_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<FrameKnowledge>("knowledge");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<FrameGravity>("gravity");
    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 640, 400);
    const QMargins openbox(1, 20, 1, 5);
    // A told frame: its corner, exactly.
    QTest::newRow("told, 1280 x 1024")
        << large << FrameKnowledge::Told << openbox << QPoint(399, 259) << FrameGravity::NorthWest;
    // The outer size is the client's 480 x 480 plus the margins, 482 x 505, so the corner is the
    // one CentredFramePosition gives for the same desktop.
    QTest::newRow("told, 640 x 400")
        << small << FrameKnowledge::Told << openbox << QPoint(79, 0) << FrameGravity::NorthWest;
    QTest::newRow("told, larger than a desktop away from 0")
        << QRect(-500, -300, 400, 300) << FrameKnowledge::Told << openbox << QPoint(-500, -300)
        << FrameGravity::NorthWest;
    QTest::newRow("no manager") << large << FrameKnowledge::None << QMargins() << QPoint(400, 272)
                                << FrameGravity::NorthWest;
    // Off X11 the platform's own frame, which it places by its corner.
    QTest::newRow("no manager, the platform's frame")
        << large << FrameKnowledge::None << openbox << QPoint(399, 259) << FrameGravity::NorthWest;
    // Not told: the manager centres its frame on the client area's centre, or its top edge on
    // the desktop's where it may not fit.
    QTest::newRow("unanswered, 1280 x 1024") << large << FrameKnowledge::Unanswered << QMargins()
                                             << QPoint(400, 272) << FrameGravity::Center;
    QTest::newRow("unanswered, 640 x 400") << small << FrameKnowledge::Unanswered << QMargins()
                                           << QPoint(80, 0) << FrameGravity::North;
    // The client area leaves 50 pixels of height, and plain centring would put it at 25. That is
    // not enough for a frame of unknown size, so the top edge is held instead.
    QTest::newRow("unanswered, room for a title bar but not a generous frame")
        << QRect(0, 0, 1280, 530) << FrameKnowledge::Unanswered << QMargins() << QPoint(400, 0)
        << FrameGravity::North;
    // The same rule across: 20 pixels to spare are too few, so the left edge is held at 0, while
    // the height still centres at 272.
    QTest::newRow("unanswered, narrow") << QRect(0, 0, 500, 1024) << FrameKnowledge::Unanswered
                                        << QMargins() << QPoint(0, 272) << FrameGravity::West;
    QTest::newRow("unanswered, smaller than the window")
        << QRect(10, 20, 400, 300) << FrameKnowledge::Unanswered << QMargins() << QPoint(10, 20)
        << FrameGravity::NorthWest;
    // A classic manager: the top of its usual frame, the client area's middle across.
    QTest::newRow("classic, 1280 x 1024") << large << FrameKnowledge::Classic << QMargins()
                                          << QPoint(400, 256) << FrameGravity::North;
    QTest::newRow("classic, 640 x 400")
        << small << FrameKnowledge::Classic << QMargins() << QPoint(80, 0) << FrameGravity::North;
    // Only 2 pixels are left across, so the left edge is held too and the gravity turns from North
    // to NorthWest; the height stays at 256, as on the wide desktop.
    QTest::newRow("classic, narrow") << QRect(0, 0, 482, 1024) << FrameKnowledge::Classic
                                     << QMargins() << QPoint(0, 256) << FrameGravity::NorthWest;
}

void TstDesktopCentre::placeOnDesktop() {
    QFETCH(QRect, desktop);
    QFETCH(FrameKnowledge, knowledge);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, position);
    QFETCH(FrameGravity, gravity);
    // The client area is 480 x 480 in every row, so the table varies only the desktop and what is
    // known of the frame. Position and gravity are checked together, since the same point means
    // another place under another gravity.
    const FramePlacement placement = ui::PlaceOnDesktop(desktop, QSize(480, 480), knowledge, frame);
    QCOMPARE(placement.position, position);
    QCOMPARE(placement.gravity, gravity);
}

void TstDesktopCentre::shownCentred() {
    QWidget window;
    window.resize(480, 480);
    ui::ShowCentredOnDesktop(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The virtual geometry spans all the screens of the desktop, not just the one the window is
    // on.
    const QRect desktop = window.screen()->virtualGeometry();
    QCOMPARE(window.frameGeometry().center(), desktop.center());
    // Centring moves the window and must leave its size alone.
    QCOMPARE(window.size(), QSize(480, 480));
}

TEMA12_TEST_MAIN(TstDesktopCentre)
#include "tst_desktop_centre.moc"
