// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameTable.h"
#include "StoreFixture.h"
#include "store/ListOrder.h"
#include "store/TextFold.h"

#include <QLocale>
#include <QTest>

// One order of names: the lists sort with ListOrder, and every ORDER BY on a
// text of a query sorts the same way through the store's collation.
class TestListOrder : public QObject {
    Q_OBJECT

private:
    static TextAndIdRows rowsOf(const QStringList& names)
    {
        TextAndIdRows rows;
        for (qsizetype i = 0; i < names.size(); ++i)
            rows.add(names.at(i), qint32(i));
        return rows;
    }

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Punctuation, digits, case and accents as the collator orders them;
    // names equal but for case in the order of their codes.
    void listsAreInTheCollatorsOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        const QStringList latin = NameTable::latinNames();
        QTest::newRow("ASCII and accented Latin") << latin;
        QTest::newRow("with other letters") << latin + NameTable::otherLetters();
        // Every name beginning alike, one of them only that beginning.
        QTest::newRow("one beginning") << QStringList{"Chapter 10 soup",
                                                      "chapter 9",
                                                      "Chapter 1 crème",
                                                      "CHAPTER 1 creme",
                                                      "Chapter",
                                                      "Chapter 1 Crème",
                                                      "Chapter 100",
                                                      "Chapter 1",
                                                      "Chapter 1 brûlée carrot beans",
                                                      "Chapter 1 brulee carrot bean",
                                                      "chapter 1"};
        // Names alike for more than eight letters, as a real archive's
        // categories are, with ignorable characters among them.
        QStringList alike;
        const QStringList heads = {"Desserts, Cakes",   "Desserts, Cookies", "desserts,cakes",
                                   "Desserts, Cakes\t", "Desserts - Cakes",  "Desserts, Caké"};
        for (int i = 0; i < 1500; ++i)
            alike << heads.at((i * 7) % heads.size()) + QStringLiteral(" %1").arg((i * 7919) % 211);
        QTest::newRow("alike past eight letters") << alike;
        // A few names with characters of no rank among many that have them.
        QStringList curly = alike;
        for (int i = 0; i < 40; ++i)
            curly[(i * 37) % curly.size()] = QStringList{QString::fromUtf8("Grandma’s Cakes"),
                                                         QString::fromUtf8("Desserts, Cakes ½"),
                                                         QString::fromUtf8("Desserts – Cakes"),
                                                         QString::fromUtf8("desserts, cakes ½ 12")}
                                                 .at(i % 4);
        QTest::newRow("a few of no rank") << curly;
    }

    void listsAreInTheCollatorsOrder()
    {
        QFETCH(QStringList, names);
        const TextAndIdRows rows = rowsOf(names);
        QStringList sorted;
        for (const qint32 row : ListOrder().sorted(rows))
            sorted << names.at(row);
        QCOMPARE(sorted, NameTable::collatorOrder(names));
    }

    // The comparison of two names, on UTF-16 and on UTF-8, agrees with the
    // sorted list: the store's collation sorts as the lists do.
    void comparingAgreesWithTheSortedList()
    {
        const QStringList sorted =
            NameTable::collatorOrder(NameTable::latinNames() + NameTable::otherLetters());
        const ListOrder order;
        for (qsizetype i = 0; i < sorted.size(); ++i)
            for (qsizetype j = 0; j < sorted.size(); ++j) {
                const QString& a = sorted.at(i);
                const QString& b = sorted.at(j);
                const int expected = a == b ? 0 : (i < j ? -1 : 1);
                const QString pair = a + QStringLiteral(" / ") + b;
                QVERIFY2(order.compare(a, b) == expected, qPrintable(pair));
                QVERIFY2(order.compareUtf8(a.toStdString(), b.toStdString()) == expected,
                         qPrintable(pair));
            }
    }

    // The search dialog's chapter list and a search sorted by name come from
    // ORDER BY in query texts: the same order as the window's lists.
    void queriesSortAsTheListsDo()
    {
        TestEnvironment env;
        auto db = StoreFixture::newCookbook(env, QStringLiteral("order.qcb"));
        QVERIFY(db);
        const QStringList names = NameTable::latinNames() + NameTable::otherLetters();
        const qint32 chapter = StoreFixture::addChapter(*db, QStringLiteral("All"));
        for (const QString& name : names) {
            if (name.isEmpty())
                continue; // no chapter or recipe has an empty name
            StoreFixture::addChapter(*db, name);
            StoreFixture::addRecipe(*db, chapter, name);
        }
        QStringList stored = names;
        stored.removeAll(QString());
        stored << QStringLiteral("All");
        const QStringList expected = NameTable::collatorOrder(stored);
        QStringList chapters;
        auto byChapter =
            db->openRecordset(QStringLiteral("SELECT * FROM Chapters ORDER BY Chapter"));
        for (byChapter->moveFirst(); !byChapter->eof(); byChapter->moveNext())
            chapters << byChapter->field(QStringLiteral("Chapter")).toString();
        QCOMPARE(chapters, expected);
        stored.removeAll(QStringLiteral("All"));
        QStringList recipes;
        auto byName = db->openRecordset(
            QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = %1 ORDER BY ChapterID, "
                           "RecipeName")
                .arg(chapter));
        for (byName->moveFirst(); !byName->eof(); byName->moveNext())
            recipes << byName->field(QStringLiteral("RecipeName")).toString();
        QCOMPARE(recipes, NameTable::collatorOrder(stored));
    }

    // A range on a text is a stretch of the list ORDER BY gives: what lies
    // below a bound is the part of the sorted list before it, whatever
    // punctuation, case or accents the names begin with; a name equal to the
    // bound but for case and accents counts as equal, as it does to "=".
    void rangesAreStretchesOfTheSortedList_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("kind");
        QTest::newRow("below") << QStringLiteral("Chapter < ?") << QStringLiteral("below");
        QTest::newRow("up to") << QStringLiteral("Chapter <= ?") << QStringLiteral("upto");
        QTest::newRow("above") << QStringLiteral("Chapter > ?") << QStringLiteral("above");
        QTest::newRow("from") << QStringLiteral("Chapter >= ?") << QStringLiteral("from");
        QTest::newRow("between") << QStringLiteral("Chapter BETWEEN ? AND ?")
                                 << QStringLiteral("between");
    }

    void rangesAreStretchesOfTheSortedList()
    {
        QFETCH(QString, where);
        QFETCH(QString, kind);
        TestEnvironment env;
        auto db = StoreFixture::newCookbook(env, QStringLiteral("ranges.qcb"));
        QVERIFY(db);
        QStringList names = NameTable::latinNames() + NameTable::otherLetters();
        names << QStringLiteral("{Quick}") << QStringLiteral("~Misc") << QStringLiteral("Apples")
              << QStringLiteral("Beans") << QStringLiteral("b");
        names.removeAll(QString());
        names.removeDuplicates();
        for (const QString& name : names)
            StoreFixture::addChapter(*db, name);
        const QStringList sorted = NameTable::collatorOrder(names);
        auto quoted = [](const QString& text) {
            return QLatin1Char('\'') +
                   QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
                   QLatin1Char('\'');
        };
        // Bounds from the list itself and two that are no chapter, one of
        // them a chapter's name but for case.
        const QStringList bounds = {QStringLiteral("B"), QStringLiteral("apples"),
                                    sorted.at(sorted.size() / 3), sorted.at(sorted.size() / 2)};
        for (const QString& low : bounds)
            for (const QString& high : bounds) {
                QString text = where;
                text.replace(text.indexOf(QLatin1Char('?')), 1, quoted(low));
                if (text.contains(QLatin1Char('?')))
                    text.replace(text.indexOf(QLatin1Char('?')), 1, quoted(high));
                else if (high != low)
                    continue;
                QStringList found;
                auto rows = db->openRecordset(
                    QStringLiteral("SELECT * FROM Chapters WHERE %1 ORDER BY Chapter").arg(text));
                for (qint64 i = 0; i < rows->recordCount(); ++i) {
                    if (i == 0)
                        rows->moveFirst();
                    else
                        rows->moveNext();
                    found << rows->field(QStringLiteral("Chapter")).toString();
                }
                const ListOrder order;
                QStringList expected;
                for (const QString& name : sorted) {
                    // Texts equal but for case and accents are equal, as to "=".
                    const auto to = [&](const QString& bound) {
                        return TextFold::compare(name, bound) == 0 ? 0 : order.compare(name, bound);
                    };
                    const int toLow = to(low);
                    const int toHigh = to(high);
                    const bool in = kind == "below"   ? toLow < 0
                                    : kind == "upto"  ? toLow <= 0
                                    : kind == "above" ? toLow > 0
                                    : kind == "from"  ? toLow >= 0
                                                      : (toLow >= 0 && toHigh <= 0) ||
                                                           (toHigh >= 0 && toLow <= 0);
                    if (in)
                        expected << name;
                }
                QVERIFY2(found == expected, qPrintable(text));
                // The stretch is one piece of the sorted list.
                if (!found.isEmpty()) {
                    const qsizetype first = sorted.indexOf(found.first());
                    QCOMPARE(found, sorted.mid(first, found.size()));
                }
            }
    }

    // Letters of no accent match their usual Latin spellings, in the fast
    // comparison and in LIKE through a query.
    void latinLettersMatchTheirSpellings_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("ß") << QStringLiteral("Straße") << QStringLiteral("strasse");
        QTest::newRow("Ł ó ź") << QStringLiteral("Łódź") << QStringLiteral("lodz");
        QTest::newRow("œ") << QStringLiteral("Bœuf") << QStringLiteral("boeuf");
        QTest::newRow("Æ") << QStringLiteral("Æbleskiver") << QStringLiteral("aebleskiver");
        QTest::newRow("Ø") << QStringLiteral("Ørret") << QStringLiteral("orret");
        QTest::newRow("Ǆ") << QStringLiteral("Ǆem") << QStringLiteral("dzem");
        QTest::newRow("þ ð") << QStringLiteral("Þórðarson") << QStringLiteral("thordarson");
        QTest::newRow("é still") << QStringLiteral("Crème") << QStringLiteral("CREME");
        QTest::newRow("İ still") << QStringLiteral("İzmir") << QStringLiteral("izmir");
    }

    void latinLettersMatchTheirSpellings()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QCOMPARE(TextFold::fold(stored), TextFold::fold(typed));
        QCOMPARE(TextFold::compare(stored, typed), 0);
        QCOMPARE(TextFold::compareUtf8(stored.toStdString(), typed.toStdString()), 0);
        QVERIFY(TextFold::like(stored, QLatin1Char('*') + typed + QLatin1Char('*')));
        // Built with QString: GCC 12 at -O3 warns falsely of an overlapping
        // memcpy in "*" + std::string.
        const auto starred = [](const QString& text) {
            return (QLatin1Char('*') + text + QLatin1Char('*')).toStdString();
        };
        QVERIFY(TextFold::LikePattern(starred(typed)).matches(stored.toStdString()));
        QVERIFY(TextFold::LikePattern(starred(stored)).matches(typed.toStdString()));

        TestEnvironment env;
        auto db = StoreFixture::newCookbook(env, QStringLiteral("fold.qcb"));
        QVERIFY(db);
        const qint32 chapter = StoreFixture::addChapter(*db, stored);
        StoreFixture::addRecipe(*db, chapter, QStringLiteral("Soup of ") + stored);
        StoreFixture::addRecipe(*db, chapter, QStringLiteral("Plain bread"));
        auto found = db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName LIKE "
                                                      "'*%1*'")
                                           .arg(typed));
        found->moveFirst();
        QVERIFY(!found->eof());
        QCOMPARE(found->field(QStringLiteral("RecipeName")).toString(),
                 QStringLiteral("Soup of ") + stored);
        auto chapters = db->openRecordset(
            QStringLiteral("SELECT * FROM Chapters WHERE Chapter = '%1'").arg(typed));
        chapters->moveFirst();
        QVERIFY(!chapters->eof());
    }
};

QTEST_GUILESS_MAIN(TestListOrder)
#include "tst_listorder.moc"
