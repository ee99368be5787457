// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "search/SearchQueryBuilder.h"
#include "store/DateInput.h"
#include "store/QueryTranslator.h"

#include <QLocale>

using namespace StoreFixture;

namespace {
// Fills one keyword box and leaves the other criteria at their initial values. In the queries
// below, field 0 searches Recipe, 1 RecipeName, 2 Source and 3 Notes. The index is used as given,
// so pass only a field that exists.
SearchCriteria keywords(int field, const QString& text, bool all = true)
{
    SearchCriteria criteria;
    criteria.keywords[size_t(field)] = {text, all};
    return criteria;
}
} // namespace

// The data tables carry whole SearchCriteria values through addColumn and QFETCH, which need a
// declared metatype. The macro has to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(SearchCriteria)

// The query texts of a search, and what they find in a cookbook on disk.
class TestSearchQuery : public QObject {
    Q_OBJECT

    TestEnvironment env_;
    // Opened once in initTestCase and then only read by the tests, so they don't depend on each
    // other's order. It is declared after env_ and therefore destroyed before it.
    std::unique_ptr<Database> db_;

    // Runs the criteria the whole way, from built text through the store to rows, and returns the
    // names found. An empty result gives an empty list.
    QStringList found(const SearchCriteria& criteria)
    {
        auto rows = db_->openRecordset(SearchQueryBuilder::build(criteria));
        QStringList names;
        if (rows->recordCount() == 0)
            return names;
        rows->moveFirst();
        // The loop ends by the count, so moveNext also runs once after the last row has been read.
        for (qint64 i = 0; i < rows->recordCount(); ++i, rows->moveNext())
            names << rows->field(QStringLiteral("RecipeName")).toString();
        // The query orders by chapter first, which would put Onion soup before the chocolate cake.
        // Sorting by name lets the expected lists ignore the chapters.
        names.sort(Qt::CaseInsensitive);
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        db_ = newCookbook(env_, QStringLiteral("search.qcb"));
        // If this fails, Qt Test skips the test functions, so none of them meets a null db_.
        QVERIFY(db_);
        const qint32 soups = addChapter(*db_, QStringLiteral("Soups"));
        const qint32 cakes = addChapter(*db_, QStringLiteral("Cakes"));
        // The next two sources differ only in the apostrophe. A search for "Grandma's" must
        // therefore find this recipe and not Pea soup.
        addRecipe(*db_, soups, QStringLiteral("Onion soup"), QStringLiteral("onions, garlic"),
                  QDate(2024, 3, 5), QStringLiteral("Grandma's book"));
        addRecipe(*db_, soups, QStringLiteral("Pea soup"), QStringLiteral("peas, water"),
                  QDate(2024, 3, 6), QStringLiteral("Grandmas book"));
        // This title and the next one tell a plain percent sign from a wildcard: as an SQL
        // pattern, 100% would match "1000 layer cake" too.
        addRecipe(*db_, cakes, QStringLiteral("100% chocolate cake"), QStringLiteral("cocoa"),
                  QDate(2024, 3, 4));
        addRecipe(*db_, cakes, QStringLiteral("1000 layer cake"), QStringLiteral("flour"),
                  QDate(1999, 12, 31));
        // Apple_pie and Apple pie differ only in the underscore, which SQL's LIKE would take for
        // any one character. Their dates are one day apart, so a one-day search has to separate
        // them.
        addRecipe(*db_, cakes, QStringLiteral("Apple_pie"), QStringLiteral("apples"),
                  QDate(2031, 1, 1));
        addRecipe(*db_, cakes, QStringLiteral("Apple pie"), QStringLiteral("apples, garlic?"),
                  QDate(2031, 1, 2));
    }

