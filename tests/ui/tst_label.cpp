// The auto-sized label: a caption of one plain line is measured and drawn by its own short
// path, and must give the size and the pixels QLabel gives for the same text; a label that
// copies its seconds shows what one that repaints every caption shows.

#include "test_main.h"

#include "ui/caption_copy/caption_copy.h"
#include "ui/controls/label.h"
#include "ui/tform1.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

QFont WindowFontAt(int pixels, bool bold) {
    QFont font = TForm1::windowFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A window with one label at the clock's place, in yellow, its caption set as the clock's is.
struct ClockWindow {
    explicit ClockWindow(bool copies) {
        QPalette yellow = window.palette();
        yellow.setColor(QPalette::Window, Qt::yellow);
        window.setPalette(yellow);
        window.setFont(WindowFontAt(11, false));
        window.resize(200, 60);
        label = new ui::TLabel(&window);
        label->move(146, 23);
        if (copies) {
            auto shortcut = std::make_unique<ui::CaptionCopy>(*label);
            copy = shortcut.get();
            label->setShortcut(std::move(shortcut));
        }
        label->setCaption(QStringLiteral("Time"));
    }
    int copiedCaptions() const { return copy ? copy->copiedCaptions() : 0; }
    // What the window shows, as the platform has it: the backing store's pixels after a flush.
    QImage shown() const {
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QWidget window;
    ui::TLabel* label = nullptr;
    const ui::CaptionCopy* copy = nullptr; // the label's, when it copies
};

QString ClockAt(int seconds) {
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

class TstLabel : public QObject {
    Q_OBJECT
private slots:
    void plainLineMatchesQLabel_data();
    void plainLineMatchesQLabel();
    void generalTextTakesQLabelsPath_data();
    void generalTextTakesQLabelsPath();
    void followsItsCaption();
    void copiedCaptionsShowWhatRepaintsShow();
    void copiesStopWhereTheyCannotBeSure();
    void aChangedLookIsRepaintedNotCopied_data();
    void aChangedLookIsRepaintedNotCopied();
};

void TstLabel::plainLineMatchesQLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    const QFont window = WindowFontAt(11, false);
    QTest::newRow("clock start") << "Time" << window;
    QTest::newRow("countdown start") << "Timer" << window;
    QTest::newRow("24-hour") << "00:04:58" << window;
    QTest::newRow("12-hour") << "12:04:58 AM" << window;
    QTest::newRow("dotted") << "0.04.58" << window;
    QTest::newRow("Korean designator") << "오전 12:04:59" << window;
    QTest::newRow("Cyrillic") << "Редактор с шаблоном (MaskEdit), Время::" << window;
    QTest::newRow("empty") << "" << window;
    QTest::newRow("bold 24 px") << "23:59:59" << WindowFontAt(24, true);
    QTest::newRow("bold 16 px") << "Таймер" << WindowFontAt(16, true);
    // Unhinted, the advances fall between pixels: the label is as wide as the line rounded up.
    QFont unhinted = WindowFontAt(11, false);
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    QTest::newRow("unhinted") << "12:04:58" << unhinted;
}

void TstLabel::plainLineMatchesQLabel() {
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QWidget window;
    QPalette yellow = window.palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    window.setPalette(yellow);
    window.setFont(font);
    window.resize(400, 60);

    auto* label = new ui::TLabel(&window);
    label->move(5, 5);
    label->setCaption(text);
    QVERIFY(label->drawsOneRun());

    auto* reference = new QLabel(text, &window);
    reference->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference->setAutoFillBackground(true);
    reference->move(5, 30);
    reference->resize(reference->sizeHint());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->size(), reference->size());
    if (label->size().isEmpty())
        return;
    QCOMPARE(label->grab().toImage(), reference->grab().toImage());
}

void TstLabel::generalTextTakesQLabelsPath_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("mnemonic") << "&Время";
    QTest::newRow("two lines") << "Time\nTimer";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("tag") << "<b>Time</b>";
    QTest::newRow("right-to-left designator") << "12:04:59 ص";
    QTest::newRow("direction mark") << QString::fromUtf8("\u200f12:04:59");
}

void TstLabel::generalTextTakesQLabelsPath() {
    QFETCH(QString, text);
    QWidget window;
    window.setFont(WindowFontAt(11, false));
    auto* label = new ui::TLabel(&window);
    label->setCaption(text);
    QVERIFY(!label->drawsOneRun());
    QCOMPARE(label->size(), label->sizeHint());
}

void TstLabel::followsItsCaption() {
    QWidget window;
    window.setFont(WindowFontAt(11, false));
    auto* label = new ui::TLabel(&window);
    label->move(10, 20);
    label->setCaption(QStringLiteral("23:59:59"));
    const QSize wide = label->size();
    label->setCaption(QStringLiteral("1:00:00"));
    QVERIFY(label->width() < wide.width());
    QCOMPARE(label->pos(), QPoint(10, 20));
    label->setEnabled(false);
    QVERIFY(!label->drawsOneRun()); // a disabled caption is drawn as the style draws it
}

