#include <QtTest>

class TstMessageBox : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TstMessageBox)
#include "tst_message_box.moc"
