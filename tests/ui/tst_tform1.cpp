#include <QtTest>

class TstTform1 : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstTform1)
#include "tst_tform1.moc"
