// Qt's own texts in the language of the user's messages: Qt's Russian translation under
// ru_RU, none looked up for C or English, the language Qt writes them in.

#include "test_main.h"

#include "ui/runtime/qt_translation.h"

#include <QLocale>
#include <QtTest>

class TstQtTranslation : public QObject {
    Q_OBJECT

private slots:
    void translationForTheMessagesLanguage_data();
    void translationForTheMessagesLanguage();
};

void TstQtTranslation::translationForTheMessagesLanguage_data() {
    QTest::addColumn<QLocale>("messages");
    QTest::addColumn<QString>("undo"); // a line edit's Undo; empty when nothing is loaded
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia)
                           << QStringLiteral("&Отменить действие");
    QTest::newRow("ru") << QLocale(QLocale::Russian) << QStringLiteral("&Отменить действие");
    QTest::newRow("C") << QLocale::c() << QString();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QString();
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << QString();
    QTest::newRow("no translation (Zulu)") << QLocale(QLocale::Zulu) << QString();
}

void TstQtTranslation::translationForTheMessagesLanguage() {
    QFETCH(QLocale, messages);
    QFETCH(QString, undo);
    const std::unique_ptr<QTranslator> translation = ui::QtTranslation(messages);
    QCOMPARE(translation != nullptr, !undo.isEmpty());
    if (translation)
        QCOMPARE(translation->translate("QLineEdit", "&Undo"), undo);
}

TEMA12_TEST_MAIN(TstQtTranslation)
#include "tst_qt_translation.moc"
