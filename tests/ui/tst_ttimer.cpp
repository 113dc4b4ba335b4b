#include <QtTest>

class TstTtimer : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstTtimer)
#include "tst_ttimer.moc"
