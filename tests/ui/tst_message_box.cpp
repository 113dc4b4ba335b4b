// The message box, the general error report and the application title.

#include "box_closer.h"
#include "test_main.h"

#include "ui/controls/ttimer.h"
#include "ui/runtime/app_title.h"
#include "ui/runtime/error_report.h"
#include "ui/runtime/message_box.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <clocale>

// Checks the title made from a program path, the full stop added to error messages, and the look,
// keys and modal behaviour of the message box. The two text functions are tested by tables of
// input and expected output. The box tests either show a MessageDialog directly and inspect it, or
// call a function that blocks until the box is closed. In the blocking case whatever closes the
// box, a single-shot timer or a BoxCloser, must be set up before the call.
class TstMessageBox : public QObject {
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void finishErrorMessage_data();
    void finishErrorMessage();
    void boxLooksAsItShould();
    void closingKeys_data();
    void closingKeys();
    void longTextWrapsAtHalfTheScreen();
    void timersTickBehindTheBox();
    void reportHasTheStopIcon();
};

// The rows fix the rule: take the part after the last slash, cut it at its first full stop, keep
// the first character and lower the rest. "/usr/bin/DEMO.APP.EXE" becomes "DEMO" and then "Demo".
void TstMessageBox::applicationTitle_data() {
    QTest::addColumn<QByteArray>("path");  // the file system's bytes
    QTest::addColumn<QByteArray>("ctype"); // the LC_CTYPE locale, whose rules lower the case
    QTest::addColumn<QString>("title");
    const QByteArray unicode = "C.UTF-8";
    const QByteArray turkish = "tr_TR.UTF-8";
    QTest::newRow("several full stops") << QByteArray("/usr/bin/DEMO.APP.EXE") << unicode << "Demo";
    QTest::newRow("plain name") << QByteArray("/usr/bin/tema12") << unicode << "tema12";
    QTest::newRow("capital kept, extension cut")
        << QByteArray("/opt/Tema12.x") << unicode << "Tema12";
    QTest::newRow("folder with a full stop") << QByteArray("/opt/a.b/ПРОГ") << unicode << "Прог";
    QTest::newRow("no folder") << QByteArray("X") << unicode << "X";
    // The name starts with the full stop, so the cut leaves nothing.
    QTest::newRow("hidden file") << QByteArray("/home/u/.hidden") << unicode << "";
    // Turkish rules lower "I" to the dotless "ı"; the same path under C.UTF-8 gives "Tire" below.
    QTest::newRow("Turkish dotless i") << QByteArray("/usr/bin/TIRE") << turkish << "Tıre";
    QTest::newRow("Turkish dotted capital I") << QByteArray("/usr/bin/KİLİT") << turkish << "Kilit";
    QTest::newRow("the same name elsewhere") << QByteArray("/usr/bin/TIRE") << unicode << "Tire";
    QTest::newRow("a byte that is no UTF-8")
        << QByteArray("/usr/bin/te\xffma") << unicode << "te\uFFFDma";
    // The bad byte becomes one replacement character and does not stop the lowering of the letters
    // after it.
    QTest::newRow("a byte that is no UTF-8, in capitals")
        << QByteArray("/usr/bin/TE\xffMA.bin") << turkish << "Te\uFFFDma";
    // The two bytes open a three-byte sequence that "Z" breaks off. Each gives its own replacement
    // character, and "Z" is still read and lowered.
    QTest::newRow("a sequence cut short")
        << QByteArray("/usr/bin/A\xe2\x82Z") << unicode << "A\uFFFD\uFFFDz";
}

void TstMessageBox::applicationTitle() {
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, ctype);
    QFETCH(QString, title);
    // Copied into a QByteArray because a later setlocale call may overwrite the string it
    // returned.
    const QByteArray before = std::setlocale(LC_CTYPE, nullptr);
    // setlocale returns null when the locale is not installed, and the row then fails with the
    // locale's name.
    QVERIFY2(std::setlocale(LC_CTYPE, ctype.constData()), ctype.constData());
    const QString made = ui::ApplicationTitleFromPath(path);
    // Restored before the comparison, since a failing QCOMPARE returns at once and would leave the
    // whole process in the row's locale.
    std::setlocale(LC_CTYPE, before.constData());
    QCOMPARE(made, title);
}

