// The window colour under a light and a dark theme: on the light theme the window looks exactly
// as it did when only the background changed; on a dark theme the captions on yellow and sky blue
// turn black, and every control that keeps its own colours keeps them pixel for pixel. On any
// theme the window starts in the theme's button face and follows it when it changes.

#include "test_main.h"
#include "theme_samples.h"
#include "window_fixture.h"

#include "ui/tform1.h"
#include "ui/window_colour/readable_text.h"
#include "ui/window_colour/tcolor.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <array>
#include <optional>

namespace {

constexpr std::array<ui::TColor, 3> ItemColors = {ui::clYellow, ui::clBtnFace, ui::clSkyBlue};

// The rectangle, in window pixels, of a control's caption text.
QRect CaptionRect(const QWidget* control) {
    QRect local = control->rect();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool radio = qobject_cast<const QRadioButton*>(control);
        local = control->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, control);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        // The caption sits 8 pixels in, on a patch of the background that hides the frame.
        const QFontMetrics metrics(group->font());
        local = QRect(9, 0, metrics.horizontalAdvance(group->title()) - 2, metrics.height());
    }
    return QRect(control->mapTo(control->window(), local.topLeft()), local.size());
}

// The background of an area (its most common colour) and the best contrast of any pixel in it
// against that background: the contrast of its text where text lies on it.
struct CaptionColours {
    QColor background;
    QColor text;
    double contrast = 1;
};

CaptionColours MeasureCaption(const QImage& image, const QRect& area) {
    const QHash<QRgb, int> counts = ColourCounts(image, area);
    CaptionColours found;
    found.background = MostCommonColour(counts);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ui::ContrastRatio(QColor(it.key()), found.background);
        if (contrast > found.contrast)
            found.contrast = contrast, found.text = QColor(it.key());
    }
    return found;
}

} // namespace

using window_input::ClickMark;

class TstWindowColor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lightThemeUnchanged_data();
    void lightThemeUnchanged();
    void darkThemeCaptions_data();
    void darkThemeCaptions();
    void darkThemeOwnColoursKept();
    void greyTextAtTheReadableContrast_data();
    void greyTextAtTheReadableContrast();
    void startsInTheButtonFaceOfAnyTheme_data();
    void startsInTheButtonFaceOfAnyTheme();

private:
    void start(const QPalette& theme);
    // Picks an item by a click, coming from another one so that the click is a change.
    void choose(int item);
    // The window as it looks with only its background set to the item's colour.
    QImage backgroundOnly(int item);
    QList<QWidget*> captioned() const;

    QPalette original_;
    std::optional<WindowFixture> window_;
    TForm1* form() const { return window_->form(); }
};

void TstWindowColor::init() {
    original_ = QApplication::palette();
}

void TstWindowColor::cleanup() {
    window_.reset();
    QApplication::setPalette(original_);
}

// The theme first: the window is built in it, as it is at start on such a desktop.
void TstWindowColor::start(const QPalette& theme) {
    QApplication::setPalette(theme);
    window_.emplace();
    QVERIFY(window_->showActive());
}

void TstWindowColor::choose(int item) {
    ClickMark(form()->RadioGroup1->button(item == 0 ? 2 : 0));
    ClickMark(form()->RadioGroup1->button(item));
    QCOMPARE(form()->Color(), ItemColors[static_cast<std::size_t>(item)]);
}

QImage TstWindowColor::backgroundOnly(int item) {
    QPalette palette = form()->palette();
    palette.setResolveMask(0);
    palette.setColor(QPalette::Window, ui::ToQColor(ItemColors[static_cast<std::size_t>(item)]));
    const QPalette chosen = form()->palette();
    form()->setPalette(palette);
    const QImage image = form()->grab().toImage();
    form()->setPalette(chosen);
    return image;
}

QList<QWidget*> TstWindowColor::captioned() const {
    return {form()->CheckBox1,   form()->CheckBox3, form()->RadioGroup1->button(0),
            form()->RadioGroup1, form()->GroupBox2, form()->Label1,
            form()->Label3,      form()->Label5};
}

void TstWindowColor::lightThemeUnchanged_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("Желтый") << 0;
    QTest::newRow("Серый") << 1;
    QTest::newRow("Голубой") << 2;
}

