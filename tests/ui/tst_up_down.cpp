#include <QtTest>

class TstUpDown : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstUpDown)
#include "tst_up_down.moc"
