#include <QTest>
class TestCookbookExport : public QObject {
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TestCookbookExport)
#include "tst_cookbookexport.moc"