void TstWindowColor::lightThemeUnchanged() {
    QFETCH(int, item);
    start(original_);
    choose(item);
    QCOMPARE(form()->grab().toImage(), backgroundOnly(item));
    QCOMPARE(form()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TstWindowColor::darkThemeCaptions_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QColor>("text");
    QTest::newRow("Желтый") << 0 << QColor(Qt::black);
    QTest::newRow("Серый") << 1 << QColor(0xee, 0xee, 0xec);
    QTest::newRow("Голубой") << 2 << QColor(Qt::black);
}

void TstWindowColor::darkThemeCaptions() {
    QFETCH(int, item);
    QFETCH(QColor, text);
    start(DarkPalette());
    choose(item);
    const QImage image = form()->grab().toImage();
    const QColor window = ui::ToQColor(ItemColors[static_cast<std::size_t>(item)]);
    QStringList measured;
    for (QWidget* control : captioned()) {
        const CaptionColours caption = MeasureCaption(image, CaptionRect(control));
        const QString what = control->objectName().isEmpty() ? control->metaObject()->className()
                                                             : control->objectName();
        measured << QStringLiteral("%1 %2 on %3 %4:1")
                        .arg(what, caption.text.name(), caption.background.name())
                        .arg(caption.contrast, 0, 'f', 1);
        QCOMPARE(caption.background, window);
        QVERIFY2(caption.contrast >= 4.5, qPrintable(measured.last()));
        // The text's darkest (or lightest) pixel, within what hinting leaves of its colour.
        QVERIFY2(ui::ContrastRatio(caption.text, text) < 1.05, qPrintable(measured.last()));
    }
    qInfo("%s", qPrintable(measured.join(", ")));
}

// A theme with grey captions on «Желтый», around 4.5 : 1. The contrasts are worked out by the
// WCAG formula by hand: yellow's relative luminance is 0.9278, #717171's 0.1651, #727272's 0.1683.
void TstWindowColor::greyTextAtTheReadableContrast_data() {
    QTest::addColumn<QColor>("themeText");
    QTest::addColumn<QColor>("caption");
    QTest::newRow("#717171, 4.55 : 1, kept")
        << QColor(0x71, 0x71, 0x71) << QColor(0x71, 0x71, 0x71);
    QTest::newRow("#727272, 4.48 : 1, black") << QColor(0x72, 0x72, 0x72) << QColor(Qt::black);
    QTest::newRow("#808080, 3.68 : 1, black") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black);
}

void TstWindowColor::greyTextAtTheReadableContrast() {
    QFETCH(QColor, themeText);
    QFETCH(QColor, caption);
    QPalette theme = original_;
    theme.setColor(QPalette::WindowText, themeText);
    start(theme);
    choose(0);
    for (QWidget* control : captioned())
        QCOMPARE(control->palette().color(QPalette::WindowText), caption);
}

void TstWindowColor::darkThemeOwnColoursKept() {
    start(DarkPalette());
    for (const int item : {0, 2}) {
        choose(item);
        const QImage readable = form()->grab().toImage();
        const QImage plain = backgroundOnly(item);
        QVERIFY(readable != plain); // the captions did change
        for (QWidget* control :
             QList<QWidget*>{form()->MaskEdit1, form()->Edit1, form()->ListBox1, form()->ComboBox1,
                             form()->Button1, form()->Button2, form()->Button3, form()->UpDown1,
                             form()->MonthCalendar1}) {
            const QRect area = AreaOf(control);
            QVERIFY2(readable.copy(area) == plain.copy(area), qPrintable(control->objectName()));
        }
    }
}

// On a theme whose button face differs from its window background, the window starts in the
// button face, the colour "Серый" gives it, and follows the theme's button face when it changes.
void TstWindowColor::startsInTheButtonFaceOfAnyTheme_data() {
    QTest::addColumn<QColor>("buttonFace");
    QTest::addColumn<QColor>("windowBackground");
    QTest::newRow("the style's own") << QColor() << QColor();
    QTest::newRow("a darker button face") << QColor(200, 190, 180) << QColor(250, 250, 250);
    QTest::newRow("a dark theme") << QColor(60, 60, 70) << QColor(30, 30, 30);
}

void TstWindowColor::startsInTheButtonFaceOfAnyTheme() {
    QFETCH(QColor, buttonFace);
    QFETCH(QColor, windowBackground);
    QPalette theme = original_;
    if (buttonFace.isValid()) {
        theme.setColor(QPalette::Button, buttonFace);
        theme.setColor(QPalette::Window, windowBackground);
    }
    start(theme);

    const QPoint background(240, 470); // the window's own, below the groups
    const QImage atStart = form()->grab().toImage();
    const QColor face = theme.color(QPalette::Button);
    QCOMPARE(PixelAt(atStart, background), face);
    QCOMPARE(PixelAt(atStart, SamplePoint(form()->GroupBox1)).name(), face.name());

    ClickMark(form()->RadioGroup1->button(0));
    ClickMark(form()->RadioGroup1->button(1));
    QCOMPARE(form()->Color(), ui::clBtnFace);
    QCOMPARE(form()->grab().toImage(), atStart);

    // The theme changes while the window is open.
    QPalette changed = theme;
    changed.setColor(QPalette::Button, QColor(10, 120, 30));
    QApplication::setPalette(changed);
    QTRY_COMPARE(PixelAt(form()->grab().toImage(), background), QColor(10, 120, 30));
}

TEMA12_TEST_MAIN(TstWindowColor)
#include "tst_window_color.moc"
