#include <QTest>
class Testexportwindow : public QObject {
    Q_OBJECT
};
QTEST_MAIN(Testexportwindow)
#include "tst_exportwindow.moc"
