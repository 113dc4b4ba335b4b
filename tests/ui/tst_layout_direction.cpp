// The window under a language written right to left: Qt's Arabic and Hebrew translations name
// that direction for the layout, yet the window is drawn as its description lays it out, pixel
// for pixel as under Qt's Russian translation, its message box too, while Qt's own texts (an
// edit field's context menu) come in the translation's language. Each case installs Qt's
// translation for its language on top of the one the application loaded for the session, which
// makes Qt read the layout direction from the translations again, as it did at start. ctest runs
// the suite in the C locale and again in Arabic and Hebrew sessions (the `@` runs), where the
// time formats and the calendar's names are the locale's and the case "session" is the window
// as the program starts there.

#include "test_main.h"
#include "window_fixture.h"

#include "ui/runtime/message_box.h"
#include "ui/runtime/qt_translation.h"
#include "ui/tform1.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Qt's translation for a language, installed for as long as the holder lives; nothing is
// installed for none, which leaves the session's own.
class InstalledTranslation {
public:
    explicit InstalledTranslation(const std::optional<QLocale>& messages) {
        if (messages)
            translator_ = ui::QtTranslation(*messages);
        if (translator_)
            QCoreApplication::installTranslator(translator_.get());
    }
    ~InstalledTranslation() {
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
    }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool installed() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

// The picture of a window the fixture has built, once it is on the screen.
QImage ShownPicture(WindowFixture& window) {
    if (!window.show())
        return {};
    return window->grab().toImage();
}

// The window's left column, the switches and the lists, in a picture's pixels.
QRect LeftColumn(const TForm1& form, const QImage& picture) {
    const QRect area = form.GroupBox1->geometry().united(form.GroupBox4->geometry());
    const qreal ratio = picture.devicePixelRatio();
    return QRect(area.topLeft() * ratio, area.size() * ratio);
}

// How many pixels of an area differ between two pictures of the same size.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& area) {
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

const QLocale Russian(QLocale::Russian, QLocale::Russia);

} // namespace

class TstLayoutDirection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowAsDesigned_data();
    void windowAsDesigned();
    void messageBoxLeftToRight_data();
    void messageBoxLeftToRight();
    void contextMenuInTheLanguage_data();
    void contextMenuInTheLanguage();

private:
    void languages();
    QImage designed_; // the window under Qt's Russian translation
};

void TstLayoutDirection::initTestCase() {
    const InstalledTranslation russian(Russian);
    QVERIFY(russian.installed());
    WindowFixture window;
    designed_ = ShownPicture(window);
    QVERIFY(!designed_.isNull());
}

// The languages each case runs in: the session's own (nothing installed on top), and Qt's
// translations that name a right-to-left layout.
void TstLayoutDirection::languages() {
    QTest::addColumn<std::optional<QLocale>>("messages");
    QTest::newRow("session") << std::optional<QLocale>();
    QTest::newRow("ar_EG") << std::optional<QLocale>(QLocale(QLocale::Arabic, QLocale::Egypt));
    QTest::newRow("he_IL") << std::optional<QLocale>(QLocale(QLocale::Hebrew, QLocale::Israel));
}

void TstLayoutDirection::windowAsDesigned_data() {
    languages();
}

// The left column (the switches and the lists) holds nothing that follows the locale; the rest
// of the window follows the session's, which is the same for every case here: the whole window
// is compared, the clock and the calendar with it.
void TstLayoutDirection::windowAsDesigned() {
    QFETCH(std::optional<QLocale>, messages);
    const InstalledTranslation translation(messages);
    QVERIFY(!messages || translation.installed());
    WindowFixture window;
    const QImage picture = ShownPicture(window);
    QCOMPARE(picture.size(), designed_.size());
    QCOMPARE(DifferingPixels(picture, designed_, LeftColumn(*window.form(), picture)), 0);
    QCOMPARE(DifferingPixels(picture, designed_, picture.rect()), 0);
}

void TstLayoutDirection::messageBoxLeftToRight_data() {
    languages();
}

// The error report's box: its icon to the left of its text, its text aligned left.
void TstLayoutDirection::messageBoxLeftToRight() {
    QFETCH(std::optional<QLocale>, messages);
    const InstalledTranslation translation(messages);
    ui::MessageDialog box(QStringLiteral("Ошибка: неверное время"), ui::MessageDialog::Icon::Stop);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("MessageIcon"));
    const auto* text = box.findChild<QLabel*>(QStringLiteral("MessageText"));
    QVERIFY(icon && text);
    QCOMPARE(box.layoutDirection(), Qt::LeftToRight);
    QVERIFY(icon->geometry().right() < text->geometry().left());
    QVERIFY(text->isLeftToRight());
    box.close();
}

void TstLayoutDirection::contextMenuInTheLanguage_data() {
    languages();
}

// The context menu's first entry, Undo, as the translation in force has it.
void TstLayoutDirection::contextMenuInTheLanguage() {
    QFETCH(std::optional<QLocale>, messages);
    const InstalledTranslation translation(messages);
    const std::unique_ptr<QTranslator> expected =
        ui::QtTranslation(messages.value_or(QLocale::system()));
    const QString english = QStringLiteral("&Undo");
    const QString undo = expected ? expected->translate("QLineEdit", "&Undo") : english;
    QVERIFY(!undo.isEmpty());
    QVERIFY(!messages || undo != english);
    WindowFixture window;
    const std::unique_ptr<QMenu> menu(window->Edit1->createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
}

TEMA12_TEST_MAIN(TstLayoutDirection)
#include "tst_layout_direction.moc"
