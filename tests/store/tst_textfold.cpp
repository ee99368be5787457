// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextFold.h"

#include <QTest>
#include <unicode/utrans.h>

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

    // Characters outside the fast path, in pieces that decompose and pieces
    // that do not, and marks after a letter and at the very start.
    void foldOutsideTheFastPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("fractions and degrees")
            << QStringLiteral("1½ Cups at 350°") << QStringLiteral("1½ cups at 350°");
        QTest::newRow("accents beside them")
            << QStringLiteral("½ CRÈME Brûlée Ω") << QStringLiteral("½ creme brulee ω");
        QTest::newRow("combining marks")
            << QStringLiteral("E\u0301\u0323clair \u0301x") << QStringLiteral("eclair x");
        QTest::newRow("outside the basic plane")
            << QStringLiteral("\U0001D400 \U0001F600 \u00C5ngstr\u00F6m")
            << QStringLiteral("\U0001D400 \U0001F600 angstrom");
        QTest::newRow("hangul") << QStringLiteral("\uD55C\uAE00")
                                << QStringLiteral("\u1112\u1161\u11AB\u1100\u1173\u11AF");
    }

    void foldOutsideTheFastPath()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(TextFold::fold(text), folded);
    }

    // Latin letters fold to the spelling ICU's Latin-ASCII transliteration
    // gives them, in lower case ("Straße" as "strasse", "Ǆ" as "dz"),
    // whether they decompose into a base letter and accents or not.
    void latinLettersFoldAsIcuSpellsThem()
    {
        UErrorCode status = U_ZERO_ERROR;
        UTransliterator* latinAscii =
            utrans_openU(u"Latin-ASCII", -1, UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        QVERIFY(U_SUCCESS(status));
        int checked = 0;
        for (const auto& [first, last] :
             {std::pair<char16_t, char16_t>{0x00C0, 0x024F}, {0x1E00, 0x1EFF}, {0xFB00, 0xFB06}})
            for (char16_t c = first; c <= last; ++c) {
                if (!QChar(c).isLetter())
                    continue;
                UChar text[8] = {c};
                int32_t length = 1, limit = 1;
                UErrorCode error = U_ZERO_ERROR;
                utrans_transUChars(latinAscii, text, &length, 8, 0, &limit, &error);
                const QString spelled(reinterpret_cast<const QChar*>(text), length);
                if (U_FAILURE(error) || spelled == QString(QChar(c)) ||
                    !std::all_of(spelled.begin(), spelled.end(),
                                 [](QChar u) { return u.unicode() > 0 && u.unicode() < 0x80; }))
                    continue;
                const QString letter{QChar(c)};
                QCOMPARE(TextFold::fold(letter), spelled.toLower());
                const std::string bytes = utf8(letter);
                QCOMPARE(TextFold::compareUtf8(bytes, utf8(spelled)), 0);
                ++checked;
            }
        utrans_close(latinAscii);
        QVERIFY(checked > 300);
    }

    // A recipe of several MB full of such characters folds and compares in
    // time proportional to its length: folding it whole took time that grew
    // with the square of the length (minutes at this size, past the test's
    // time limit).
    void longTextOutsideTheFastPathFoldsInOnePass()
    {
        const QString piece = QStringLiteral("1½ cups crème at 350° éèà Ω\r\n");
        const qsizetype copies = 8'000'000 / piece.size();
        const QString text = piece.repeated(copies);
        const QString folded = TextFold::fold(text);
        QCOMPARE(folded, QStringLiteral("1½ cups creme at 350° eea ω\r\n").repeated(copies));
        const std::string bytes = utf8(text);
        QCOMPARE(TextFold::compareUtf8(bytes, bytes), 0);
        QVERIFY(!TextFold::LikePattern("*zzz*").matches(bytes));
        QVERIFY(TextFold::LikePattern("*Crème AT 350°*").matches(bytes));
    }
};

QTEST_GUILESS_MAIN(TestTextFold)
#include "tst_textfold.moc"
