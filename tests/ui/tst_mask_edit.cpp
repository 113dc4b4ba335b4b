#include <QtTest>

class TstMaskEdit : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstMaskEdit)
#include "tst_mask_edit.moc"
