// The caption colour on the window colour: the contrast ratio, and the theme's text colour kept
// where it is readable, black or white where it is not.

#include "theme_samples.h"

#include "ui/window_colour/readable_text.h"

#include <QtTest>

#include <cmath>

// Checks colour arithmetic on fixed values, from the contrast ratio of two colours, through the
// choice of a readable text colour, up to the palettes built from that choice. The first two tests
// run over data rows, and the rows for mid grey 0x77 appear in both, because the ratios there
// explain the text colour expected later. The palette test derives a window palette from a dark
// theme, then a palette for controls that keep their own colours, and checks which roles are set
// as well as their values.
class TstReadableText : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void readableTextColor_data();
    void readableTextColor();
    void paletteSetsOnlyWhatItMust();
};

void TstReadableText::contrastRatio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The upper limit of the scale: with relative luminances 1 and 0, the ratio is (1 + 0.05) / (0
    // + 0.05) = 21.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("one colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
    // Yellow has full red and green, so its luminance is 0.2126 + 0.7152 = 0.9278, and (0.9278 +
    // 0.05) / 0.05 = 19.556.
    QTest::newRow("black on yellow") << QColor(Qt::black) << QColor(255, 255, 0) << 19.556;
    QTest::newRow("black on sky blue") << QColor(Qt::black) << QColor(166, 202, 240) << 12.328;
    QTest::newRow("light grey text on yellow")
        << QColor(0xee, 0xee, 0xec) << QColor(255, 255, 0) << 1.082;
    QTest::newRow("light grey text on sky blue")
        << QColor(0xee, 0xee, 0xec) << QColor(166, 202, 240) << 1.466;
    QTest::newRow("white on mid grey") << QColor(Qt::white) << QColor(0x77, 0x77, 0x77) << 4.478;
    QTest::newRow("black on mid grey") << QColor(Qt::black) << QColor(0x77, 0x77, 0x77) << 4.690;
    QTest::newRow("alpha is not looked at")
        << QColor(0, 0, 0, 10) << QColor(255, 255, 255, 200) << 21.0;
}

void TstReadableText::contrastRatio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The expected ratios are written to three decimals, hence the tolerance. The message prints
    // the computed ratio to four, to show how far off it is.
    QVERIFY2(std::abs(ui::ContrastRatio(a, b) - ratio) < 0.001,
             qPrintable(QString::number(ui::ContrastRatio(a, b), 'f', 4)));
}

void TstReadableText::readableTextColor_data() {
    QTest::addColumn<QColor>("themeText");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    const QColor black(Qt::black), white(Qt::white);
    const QColor lightText(0xee, 0xee, 0xec), yellow(255, 255, 0), skyBlue(166, 202, 240);
    QTest::newRow("light theme, grey") << black << QColor(0xef, 0xef, 0xef) << black;
    QTest::newRow("light theme, yellow") << black << yellow << black;
    QTest::newRow("light theme, sky blue") << black << skyBlue << black;
    QTest::newRow("dark theme, its own grey") << lightText << QColor(0x35, 0x35, 0x35) << lightText;
    QTest::newRow("dark theme, yellow") << lightText << yellow << black;
    QTest::newRow("dark theme, sky blue") << lightText << skyBlue << black;
    // Black reaches only about 1.3 on navy, while white reaches about 16.
    QTest::newRow("dark text on navy") << black << QColor(0, 0, 0x80) << white;
    // Dark red on sky blue has a ratio of about 6.4. Black would give 12.3, but a readable theme
    // colour is not traded for a better one.
    QTest::newRow("a coloured theme text that is readable stays")
        << QColor(0x80, 0, 0) << skyBlue << QColor(0x80, 0, 0);
    // White reaches only 4.48 on this grey: black, at 4.69, is the better of the two.
    QTest::newRow("white text on mid grey") << white << QColor(0x77, 0x77, 0x77) << black;
    QTest::newRow("black text on mid grey stays") << black << QColor(0x77, 0x77, 0x77) << black;
}

void TstReadableText::readableTextColor() {
    QFETCH(QColor, themeText);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    QCOMPARE(ui::ReadableTextColor(themeText, background), expected);
}

void TstReadableText::paletteSetsOnlyWhatItMust() {
    const QPalette dark = DarkPalette();
    const QPalette yellow = ui::WindowColorPalette(dark, QColor(255, 255, 0));
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(yellow.color(group, QPalette::Window), QColor(255, 255, 0));
        // isBrushSet separates a role the palette fixes itself from one it merely reports. Only
        // set roles override what a widget would otherwise inherit, so comparing colours alone
        // would not be enough.
        QVERIFY(yellow.isBrushSet(group, QPalette::Window));
    }
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(yellow.color(group, QPalette::WindowText), QColor(Qt::black));
        QVERIFY(yellow.isBrushSet(group, QPalette::WindowText));
    }
    // Disabled text is meant to be faint; the fields, buttons and lists keep the theme's colours.
    QVERIFY(!yellow.isBrushSet(QPalette::Disabled, QPalette::WindowText));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::Button,
                                           QPalette::ButtonText, QPalette::Highlight}) {
        QVERIFY(!yellow.isBrushSet(QPalette::Active, role));
        // The value must still be the theme's although the role is not marked as set.
        QCOMPARE(yellow.color(role), dark.color(role));
    }

    // Where the theme's text is readable, it is not fixed at all: it follows the theme.
    const QPalette own = ui::WindowColorPalette(dark, QColor(0x35, 0x35, 0x35));
    // The light text is readable on 0x35 grey, so only a set WindowText, not its colour, would
    // show that the palette had interfered.
    QVERIFY(!own.isBrushSet(QPalette::Active, QPalette::WindowText));
    QVERIFY(!own.isBrushSet(QPalette::Inactive, QPalette::WindowText));

    // A control that keeps its own colours gets the theme's text back where the window changed
    // it, and nothing where it did not.
    const QPalette field = ui::OwnColorsPalette(dark, yellow);
    // The yellow window turned this text black, so the field palette must set the theme's light
    // grey explicitly to override it.
    QCOMPARE(field.color(QPalette::Active, QPalette::WindowText), QColor(0xee, 0xee, 0xec));
    QVERIFY(field.isBrushSet(QPalette::Active, QPalette::WindowText));
    QVERIFY(!field.isBrushSet(QPalette::Active, QPalette::Window));
    // own left WindowText alone, so there is nothing to undo; an empty mask means the palette
    // overrides no role at all.
    QCOMPARE(ui::OwnColorsPalette(dark, own).resolveMask(), QPalette::ResolveMask(0));
}

// A QCoreApplication is enough, as these tests compare colour and palette values and show no
// window.
QTEST_GUILESS_MAIN(TstReadableText)
#include "tst_readable_text.moc"
