// The edit-mask grammar on its own: what a mask's cells and fields are read as, what the field
// shows and yields for them, and the time separator's cells.

#include "ui/controls/edit_mask.h"

#include <QtTest>

namespace {

// A mask's cells in one letter each: "0" a required digit, "9" an optional one, "T" the time
// separator, "L" any other literal.
QString KindsOf(const ui::EditMask& mask) {
    // The kind is tested first: only a digit cell's required flag and only a literal's
    // timeSeparator flag reach the result, so "!90:00;1;_" reads "90T00" and "00.00;1;*" reads
    // "00L00".
    QString kinds;
    for (const ui::EditMask::Cell& cell : mask.cells) {
        if (cell.kind == ui::EditMask::CellKind::Digit)
            kinds += cell.required ? u'0' : u'9';
        else
            kinds += cell.timeSeparator ? u'T' : u'L';
    }
    return kinds;
}

} // namespace

class TstEditMask : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row; a slot without such a partner runs once.
    void masks_data();
    void masks();
    void timeSeparator_data();
    void timeSeparator();
    void digitCellsTakeAsciiDigitsOnly_data();
    void digitCellsTakeAsciiDigitsOnly();
    void earlierDisplayTakesTheLiteralsOfNow();
};

void TstEditMask::masks_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<bool>("keepLiterals");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<QString>("empty");   // what an untouched field shows
    // Both digit kinds come out as "0", which in Qt's mask language permits a digit without
    // requiring it. A missing required digit is therefore told by FirstEmptyRequiredCell, not by
    // this mask.
    QTest::addColumn<QString>("qtMask");  // what QLineEdit is given
    QTest::addColumn<QString>("display"); // a content shown ...
    QTest::addColumn<QString>("yielded"); // ... and the text yielded for it
    // The index counts every cell, literals included, and -1 means that none is missing. In
    // "_9:30" the only blank stands in cell 0, which is optional, hence -1.
    QTest::addColumn<int>("firstEmpty");  // its first empty required cell

    // clang-format off
    QTest::newRow("the window's mask") << "!90:00;1;_" << "90T00" << true << "_" << "__:__"
        << "00\\:00;_" << "_9:30" << " 9:30" << -1;
    // Cells 0 and 1 are filled and cell 2 is the separator, so the gap is at index 3. The blank is
    // yielded as a space, which keeps the later digits in their positions.
    QTest::newRow("the window's mask, minutes missing") << "!90:00;1;_" << "90T00" << true << "_"
        << "__:__" << "00\\:00;_" << "09:_0" << "09: 0" << 3;
    QTest::newRow("untouched") << "!90:00;1;_" << "90T00" << true << "_" << "__:__"
        << "00\\:00;_" << "__:__" << "  :  " << 1;
    QTest::newRow("cells alone take the defaults") << "90:00" << "90T00" << true << "_"
        << "__:__" << "00\\:00;_" << "12:34" << "12:34" << -1;
    // A 0 in the second field drops literals from the yielded text alone: the untouched field
    // still shows its separator, and "12:34" yields "1234".
    QTest::newRow("literals left out of the text") << "!90:00;0;_" << "90T00" << false << "_"
        << "__:__" << "00\\:00;_" << "12:34" << "1234" << -1;
    QTest::newRow("another blank") << "00.00;1;*" << "00L00" << true << "*" << "**.**"
        << "00\\.00;*" << "1*.34" << "1 .34" << 1;
    // Both digits are optional, so even an untouched field has no empty required cell.
    QTest::newRow("an empty third field keeps the default") << "9-9;1;" << "9L9" << true << "_"
        << "_-_" << "0\\-0;_" << "_-_" << " - " << -1;
    // The backslash matters here: an unescaped "a" in a Qt input mask stands for a letter
    // position, not for the letter itself.
    QTest::newRow("a letter is a literal") << "0a0" << "0L0" << true << "_" << "_a_"
        << "0\\a0;_" << "1a_" << "1a " << 2;
    QTest::newRow("leading blanks alone") << "!" << "" << true << "_" << "" << ";_" << ""
        << "" << -1;
    // Without cells only the blank's part of Qt's mask is left, ";_", and every text is empty.
    QTest::newRow("no mask") << "" << "" << true << "_" << "" << ";_" << "" << "" << -1;
    // clang-format on
}

void TstEditMask::masks() {
    QFETCH(QString, mask);
    QFETCH(QString, kinds);
    QFETCH(bool, keepLiterals);
    QFETCH(QString, blank);
    QFETCH(QString, empty);
    QFETCH(QString, qtMask);
    QFETCH(QString, display);
    QFETCH(QString, yielded);
    QFETCH(int, firstEmpty);

    // The display goes straight to the functions without a widget between, so each row's text must
    // match the mask cell for cell.
    const ui::EditMask parsed = ui::ParseEditMask(mask);
    QCOMPARE(KindsOf(parsed), kinds);
    QCOMPARE(parsed.keepLiterals, keepLiterals);
    QCOMPARE(QString(parsed.blank), blank);
    QCOMPARE(ui::EmptyDisplay(parsed), empty);
    QCOMPARE(ui::QtInputMask(parsed), qtMask);
    QCOMPARE(ui::YieldedText(parsed, display), yielded);
    QCOMPARE(ui::FirstEmptyRequiredCell(parsed, display), firstEmpty);
}