// Seconds, tens of seconds, a minute and an hour change, each seen twice so that the second
// time can be a copy: every picture of the copying label is the one the repainting label shows.
void TstLabel::copiedCaptionsShowWhatRepaintsShow() {
    ClockWindow copying(true), repainting(false);
    for (ClockWindow* w : {&copying, &repainting}) {
        w->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window));
    }
    const int start = 12 * 3600 + 58 * 60 + 48;
    QList<int> ticks;
    for (int s = start; s < start + 25; ++s)
        ticks << s;
    for (int s = 12 * 3600 + 59 * 60 + 48; s < 13 * 3600 + 15; ++s)
        ticks << s;
    for (int s = 13 * 3600 + 59 * 60 + 55; s < 14 * 3600 + 5; ++s)
        ticks << s;
    for (const int s : ticks) {
        for (ClockWindow* w : {&copying, &repainting})
            w->label->setCaption(ClockAt(s));
        QCoreApplication::processEvents();
        QCOMPARE(copying.label->text(), ClockAt(s));
        QCOMPARE(copying.label->size(), repainting.label->size());
        const QImage shown = copying.shown();
        QVERIFY2(shown == repainting.shown(), qPrintable(ClockAt(s)));
    }
    QCOMPARE(repainting.copiedCaptions(), 0);
    // The seconds' digits from the second ten on, the tens from the second minute on.
    QVERIFY2(copying.copiedCaptions() > ticks.size() / 2,
             qPrintable(QString::number(copying.copiedCaptions())));
}

// Hidden, covered by a sibling, in another colour: a repaint, never a stale copy.
void TstLabel::copiesStopWhereTheyCannotBeSure() {
    ClockWindow w(true);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const auto tick = [&](int s) {
        w.label->setCaption(ClockAt(s));
        QCoreApplication::processEvents();
    };
    for (int s = 0; s < 25; ++s)
        tick(s);
    const int warm = w.copiedCaptions();
    tick(25);
    QCOMPARE(w.copiedCaptions(), warm + 1);

    auto* cover = new QWidget(&w.window);
    cover->setGeometry(w.label->geometry().adjusted(4, 0, 0, 0));
    cover->show();
    tick(26);
    QCOMPARE(w.copiedCaptions(), warm + 1);
    delete cover;

    QPalette blue = w.window.palette();
    blue.setColor(QPalette::Window, QColor(166, 202, 240));
    w.window.setPalette(blue);
    tick(27);
    QCoreApplication::processEvents();
    QCOMPARE(w.copiedCaptions(), warm + 1);
    QCOMPARE(w.shown().pixelColor(w.label->geometry().topRight() - QPoint(1, 0)),
             QColor(166, 202, 240));

    w.label->hide();
    tick(35);
    QCOMPARE(w.copiedCaptions(), warm + 1);
    QCOMPARE(w.label->text(), ClockAt(35));
}

// A look changed just before a caption, in the same handler, with the label's repaint still to
// come: the caption shows as on a label that always repaints, at that tick and the ones after.
void TstLabel::aChangedLookIsRepaintedNotCopied_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("margin") << 0;
    QTest::newRow("alignment") << 1;
    QTest::newRow("indent") << 2;
    QTest::newRow("style sheet") << 3;
    QTest::newRow("graphics effect on the window") << 4;
    QTest::newRow("disabled") << 5;
    QTest::newRow("font") << 6;
    QTest::newRow("window colour") << 7;
}

void TstLabel::aChangedLookIsRepaintedNotCopied() {
    QFETCH(int, change);
    ClockWindow copying(true), repainting(false);
    for (ClockWindow* w : {&copying, &repainting}) {
        w->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w->window));
    }
    const auto tick = [&](int s) {
        for (ClockWindow* w : {&copying, &repainting})
            w->label->setCaption(ClockAt(s));
        QCoreApplication::processEvents();
    };
    for (int s = 0; s < 25; ++s)
        tick(s);
    const int warm = copying.copiedCaptions();
    tick(25);
    QCOMPARE(copying.copiedCaptions(), warm + 1);
    for (ClockWindow* w : {&copying, &repainting}) {
        ui::TLabel* label = w->label;
        switch (change) {
        case 0:
            label->setMargin(2);
            break;
        case 1:
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            break;
        case 2:
            label->setIndent(3);
            break;
        case 3:
            label->setStyleSheet(QStringLiteral("color: red"));
            break;
        case 4:
            w->window.setGraphicsEffect(new QGraphicsOpacityEffect);
            break;
        case 5:
            label->setEnabled(false);
            break;
        case 6:
            label->setFont(WindowFontAt(13, true));
            break;
        case 7: {
            QPalette blue = w->window.palette();
            blue.setColor(QPalette::Window, QColor(166, 202, 240));
            w->window.setPalette(blue);
            break;
        }
        }
    }
    for (int s = 26; s < 40; ++s) {
        tick(s);
        QCOMPARE(copying.label->text(), ClockAt(s));
        QVERIFY2(copying.shown() == repainting.shown(), qPrintable(ClockAt(s)));
    }
}

TEMA12_TEST_MAIN(TstLabel)
#include "tst_label.moc"