    // Runs before each data row as well, so a locale set by one row of the date test doesn't reach
    // the next test.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void keywordsAreCutAtSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keywords");
        QTest::newRow("one word") << "garlic" << QStringList{"garlic"};
        QTest::newRow("three words, single spaces") << "a bb c" << QStringList{"a", "bb", "c"};
        QTest::newRow("runs of spaces give no empty keywords")
            << "garlic   onion" << QStringList{"garlic", "onion"};
        QTest::newRow("nothing") << "" << QStringList{};
        QTest::newRow("a tab is no separator") << "a\tb" << QStringList{"a\tb"};
        QTest::newRow("quote stays") << "Grandma's" << QStringList{"Grandma's"};
    }
    void keywordsAreCutAtSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keywords);
        QCOMPARE(SearchQueryBuilder::GetKeywords(text), keywords);
    }

    void queryTexts_data()
    {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<QString>("query");
        const QString byName = QStringLiteral(" ORDER BY ChapterID, RecipeName");
        const QString select = QStringLiteral("SELECT * FROM Recipes");
        const QString where = select + QStringLiteral(" WHERE ");

        // Without any condition the WHERE is left out altogether, not written with an empty body.
        QTest::newRow("initial values") << SearchCriteria{} << select + byName;
        SearchCriteria order;
        order.sortByName = false;
        // Only the second sort key changes; ChapterID stays the first one.
        QTest::newRow("entry order") << order << select + " ORDER BY ChapterID, RecipeID";

        SearchCriteria chapters;
        chapters.chapterIds = {3, 7};
        QTest::newRow("only chapters: no parentheses")
            << chapters << where + "Recipes.ChapterID = 3 OR Recipes.ChapterID = 7" + byName;

        SearchCriteria dates;
        dates.betweenDates = true;
        dates.startDate = QDate(1999, 1, 1);
        dates.endDate = QDate(1999, 12, 31);
        // The larger bound comes first here, and standard SQL would match nothing with that. The
        // store has to accept bounds in either order, which the locale test below checks on real
        // rows.
        QTest::newRow("only dates: end date first, four-digit years")
            << dates << where + "DateModified BETWEEN #12/31/1999# AND #1/1/1999#" + byName;

        QTest::newRow("title, all")
            << keywords(1, "pea soup")
            << where + "(Recipes.RecipeName LIKE '*pea*' AND Recipes.RecipeName LIKE '*soup*')" +
                   byName;
        QTest::newRow("notes, any")
            << keywords(3, "pea soup", false)
            << where + "(Recipes.Notes LIKE '*pea*' OR Recipes.Notes LIKE '*soup*')" + byName;
        QTest::newRow("quote doubled")
            << keywords(2, "Grandma's") << where + "(Recipes.Source LIKE '*Grandma''s*')" + byName;
        // The builder only cuts at spaces and wraps each word in stars. It leaves % and _
        // unescaped, so treating them as plain characters is up to the store;
        // keywordsFindExactlyTheirText checks that part.
        QTest::newRow("wildcards and % _ written as typed")
            << keywords(0, "a*b?c 100% x_y")
            << where +
                   "(Recipes.Recipe LIKE '*a*b?c*' AND Recipes.Recipe LIKE '*100%*' AND "
                   "Recipes.Recipe LIKE '*x_y*')" +
                   byName;
        QTest::newRow("box of spaces only") << keywords(0, "   ") << select + byName;

        SearchCriteria twoFields = keywords(0, "garlic");
        twoFields.keywords[3] = {QStringLiteral("hot"), true};
        // Fields are joined by AND, whatever each one does with its own words. With keywords as
        // the only kind of condition, no outer parentheses are added.
        QTest::newRow("two fields")
            << twoFields
            << where + "(Recipes.Recipe LIKE '*garlic*') AND (Recipes.Notes LIKE '*hot*')" + byName;

        SearchCriteria chapterAndKeyword = keywords(0, "garlic");
        chapterAndKeyword.chapterIds = {2};
        // Once a second kind of condition is present, the whole keyword part gets its own pair,
        // hence the doubled parentheses even around one word.
        QTest::newRow("chapter and keyword: each in parentheses")
            << chapterAndKeyword
            << where + "(Recipes.ChapterID = 2) AND ((Recipes.Recipe LIKE '*garlic*'))" + byName;

        SearchCriteria example = keywords(0, "garlic onion", false);
        example.keywords[1] = {QStringLiteral("soup"), true};
        example.chapterIds = {3, 7};
        example.betweenDates = true;
        example.startDate = QDate(1999, 1, 1);
        example.endDate = QDate(1999, 12, 31);
        // All three kinds appear in fixed order: chapters, dates, keywords. The parentheses matter
        // because AND binds tighter than OR: without them chapter 3 would match whatever its dates
        // and keywords.
        QTest::newRow("the worked example")
            << example
            << QStringLiteral(
                   "SELECT * FROM Recipes WHERE (Recipes.ChapterID = 3 OR Recipes.ChapterID = 7) "
                   "AND (DateModified BETWEEN #12/31/1999# AND #1/1/1999#) AND "
                   "((Recipes.Recipe LIKE '*garlic*' OR Recipes.Recipe LIKE '*onion*') AND "
                   "(Recipes.RecipeName LIKE '*soup*')) ORDER BY ChapterID, RecipeName");
    }
    void queryTexts()
    {
        QFETCH(SearchCriteria, criteria);
        QFETCH(QString, query);
        QCOMPARE(SearchQueryBuilder::build(criteria), query);
        // Every text built is one the store reads.
        db_->translate(query);
    }

    void datesSurviveTheQueryTextInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US, M/d/yy widened")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "3/5/2024";
        QTest::newRow("de_DE, dd.MM.yy widened")
            << QLocale(QLocale::German, QLocale::Germany) << "05.03.2024";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "05/03/2024";
        QTest::newRow("C") << QLocale::c() << "5 Mar 2024";
    }
    void datesSurviveTheQueryTextInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        // Must come before shortText and parseDate, which are given no locale of their own.
        QLocale::setDefault(locale);
        QCOMPARE(DateInput::shortText(QDate(2024, 3, 5)), shown);
        // The first date catches swapped day and month: 05/03/2024 read month first would be 3
        // May. The other two catch a wrong century.
        for (const QDate& date : {QDate(2024, 3, 5), QDate(1999, 12, 31), QDate(2031, 1, 1)})
            QCOMPARE(QueryTranslator::parseDate(DateInput::shortText(date)), date);

        // One day in 2024 finds that day's recipe, with the bounds in either order.
        SearchCriteria oneDay;
        oneDay.betweenDates = true;
        // Equal bounds must still find the day itself, so both ends of the range count as inside.
        oneDay.startDate = oneDay.endDate = QDate(2024, 3, 5);
        QCOMPARE(found(oneDay), QStringList{"Onion soup"});
        SearchCriteria range;
        range.betweenDates = true;
        range.startDate = QDate(2024, 3, 4);
        range.endDate = QDate(2024, 3, 5);
        const QStringList both{"100% chocolate cake", "Onion soup"};
        QCOMPARE(found(range), both);
        std::swap(range.startDate, range.endDate);
        QCOMPARE(found(range), both);
        // A year past 2029 is not read back as 1930-something.
        range.startDate = range.endDate = QDate(2031, 1, 1);
        QCOMPARE(found(range), QStringList{"Apple_pie"});
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("four-digit year") << "12/31/1999" << QDate(1999, 12, 31);
        // Month first, as init sets the US locale: 1/2/24 is 2 January 2024.
        QTest::newRow("two-digit year") << "1/2/24" << QDate(2024, 1, 2);
        QTest::newRow("surrounding spaces") << " 1/2/2024 " << QDate(2024, 1, 2);
        // An empty, wordy or impossible date comes back as a null QDate, not as a nearby day.
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("no date") << "tomorrow" << QDate();
        QTest::newRow("no such day") << "2/30/2024" << QDate();
    }
    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(SearchQueryBuilder::parseDateText(text), date);
    }

    void keywordsFindExactlyTheirText_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("quote") << 2 << "Grandma's" << QStringList{"Onion soup"};
        QTest::newRow("percent sign is plain") << 1 << "100%" << QStringList{"100% chocolate cake"};
        QTest::newRow("underscore is plain") << 1 << "e_p" << QStringList{"Apple_pie"};
        // Becomes '*on*soup*', so "on" must come somewhere before "soup"; Pea soup has no "on".
        QTest::newRow("star is any run") << 1 << "on*soup" << QStringList{"Onion soup"};
        QTest::newRow("question mark is one character")
            << 1 << "e?p" << QStringList{"Apple pie", "Apple_pie"};
        // The pattern '*garlic?*' needs one more character after garlic. "onions, garlic" ends
        // there and is left out, while "apples, garlic?" supplies it.
        QTest::newRow("question mark typed finds itself too")
            << 0 << "garlic?" << QStringList{"Apple pie"};
        QTest::newRow("case ignored") << 1 << "ONION" << QStringList{"Onion soup"};
        // If the quote ended the literal, the OR part would match every recipe. Doubled, it stays
        // text, and the words cut at spaces are all required, so nothing is found.
        QTest::newRow("quote breaking out of the text")
            << 1 << "x' OR RecipeName LIKE '*" << QStringList{};
        QTest::newRow("parenthesis breaking out")
            << 0 << "x*') OR (Recipes.Recipe LIKE '" << QStringList{};
        // Stands for two quotes in a row in the text. "Grandma's book" has only one, so it must
        // not match.
        QTest::newRow("doubled quotes") << 2 << "''" << QStringList{};
    }
    void keywordsFindExactlyTheirText()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QCOMPARE(found(keywords(field, text)), names);
    }

    void allAndAnyInEachField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("any");
        QTest::newRow("body") << 0 << "garlic onions" << QStringList{"Onion soup"}
                              << QStringList{"Apple pie", "Onion soup"};
        // The words are typed in the reverse of their order in the title, since "all" asks for
        // each word, not for a phrase.
        QTest::newRow("title") << 1 << "soup pea" << QStringList{"Pea soup"}
                               << QStringList{"Onion soup", "Pea soup"};
        QTest::newRow("source") << 2 << "grandma's book" << QStringList{"Onion soup"}
                                << QStringList{"Onion soup", "Pea soup"};
    }
    void allAndAnyInEachField()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, all);
        QFETCH(QStringList, any);
        QCOMPARE(found(keywords(field, text, true)), all);
        QCOMPARE(found(keywords(field, text, false)), any);
    }
};

QTEST_GUILESS_MAIN(TestSearchQuery)
#include "tst_searchquery.moc"