// The expected texts follow the code of the last character: above "." (0x2E) a full stop is added,
// otherwise the message stays as it is. So "?" (0x3F) gains one, while ")" (0x29) and a space
// (0x20) do not.
void TstMessageBox::finishErrorMessage_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Invalid argument to date encode"
                            << "Invalid argument to date encode.";
    QTest::newRow("digit") << "year 2025"
                           << "year 2025.";
    QTest::newRow("question mark") << "why?"
                                   << "why?.";
    QTest::newRow("quote") << "'abc' is not a valid integer value"
                           << "'abc' is not a valid integer value.";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("exclamation") << "done!"
                                 << "done!";
    QTest::newRow("closing bracket") << "(x)"
                                     << "(x)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("hyphen") << "a-"
                            << "a-";
    QTest::newRow("trailing space") << "a "
                                    << "a ";
    QTest::newRow("trailing quote") << "'a'"
                                    << "'a'";
    // There is no last character to judge, so the text stays empty.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Cyrillic letter") << "Ошибка"
                                     << "Ошибка.";
}

void TstMessageBox::finishErrorMessage() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ui::FinishErrorMessage(message), shown);
}

void TstMessageBox::boxLooksAsItShould() {
    ui::SetApplicationTitle(QStringLiteral("tema12"));
    ui::MessageDialog box(QStringLiteral("Верно, сегодня - Вторник"),
                          ui::MessageDialog::Icon::None);
    // show() returns at once, unlike ShowMessage, so the open box can be inspected in line.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("tema12"));
    QCOMPARE(box.text(), QStringLiteral("Верно, сегодня - Вторник"));
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("MessageIcon")));
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("OK"));
    QVERIFY(buttons.first()->isDefault());
    const QRect screen = box.screen()->geometry();
    // One pixel of tolerance, because the centre of an even width or height is rounded to a whole
    // pixel.
    QVERIFY(qAbs(box.frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(box.frameGeometry().center().y() - screen.center().y()) <= 1);
}

void TstMessageBox::closingKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space on OK") << int(Qt::Key_Space);
}

void TstMessageBox::closingKeys() {
    QFETCH(int, key);
    bool closed = false;
    // Queued before ShowMessage blocks, so it fires inside the box's own event loop.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget* box = QApplication::activeModalWidget();
        // Space closes the box only through the focused OK button, so the key goes to the focus
        // widget when there is one.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        // If the key did not work, the box is closed by hand so that the test fails instead of
        // hanging.
        closed = !box->isVisible();
        if (!closed)
            box->close();
    });
    ui::ShowMessage(QStringLiteral("Неккоректное время!"));
    QVERIFY(closed);
}

void TstMessageBox::longTextWrapsAtHalfTheScreen() {
    const QString longText = QStringLiteral("слово ").repeated(200).trimmed();
    ui::MessageDialog box(longText, ui::MessageDialog::Icon::None);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* label = box.findChild<QLabel*>(QStringLiteral("MessageText"));
    QVERIFY(label);
    const int half = box.screen()->geometry().width() / 2;
    QVERIFY(label->width() <= half);
    // The label must also fill the allowed width: a line may fall short by at most one more word,
    // plus 2 px of slack.
    QVERIFY(label->width() >
            half - label->fontMetrics().horizontalAdvance(QStringLiteral("слово ")) - 2);
    // Taller than three lines of text, so the words really were wrapped.
    QVERIFY(label->height() > 3 * label->fontMetrics().height());
}

void TstMessageBox::timersTickBehindTheBox() {
    ui::TTimer timer;
    timer.SetInterval(10);
    int ticks = 0;
    timer.SetOnTimer([&] { ++ticks; });
    BoxCloser closer;
    closer.hold();
    // Stays -1 if the shot below never fires, which fails the final check.
    int ticksWhileOpen = -1;
    // At 10 ms a tick, 150 ms leaves room for about 15 ticks; asking for only 3 tolerates a slow
    // machine. The box stays open until resume() lets the closer act.
    QTimer::singleShot(150, this, [&] {
        ticksWhileOpen = ticks;
        closer.resume();
    });
    ui::ShowMessage(QStringLiteral("Ждём"));
    QVERIFY2(ticksWhileOpen >= 3, qPrintable(QString::number(ticksWhileOpen)));
    QCOMPARE(closer.texts(), QStringList{"Ждём"});
}

void TstMessageBox::reportHasTheStopIcon() {
    BoxCloser closer;
    ui::ReportError(QStringLiteral("Failed to set calendar date or time"));
    // The full stop was not in the argument, so the report passes its text through the same
    // finishing rule.
    QCOMPARE(closer.texts(), QStringList{"Failed to set calendar date or time."});
    QCOMPARE(closer.boxes().first().icon, ui::MessageDialog::Icon::Stop);
}

TEMA12_TEST_MAIN(TstMessageBox)
#include "tst_message_box.moc"
