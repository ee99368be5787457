#include "store/TextFold.h"

#include <QTest>

// The fast comparison on UTF-8 bytes gives the same answers as the folding
// of whole texts it stands in for.
class TestTextFold : public QObject {
    Q_OBJECT

private:
    static std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

    static QStringList values()
    {
        return {QStringLiteral("Crème Brûlée for EIGHT people"),
                QStringLiteral("CREME BRULEE FOR EIGHT PEOPLE"),
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ@[`{"),
                QStringLiteral("abcdefghijklmnopqrstuvwxyz@[`{"), QStringLiteral("Smørrebrød"),
                QStringLiteral("Straße"), QStringLiteral("Жаркое по-домашнему"),
                QStringLiteral("ÀÉÎÕÜÇÑÝàéîõüçñýÿ"), QStringLiteral("aeiouCNYaeiouCNYy"),
                QStringLiteral("100% rye_flour *and* ?"),
                // long enough that runs of ASCII are folded many bytes at a time
                // around the accented letters
                QStringLiteral("SIXTEEN CAPITALS then Crème and ÉCLAIRS at the [END] of a LONG "
                               "line, ZZ"),
                QString()};
    }

private Q_SLOTS:
    void likeAgreesWithTheFoldedMatch_data()
    {
        QTest::addColumn<QString>("pattern");
        for (const char* p : {"*creme*",
                              "*BRULEE*eight*",
                              "crème*",
                              "*people",
                              "?rème*",
                              "*@[`{",
                              "*MNOP*",
                              "*ø*",
                              "*STRASSE*",
                              "*straße*",
                              "*ДОМАШ*",
                              "*aeiou*cny*",
                              "100% rye_flour *",
                              "*%*",
                              "*_*",
                              "*",
                              "",
                              "?",
                              "*then creme and eclairs*",
                              "sixteen*[end]*zz",
                              "*a long line*"})
            QTest::newRow(p) << QString::fromUtf8(p);
    }

    void likeAgreesWithTheFoldedMatch()
    {
        QFETCH(QString, pattern);
        const TextFold::LikePattern compiled(utf8(pattern));
        for (const QString& value : values())
            QVERIFY2(compiled.matches(utf8(value)) == TextFold::like(value, pattern),
                     qPrintable(value));
    }

    void compareAgreesWithTheFoldedOrder()
    {
        const QStringList all = values();
        for (const QString& a : all)
            for (const QString& b : all) {
                const int slow = TextFold::compare(a, b);
                const int fast = TextFold::compareUtf8(utf8(a), utf8(b));
                QVERIFY2((slow < 0) == (fast < 0) && (slow > 0) == (fast > 0),
                         qPrintable(a + QStringLiteral(" / ") + b));
            }
    }

    void accentsAndCaseFoldAway()
    {
        QCOMPARE(TextFold::compareUtf8("Crème", "CREME"), 0);
        QVERIFY(TextFold::compareUtf8("apple", "Éclair") < 0);
        QVERIFY(TextFold::LikePattern("*creme*").matches("Une CRÈME fraîche"));
        QVERIFY(!TextFold::LikePattern("*cream*").matches("Une CRÈME fraîche"));
    }
};

QTEST_GUILESS_MAIN(TestTextFold)
#include "tst_textfold.moc"
