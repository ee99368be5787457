#include <QTest>
class Testexportbatch : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(Testexportbatch)
#include "tst_exportbatch.moc"
