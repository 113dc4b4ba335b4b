#include <QtTest>

class TstListBox : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstListBox)
#include "tst_list_box.moc"
