#include <QtTest>

class TstSystemLocale : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstSystemLocale)
#include "tst_system_locale.moc"
