// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "frame/ErrorNumbers.h"
#include "store/QueryTranslator.h"

#include <QLocale>

using namespace StoreFixture;

// Query texts of the program's dialect run against a small cookbook: which
// recipes each one finds, and which texts are refused.
class TestQueryTranslator : public QObject {
    Q_OBJECT

    TestEnvironment env_;
    // Declared after env_ and so destroyed before it: the cookbook is closed while the environment
    // it was made in still exists.
    std::unique_ptr<Database> db_;
    // The cookbook's file, set once in initTestCase, so that a test can compare the bytes on disk
    // around a query.
    QString path_;

    // The names stay in the order the recordset gives them, so comparing the returned list checks
    // both the choice of rows and their sorting.
    QStringList namesFound(const QString& query)
    {
        auto rows = db_->openRecordset(query);
        QStringList names;
        // An empty result returns before moveFirst, so the rows expected to find nothing compare
        // with an empty list.
        if (rows->recordCount() == 0)
            return names;
        rows->moveFirst();
        for (qint64 i = 0; i < rows->recordCount(); ++i, rows->moveNext())
            names << rows->field(QStringLiteral("RecipeName")).toString();
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Date literals are read in the default locale's short format, so without this line the
        // expected rows would depend on the machine that runs the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // M/d/yy
        // One cookbook serves all the tests of this class, since initTestCase runs once. The tests
        // must therefore leave it as it is; a recipe added by one would change what the others
        // find.
        db_ = newCookbook(env_, QStringLiteral("query.qcb"));
        QVERIFY(db_);
        path_ = db_->name();
        // The order of these inserts matters: Soups gets key 1 and Cakes key 2, and the five
        // recipes get keys 1 to 5. The queries below write these keys as plain numbers.
        const qint32 soups = addChapter(*db_, QStringLiteral("Soups"));
        const qint32 cakes = addChapter(*db_, QStringLiteral("Cakes"));
        addRecipe(*db_, soups, QStringLiteral("Onion soup"), QStringLiteral("onions, garlic"),
                  QDate(1999, 1, 1), QStringLiteral("Grandma's book"));
        // The dates of the two soups are exactly the bounds of the BETWEEN queries below, so each
        // of them is found only if both ends count as inside.
        addRecipe(*db_, soups, QStringLiteral("crème brûlée soup"), QStringLiteral("cream"),
                  QDate(1999, 12, 31));
        // The percent sign here and the underscore in the next name are wildcards in SQLite's LIKE
        // but plain characters in this dialect. The quotes in the source serve the test of doubled
        // quotes.
        addRecipe(*db_, cakes, QStringLiteral("100% chocolate cake"), QStringLiteral("cocoa"),
                  QDate(2024, 3, 5), QStringLiteral("\"Best\" cakes"));
        addRecipe(*db_, cakes, QStringLiteral("Apple_pie"), QStringLiteral("apples"),
                  QDate(2000, 6, 15));
        // With no text and no date, this recipe must stay out of each date comparison, as NULL
        // compares true with nothing.
        addRecipe(*db_, cakes, QStringLiteral("Creme cake"), QVariant(), QVariant());
    }