void TstEditMask::timeSeparator_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("qtMask");
    QTest::addColumn<QString>("yielded"); // for 12 and 34 in the digit cells
    QTest::newRow("colon") << ":"
                           << "__:__"
                           << "00\\:00;_"
                           << "12:34";
    QTest::newRow("full stop") << "."
                               << "__.__"
                               << "00\\.00;_"
                               << "12.34";
    // Qt's mask cannot hold ";": the cell shows ":" and the text keeps ";".
    QTest::newRow("semicolon") << ";"
                               << "__:__"
                               << "00\\:00;_"
                               << "12;34";
}

void TstEditMask::timeSeparator() {
    QFETCH(QString, separator);
    QFETCH(QString, empty);
    QFETCH(QString, qtMask);
    QFETCH(QString, yielded);
    ui::EditMask mask = ui::ParseEditMask(QStringLiteral("!90:00;1;_"));
    // The separator is replaced in the parsed mask itself, so this has to come before the calls
    // below. The column may not be empty, since front() needs a character.
    ui::UseTimeSeparator(mask, separator.front());
    QCOMPARE(ui::EmptyDisplay(mask), empty);
    QCOMPARE(ui::QtInputMask(mask), qtMask);
    // Index 2 of the empty display is the character the separator's cell shows. For ";" that is
    // ":", so "12:34" goes in and "12;34" comes out.
    QCOMPARE(ui::YieldedText(mask, QStringLiteral("12") + empty[2] + QStringLiteral("34")),
             yielded);
    // Only the separator's cell follows it: a literal full stop stays one.
    ui::EditMask dotted = ui::ParseEditMask(QStringLiteral("0.0:0"));
    // Cell 1 is the literal full stop and cell 3 the separator. With ";" the expected display is
    // "_._:_".
    ui::UseTimeSeparator(dotted, separator.front());
    QCOMPARE(ui::EmptyDisplay(dotted), QStringLiteral("_._") + empty[2] + QStringLiteral("_"));
}

void TstEditMask::digitCellsTakeAsciiDigitsOnly_data() {
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("0") << QChar(u'0') << true;
    QTest::newRow("9") << QChar(u'9') << true;
    QTest::newRow("a letter") << QChar(u'a') << false;
    QTest::newRow("a sign") << QChar(u'+') << false;
    QTest::newRow("a space") << QChar(u' ') << false;
    QTest::newRow("the separator") << QChar(u':') << false;
    // This row and the next are decimal digits to Unicode, so a check by QChar::isDigit() would
    // take them; only a range check from 0 to 9 turns them away.
    QTest::newRow("an Arabic-Indic three") << QChar(u'\u0663') << false;
    QTest::newRow("a full-width one") << QChar(u'\uFF11') << false;
}

void TstEditMask::digitCellsTakeAsciiDigitsOnly() {
    QFETCH(QChar, typed);
    QFETCH(bool, taken);
    const ui::EditMask mask = ui::ParseEditMask(QStringLiteral("!90:00;1;_"));
    // The leading "!" makes no cell, so index 0 is the "9", index 1 the first "0" and index 2 the
    // separator.
    QCOMPARE(ui::Accepts(mask.cells[0], typed), taken); // optional
    QCOMPARE(ui::Accepts(mask.cells[1], typed), taken); // required
    QVERIFY(!ui::Accepts(mask.cells[2], typed));        // the separator takes nothing
}

void TstEditMask::earlierDisplayTakesTheLiteralsOfNow() {
    ui::EditMask mask = ui::ParseEditMask(QStringLiteral("!90:00;1;_"));
    ui::UseTimeSeparator(mask, u'.');
    // The old text has as many characters as the mask has cells, so its digits and blanks stay in
    // place and only the literal changes from ":" to ".".
    QCOMPARE(ui::WithShownLiterals(mask, QStringLiteral("09:3_")), QStringLiteral("09.3_"));
    // Eight characters cannot line up with five cells, so nothing is carried over and the
    // untouched display comes back, as it does for an empty text.
    QCOMPARE(ui::WithShownLiterals(mask, QStringLiteral("09:30:00")), QStringLiteral("__.__"));
    QCOMPARE(ui::WithShownLiterals(mask, QString()), QStringLiteral("__.__"));
}

// This main creates no application object, which is enough while the tests handle only masks and
// strings; a test that builds a widget would need a main with a QApplication.
QTEST_APPLESS_MAIN(TstEditMask)
#include "tst_edit_mask.moc"
