#include <QtTest>

class TstComboBox : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstComboBox)
#include "tst_combo_box.moc"