    void queriesFindTheirRows_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        const QString all = QStringLiteral("SELECT * FROM Recipes");
        QTest::newRow("all, key order")
            << all
            << QStringList{"Onion soup", "crème brûlée soup", "100% chocolate cake", "Apple_pie",
                           "Creme cake"};
        QTest::newRow("number equal")
            << all + " WHERE ChapterID = 1" << QStringList{"Onion soup", "crème brûlée soup"};
        // The minus sign has to be taken as part of the number. No chapter has a negative key, so
        // the query is valid and finds nothing.
        QTest::newRow("negative number") << all + " WHERE ChapterID = -1" << QStringList{};
        QTest::newRow("qualified name, lower-case keywords")
            << "select * from recipes where Recipes.ChapterID <> 1 order by RecipeName"
            << QStringList{"100% chocolate cake", "Apple_pie", "Creme cake"};
        // With accents and case set aside, the two names differ first at "creme b" against "creme
        // c", so the soup comes before the cake. An order by character codes would put the capital
        // C first.
        QTest::newRow("order ignores case and accents")
            << all + " ORDER BY RecipeName"
            << QStringList{"100% chocolate cake", "Apple_pie", "crème brûlée soup", "Creme cake",
                           "Onion soup"};
        QTest::newRow("two order fields, ASC")
            << all + " ORDER BY ChapterID ASC, RecipeName"
            << QStringList{"crème brûlée soup", "Onion soup", "100% chocolate cake", "Apple_pie",
                           "Creme cake"};
        QTest::newRow("text equal ignores case")
            << all + " WHERE RecipeName = 'ONION SOUP'" << QStringList{"Onion soup"};
        QTest::newRow("LIKE star ignores accents")
            << all + " WHERE RecipeName LIKE '*creme*'"
            << QStringList{"crème brûlée soup", "Creme cake"};
        QTest::newRow("LIKE question mark")
            << all + " WHERE RecipeName LIKE 'Apple?pie'" << QStringList{"Apple_pie"};
        // As a wildcard the percent sign would match all five names. Taken literally, the pattern
        // asks for names that begin with it, and there are none.
        QTest::newRow("LIKE percent is literal")
            << all + " WHERE RecipeName LIKE '%*'" << QStringList{};
        QTest::newRow("LIKE percent inside")
            << all + " WHERE RecipeName LIKE '100%*'" << QStringList{"100% chocolate cake"};
        QTest::newRow("LIKE underscore is literal")
            << all + " WHERE RecipeName LIKE 'Apple_*'" << QStringList{"Apple_pie"};
        // In SQLite's LIKE an underscore stands for one character and would match the space of
        // "Onion soup"; here it must not.
        QTest::newRow("LIKE underscore not one char")
            << all + " WHERE RecipeName LIKE 'Onion_soup'" << QStringList{};
        QTest::newRow("doubled single quote")
            << all + " WHERE Source LIKE '*Grandma''s*'" << QStringList{"Onion soup"};
        // Without the C++ escapes the literal is """best"" CAKES": the outer quotes delimit it and
        // each doubled one inside gives one, so the value is "best" CAKES with its quotes. It
        // equals the stored source but for case.
        QTest::newRow("double-quoted with doubled quotes")
            << all + " WHERE Source = \"\"\"best\"\" CAKES\"" << QStringList{"100% chocolate cake"};
        // The parentheses change the result: AND binds tighter than OR, so without them the first
        // test, ChapterID = 1, would be enough by itself and the crème brûlée soup would be found
        // too.
        QTest::newRow("AND OR parentheses")
            << all + " WHERE (ChapterID = 1 OR ChapterID = 2) AND (Recipe LIKE '*garlic*' OR "
                     "RecipeName LIKE '*pie')"
            << QStringList{"Onion soup", "Apple_pie"};
        QTest::newRow("NOT") << all + " WHERE NOT ChapterID = 2"
                             << QStringList{"Onion soup", "crème brûlée soup"};
        QTest::newRow("comparisons") << all + " WHERE RecipeID >= 2 AND RecipeID < 4"
                                     << QStringList{"crème brûlée soup", "100% chocolate cake"};
        // SQLite's own BETWEEN finds nothing when the larger bound comes first. The dialect takes
        // the bounds in either order, so this row and the next find the same recipes.
        QTest::newRow("BETWEEN dates, end first, both bounds")
            << all + " WHERE DateModified BETWEEN #12/31/1999# AND #1/1/1999#"
            << QStringList{"Onion soup", "crème brûlée soup"};
        QTest::newRow("BETWEEN dates, start first")
            << all + " WHERE DateModified BETWEEN #1/1/1999# AND #12/31/1999#"
            << QStringList{"Onion soup", "crème brûlée soup"};
        QTest::newRow("two-digit year")
            << all + " WHERE DateModified = #3/5/24#" << QStringList{"100% chocolate cake"};
        // Apple_pie is dated 15 June 2000, one day after the bound. Read as text in month/day/year
        // form, the dates would not compare by time.
        QTest::newRow("date greater") << all + " WHERE DateModified > #6/14/2000#"
                                      << QStringList{"100% chocolate cake", "Apple_pie"};
        QTest::newRow("BETWEEN numbers reversed")
            << all + " WHERE RecipeID BETWEEN 4 AND 3"
            << QStringList{"100% chocolate cake", "Apple_pie"};
        QTest::newRow("bracketed name and semicolon")
            << all + " WHERE [RecipeName] = 'Apple_pie';" << QStringList{"Apple_pie"};
        // The date range leaves the two soups, and the text condition then drops the crème brûlée
        // soup, whose recipe is only "cream".
        QTest::newRow("the search dialog's query")
            << "SELECT * FROM Recipes WHERE (Recipes.ChapterID = 1 OR Recipes.ChapterID = 2) AND "
               "(DateModified BETWEEN #12/31/1999# AND #1/1/1999#) AND ((Recipes.Recipe LIKE "
               "'*garlic*' OR Recipes.Recipe LIKE '*onion*') AND (Recipes.RecipeName LIKE "
               "'*soup*')) ORDER BY ChapterID, RecipeName"
            << QStringList{"Onion soup"};
    }

    void queriesFindTheirRows()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        QCOMPARE(namesFound(query), found);
    }

    // Texts outside the grammar are refused before SQLite sees them, and
    // the file is not changed by any of them.
    void textsOutsideTheGrammarAreRefused_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("number");
        // QTest checks that a value streamed into a row has exactly the type of its column, so the
        // error numbers are made int here and in the casts below.
        const int syntax = ErrorNumbers::SyntaxErrorInQuery;
        const QString all = QStringLiteral("SELECT * FROM Recipes");
        // A semicolon may end a query, as the bracketed name's row above shows, but nothing may
        // follow it.
        QTest::newRow("second statement") << all + "; DELETE FROM Recipes" << syntax;
        // The quote after x closes the string, so the rest is read as query text and not as part
        // of the name.
        QTest::newRow("quote break-out")
            << all + " WHERE RecipeName = 'x' OR '1'='1' --'" << syntax;
        QTest::newRow("comment") << all + " WHERE ChapterID = 1 -- x" << syntax;
        QTest::newRow("unterminated string") << all + " WHERE RecipeName = 'abc" << syntax;
        QTest::newRow("subquery") << all + " WHERE ChapterID = (SELECT 1)" << syntax;
        QTest::newRow("function call") << all + " WHERE length(RecipeName) > 1" << syntax;
        QTest::newRow("UNION") << all + " UNION SELECT * FROM Chapters" << syntax;
        QTest::newRow("column list") << "SELECT RecipeName FROM Recipes" << syntax;
        QTest::newRow("DROP") << "DROP TABLE Recipes" << syntax;
        QTest::newRow("PRAGMA") << "PRAGMA writable_schema = 1" << syntax;
        QTest::newRow("attach") << "ATTACH DATABASE 'x' AS y" << syntax;
        // ASC is accepted in an order field, DESC is not.
        QTest::newRow("DESC") << all + " ORDER BY RecipeName DESC" << syntax;
        QTest::newRow("three order fields")
            << all + " ORDER BY ChapterID, RecipeName, RecipeID" << syntax;
        QTest::newRow("LIKE on a field") << all + " WHERE RecipeName LIKE Source" << syntax;
        QTest::newRow("bad date") << all + " WHERE DateModified = #13/45/1999#" << syntax;
        QTest::newRow("backslash") << all + " WHERE RecipeName = \\x" << syntax;
        QTest::newRow("dangling AND") << all + " WHERE ChapterID = 1 AND" << syntax;
        // This text is well formed, so the refusal is about the name and carries another number
        // than a syntax error.
        QTest::newRow("unknown field")
            << all + " WHERE Calories = 1" << int(ErrorNumbers::TooFewParameters);
        // Recipes has a ChapterID as well, but the qualifier names a table that is not in the FROM
        // clause.
        QTest::newRow("other table's field")
            << all + " WHERE Chapters.ChapterID = 1" << int(ErrorNumbers::TooFewParameters);
        // SQLite has this table in every database and would read it, so the refusal must not be
        // left to SQLite.
        QTest::newRow("unknown table")
            << "SELECT * FROM sqlite_master" << int(ErrorNumbers::TableNotFound);
        // SQLite would compare the number with the text without complaint and find nothing; the
        // dialect reports the mismatch of types.
        QTest::newRow("text into a number field")
            << all + " WHERE ChapterID = 'one'" << int(ErrorNumbers::CriteriaTypeMismatch);
    }

    void textsOutsideTheGrammarAreRefused()
    {
        QFETCH(QString, query);
        QFETCH(int, number);
        const QByteArray before = fileBytes(path_);
        QString text;
        try {
            db_->openRecordset(query);
            QFAIL("the query was accepted");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), number);
            text = e.description();
        }
        // Only syntax errors are held to this wording: the message must quote the whole query
        // between single quotes.
        if (number == ErrorNumbers::SyntaxErrorInQuery)
            QVERIFY2(text.startsWith(QStringLiteral("Syntax error in ")) &&
                         text.contains(QLatin1Char('\'') + query + QStringLiteral("'.")),
                     qPrintable(text));
        QCOMPARE(fileBytes(path_), before);
        // The same connection must still work after the refusal and still see the five recipes.
        QCOMPARE(namesFound(QStringLiteral("SELECT * FROM Recipes")).size(), 5);
    }

    void dateLiteralsFollowTheShortDateFormat()
    {
        QCOMPARE(QueryTranslator::parseDate(QStringLiteral("12/31/1999")), QDate(1999, 12, 31));
        // This line and the next fix where two-digit years turn over: 29 is read as 2029, 30 as
        // 1930.
        QCOMPARE(QueryTranslator::parseDate(QStringLiteral("1/2/29")), QDate(2029, 1, 2));
        QCOMPARE(QueryTranslator::parseDate(QStringLiteral("1/2/30")), QDate(1930, 1, 2));
        // The ISO form is accepted although it is not the short format of the locale in force.
        QCOMPARE(QueryTranslator::parseDate(QStringLiteral("1999-12-31")), QDate(1999, 12, 31));
        // The locale is looked up at each call, so a change while the program runs takes effect at
        // once. It holds for the whole process and is therefore put back below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QueryTranslator::parseDate(QStringLiteral("31.12.1999")), QDate(1999, 12, 31));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

QTEST_GUILESS_MAIN(TestQueryTranslator)
#include "tst_querytranslator.moc"
