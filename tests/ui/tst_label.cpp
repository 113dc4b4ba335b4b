// The auto-sized label: a caption of one plain line is measured and drawn by its own short
// path, and must give the size and the pixels QLabel gives for the same text.

#include "test_main.h"

#include "ui/controls/label.h"
#include "ui/tform1.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

QFont WindowFontAt(int pixels, bool bold) {
    QFont font = TForm1::windowFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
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
    QVERIFY(label->isPlainLine());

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
    QVERIFY(!label->isPlainLine());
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
    QVERIFY(!label->isPlainLine()); // a disabled caption is drawn as the style draws it
}

TEMA12_TEST_MAIN(TstLabel)
#include "tst_label.moc"
