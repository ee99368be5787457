// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the schema.org recipe data of saved web pages, from small pages
// that show one way of writing it each.
#include "ImportTestSinks.h"
#include "TestEnvironment.h"
#include "import/WebPageReader.h"

#include <QFile>
#include <QTest>

namespace {

// The line break expected in recipe texts; hostilePages() splits by it to count lines.
const QString CRLF = QStringLiteral("\r\n");

// Both parts go in with one arg() call, which replaces %1 and %2 in a single pass. A "%2" inside
// the head would therefore stay as it is.
QString page(const QString& head, const QString& body = QString())
{
    return QStringLiteral("<!DOCTYPE html><html><head><title>Page title</title>%1</head>"
                          "<body>%2</body></html>")
        .arg(head, body);
}

// The JSON goes in as it stands, without escaping or checking, so that tests can also pass on
// broken data.
QString jsonLd(const QString& json)
{
    return QStringLiteral("<script type=\"application/ld+json\">%1</script>").arg(json);
}

// Left without its closing brace on purpose: a test adds u'}' for the plain recipe, or first
// appends more fields or an enclosing list or object. Used alone it is not valid JSON.
const QString Simple = QStringLiteral(
    "{\"@context\":\"https://schema.org\",\"@type\":\"Recipe\",\"name\":\"Pea Soup\","
    "\"recipeIngredient\":[\"1 lb peas\",\"2 cups water\"],\"recipeInstructions\":\"Boil.\"");

} // namespace

// Feeds small saved pages to WebPageReader and compares the recipes, the result and the messages
// that come out. A test builds the HTML with page() and jsonLd(), write() puts it into a file of
// the TestEnvironment, and import() runs the reader over it, collecting everything in a Run.
// only() joins these steps for tests that need just one recipe. Answers to the prompts are queued
// in the environment before the run, in the order in which the messages will appear.
class TestWebPageReader : public QObject {
    Q_OBJECT

private:
    // What one run leaves behind. The reader works on the sink and the progress by reference, so
    // the Run is created by the caller and outlives the reader.
    struct Run {
        CollectingSink sink;
        RecordingProgress progress;
        ImportResult result;
    };

    // Returns the full path for use as a page source. Stops the program with qFatal() because
    // QVERIFY contains a plain return and cannot stand in a function that returns a value. The
    // file is closed when the function returns, so the bytes are on disk before a reader opens it.
    static QString write(TestEnvironment& env, const QString& name, const QByteArray& bytes)
    {
        QFile file(env.path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // The reader exists for this one call; recipes and result stay in run for the checks
    // afterwards.
    static void import(TestEnvironment& env, Run& run, const QList<WebPageSource>& pages)
    {
        WebPageReader reader(*env.context, run.sink, run.progress);
        run.result = reader.run(pages);
    }

    // The one recipe of a page, its message answered.
    static ImportedRecipe only(const QByteArray& bytes, const QByteArray& charset = {},
                               const QString& address = {})
    {
        TestEnvironment env;
        // Queued before the run, since the message comes up inside reader.run() and needs its
        // answer there.
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run,
               {{ write(env, QStringLiteral("page.html"), bytes),
                  address,
                  charset,
                  {} }});
        // A wrong count gives a warning instead of a failure, as QCOMPARE cannot be used in a
        // function with a return value. The messages are printed too, to show why the reader found
        // nothing.
        if (run.sink.recipes.size() != 1)
            qWarning() << "recipes:" << run.sink.recipes.size() << env.prompts.messages();
        // value(0) gives an empty recipe for an empty list, where first() would not be allowed.
        // The caller's comparison then fails in the ordinary way.
        return run.sink.recipes.value(0);
    }

private Q_SLOTS:
    void findsTheRecipe_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        // The layout expected of every recipe text: one ingredient a line, a blank line, then
        // numbered steps. Many rows share this text because they wrap the same recipe in different
        // ways.
        const QString body = QStringLiteral("1 lb peas\r\n2 cups water\r\n\r\n1. Boil.");
        QTest::newRow("one object") << page(jsonLd(Simple + u'}')) << "Pea Soup" << body;
        // The WebSite entry comes first and has a name too; "S" must not become the name of the
        // recipe.
        QTest::newRow("a list") << page(jsonLd(
                                       QStringLiteral("[{\"@type\":\"WebSite\",\"name\":\"S\"},") +
                                       Simple + QStringLiteral("}]")))
                                << "Pea Soup" << body;
        QTest::newRow("@graph") << page(jsonLd(
                                       QStringLiteral("{\"@graph\":[{\"@type\":\"WebPage\"},") +
                                       Simple + QStringLiteral("}]}")))
                                << "Pea Soup" << body;
        QTest::newRow("mainEntity")
            << page(jsonLd(QStringLiteral("{\"@type\":\"WebPage\",\"mainEntity\":") + Simple +
                           QStringLiteral("}}")))
            << "Pea Soup" << body;
        // The recipe lies two levels down, below an Article and its WebPage, so looking at the
        // direct members of the outer object is not enough.
        QTest::newRow("mainEntityOfPage")
            << page(jsonLd(QStringLiteral(
                               "{\"@type\":\"Article\",\"mainEntityOfPage\":{\"@type\":\"WebPage\","
                               "\"mainEntity\":") +
                           Simple + QStringLiteral("}}}")))
            << "Pea Soup" << body;
        // Works on a copy, as replace() changes the string in place. The quotes in the search text
        // limit it to the value of @type; keys such as "recipeIngredient" do not match.
        QTest::newRow("@type list and prefix")
            << page(jsonLd(QString(Simple).replace(
                               QStringLiteral("\"Recipe\""),
                               QStringLiteral("[\"NewsArticle\",\"http://schema.org/Recipe\"]")) +
                           u'}'))
            << "Pea Soup" << body;
        QTest::newRow("https prefix")
            << page(
                   jsonLd(QString(Simple).replace(QStringLiteral("\"Recipe\""),
                                                  QStringLiteral("\"https://schema.org/Recipe\"")) +
                          u'}'))
            << "Pea Soup" << body;
        // The first block names a Recipe but cannot be parsed. It must neither yield a recipe nor
        // keep the reader from the next block.
        QTest::newRow("broken block before")
            << page(jsonLd(QStringLiteral("{\"@type\": \"Recipe\", oops")) + jsonLd(Simple + u'}'))
            << "Pea Soup" << body;
        // Three departures from strict JSON at once: an HTML comment around the data, a line break
        // inside a string, and commas before a closing bracket and brace. The line break in the
        // name counts as a space, giving "Pea Soup".
        QTest::newRow("raw line break and trailing comma")
            << page(jsonLd(QStringLiteral("<!--\n{\"@type\":\"Recipe\",\"name\":\"Pea\nSoup\","
                                          "\"recipeIngredient\":[\"1 lb peas\",\"2 cups water\",],"
                                          "\"recipeInstructions\":\"Boil.\",}\n-->")))
            << "Pea Soup" << body;
        // Markup inside JSON strings is reduced to text: tags go, runs of spaces become one, and
        // named and numeric entities are decoded. Each paragraph of the instructions becomes a
        // step of its own, so one string gives steps 1 and 2.
        QTest::newRow("entities and tags")
            << page(jsonLd(QStringLiteral(
                   "{\"@type\":\"Recipe\",\"name\":\"Mac &amp; Cheese\",\"recipeIngredient\":"
                   "[\"<b>1 lb</b>   macaroni\",\"salt &#38; pepper\"],\"recipeInstructions\":"
                   "\"<p>Cook the macaroni.</p><p>Add&nbsp;cheese.</p>\"}")))
            << "Mac & Cheese"
            << "1 lb macaroni\r\nsalt & pepper\r\n\r\n1. Cook the macaroni.\r\n\r\n2. Add cheese.";
        // Section names stand on a line without a number, while the count runs on across sections:
        // 1 and 2 under Crust, 3 under Filling. The number already in "1. Mix." is dropped,
        // otherwise it would read "1. 1. Mix.". A step with both name and text becomes "Fill: Pour
        // in the fruit.".
        QTest::newRow("HowToSection and HowToStep")
            << page(jsonLd(QStringLiteral(
                   "{\"@type\":\"Recipe\",\"name\":\"Pie\",\"recipeIngredient\":[\"flour\"],"
                   "\"recipeInstructions\":[{\"@type\":\"HowToSection\",\"name\":\"Crust\","
                   "\"itemListElement\":[{\"@type\":\"HowToStep\",\"text\":\"1. Mix.\"},"
                   "{\"@type\":\"HowToStep\",\"text\":\"Roll.\"}]},{\"@type\":\"HowToSection\","
                   "\"name\":\"Filling\",\"itemListElement\":[{\"@type\":\"HowToStep\","
                   "\"name\":\"Fill\",\"text\":\"Pour in the fruit.\"}]}]}")))
            << "Pie"
            << "flour\r\n\r\nCrust\r\n1. Mix.\r\n\r\n2. Roll.\r\n\r\nFilling\r\n"
               "3. Fill: Pour in the fruit.";
        // The same kind of recipe without any JSON. Text inside nested tags belongs to the
        // property, so "1 lb <b>peas</b>" stays whole, and the list items inside
        // recipeInstructions become separate steps.
        QTest::newRow("microdata")
            << page(
                   QString(),
                   QStringLiteral(
                       "<div itemscope itemtype=\"http://schema.org/Recipe\"><h1 itemprop=\"name\">"
                       "Pea Soup</h1><ul><li itemprop=\"recipeIngredient\">1 lb <b>peas</b></li>"
                       "<li itemprop=\"recipeIngredient\">2 cups water</li></ul>"
                       "<div itemprop=\"recipeInstructions\"><ol><li>Boil.</li><li>Serve.</li></ol>"
                       "</div><meta itemprop=\"recipeYield\" content=\"4\"></div>"))
            << "Pea Soup"
            << "1 lb peas\r\n2 cups water\r\n\r\n1. Boil.\r\n\r\n2. Serve.";
        // Only a pair that doubles the same text is reduced. "(cut (any cut))" also ends in two
        // parentheses, but they close different openings, so shortening every "))" would damage
        // it.
        QTest::newRow("doubled parentheses")
            << page(jsonLd(QStringLiteral(
                   "{\"@type\":\"Recipe\",\"name\":\"X\",\"recipeIngredient\":[\"1 chili "
                   "((optional))\",\"beef (cut (any cut))\"],\"recipeInstructions\":[\"Cook.\"]}")))
            << "X"
            << "1 chili (optional)\r\nbeef (cut (any cut))\r\n\r\n1. Cook.";
        // Data without ingredients or steps: the page's lists marked as such.
        const QString bare = jsonLd(QStringLiteral("{\"@type\":\"Recipe\",\"name\":\"Figs\"}"));
        // The class need only contain the word, as in "field-ingredients" and "recipe-directions".
        // The menu list, the heading and the second ingredients list with "other" must all stay
        // out of the text.
        QTest::newRow("visible lists")
            << page(bare,
                    QStringLiteral("<ul class=\"menu\"><li>Home</li></ul><div class=\"field-"
                                   "ingredients\"><h2>Ingredients</h2><ul><li>2 cups <span>figs"
                                   "</span></li><li>1 egg</li></ul></div><div class=\"recipe-"
                                   "directions\"><ol><li>Mix.</li><li>Bake.</li></ol></div>"
                                   "<ul class=\"ingredients\"><li>other</li></ul>"))
            << "Figs"
            << "2 cups figs\r\n1 egg\r\n\r\n1. Mix.\r\n\r\n2. Bake.";
        // Here the class sits on each item and not on a list around them, so both items have to be
        // collected. The steps are paragraphs, not list items.
        QTest::newRow("hRecipe steps as paragraphs")
            << page(bare,
                    QStringLiteral("<ul><li class=\"ingredient\">salt</li><li class=\"ingredient\">"
                                   "pepper</li></ul>"
                                   "<div class=\"instructions\"><p>Stir.</p><p>Serve."
                                   "</p></div>"))
            << "Figs"
            << "salt\r\npepper\r\n\r\n1. Stir.\r\n\r\n2. Serve.";
    }
    void findsTheRecipe()
    {
        QFETCH(QString, html);
        QFETCH(QString, name);
        QFETCH(QString, body);
        const ImportedRecipe recipe = only(html.toUtf8());
        QCOMPARE(recipe.RecipeName, name);
        // Compares the whole text, so order, numbering and blank lines count as much as the words.
        QCOMPARE(recipe.Recipe, body);
    }

    void fillsTheOtherFields()
    {
        // Several fields offer more than one candidate, among them the yield, the category, the
        // site's name and the address, so that the checks below show which one is taken.
        const QString json = QStringLiteral(
            "{\"@type\":\"Recipe\",\"name\":\"Stew\",\"author\":[{\"@type\":\"Person\",\"name\":"
            "\"Jane Doe\"}],"
            "\"publisher\":{\"@type\":\"Organization\",\"name\":\"Other\"},\"recipeYield\":[\"4\","
            "\"4 servings\"],"
            "\"description\":\"A <i>warm</i> "
            "stew.\",\"prepTime\":\"PT15M\",\"cookTime\":\"PT1H10M\","
            "\"totalTime\":\"P0DT1H25M\",\"recipeCuisine\":\"French\",\"keywords\":\"easy, "
            "winter\","
            "\"recipeCategory\":[\"Main Dish\",\"Dinner\"],\"recipeIngredient\":[\"meat\"],"
            "\"recipeInstructions\":\"Stew it.\",\"url\":\"https://example.com/other\"}");
        const ImportedRecipe recipe = only(
            page(jsonLd(json) +
                 QStringLiteral("<link rel=\"canonical\" href=\"https://example.com/stew\">"
                                "<meta property=\"og:site_name\" content=\"Example Kitchen\">"))
                .toUtf8());
        // Of "4" and "4 servings" the fuller entry is taken, although it comes second.
        QCOMPARE(recipe.Servings, QStringLiteral("4 servings"));
        // The author's name comes first, then the site. The page's og:site_name is preferred to
        // the publisher "Other" in the data.
        QCOMPARE(recipe.Source, QStringLiteral("Jane Doe, Example Kitchen"));
        // A recipe has one chapter, so the first category is used and "Dinner" does not appear in
        // it.
        QCOMPARE(recipe.Chapter, QStringLiteral("Main Dish"));
        // The parts follow in a fixed order with blank lines between the groups: description,
        // times with cuisine and keywords, address. PT1H10M is written as "1 h 10 min", and in
        // P0DT1H25M the zero days are left out. The canonical link is preferred to the "url" of
        // the data.
        QCOMPARE(recipe.Notes, QStringLiteral("A warm stew.\r\n\r\n"
                                              "Prep 15 min, cook 1 h 10 min, total 1 h 25 min\r\n"
                                              "Cuisine: French\r\nKeywords: easy, winter\r\n\r\n"
                                              "https://example.com/stew"));
        // The data gives no date, so the day of the import is expected.
        QCOMPARE(recipe.DateModified, QDate::currentDate());
    }

    void defaultsAndAddresses()
    {
        // No category: "Import"; no site name: the WebSite of the data; the
        // address a fetch came from when the page names none.
        const ImportedRecipe recipe =
            only(page(jsonLd(QStringLiteral("[{\"@type\":\"WebSite\",\"name\":\"Soup Site\"},") +
                             Simple + QStringLiteral(",\"author\":\"https://example.com/me\"}]")))
                     .toUtf8(),
                 {}, QStringLiteral("https://example.com/fetched"));
        QCOMPARE(recipe.Chapter, QStringLiteral("Import"));
        // The author is given as a web address instead of a name and is left out, so the site
        // stands alone without a comma before it.
        QCOMPARE(recipe.Source, QStringLiteral("Soup Site"));
        QCOMPARE(recipe.Notes, QStringLiteral("https://example.com/fetched"));
    }

    void shortensAtAWordBoundary()
    {
        TestEnvironment env;
        // Thirty times five characters make 150, less the trailing space.
        const QString longName = QStringLiteral("word ").repeated(30).trimmed(); // 149
        const QString json = QStringLiteral("{\"@type\":\"Recipe\",\"name\":\"%1\","
                                            "\"recipeYield\":\"%2\",\"recipeIngredient\":[\"x\"]}")
                                 .arg(longName, QStringLiteral("servings ").repeated(8));
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run,
               {{ write(env, QStringLiteral("a.html"), page(jsonLd(json)).toUtf8()),
                  {},
                  {},
                  {} }});
        QCOMPARE(run.sink.recipes.size(), 1);
        const ImportedRecipe& recipe = run.sink.recipes.first();
        QVERIFY(recipe.RecipeName.size() <= 100);
        // Nineteen times "word " is 95 characters, the last "word" makes 99 and the ellipsis 100,
        // which is exactly the limit. The ellipsis therefore counts as part of the length.
        QCOMPARE(recipe.RecipeName, QStringLiteral("word ").repeated(19) + QStringLiteral("word…"));
        // Five whole words and the ellipsis take 5 × 9 − 1 + 1 = 45 characters; a sixth word would
        // make 54 and pass the limit of 50.
        QVERIFY(recipe.Servings.size() <= 50);
        QVERIFY(recipe.Servings.endsWith(QStringLiteral("servings…")));
        // Both the name and the servings were cut, yet the message says 1: it counts recipes, not
        // fields.
        QCOMPARE(env.prompts.messages().constLast(),
                 QStringLiteral("Import completed successfully. 1 recipe had a field too long "
                                "for the cookbook; it was shortened."));
    }

    void pageWithoutRecipe()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        const QString path = write(env, QStringLiteral("news.html"),
                                   page(jsonLd(QStringLiteral("{\"@type\":\"NewsArticle\"}")),
                                        QStringLiteral("<p>No recipe here</p>"))
                                       .toUtf8());
        import(env, run, {{ path, {}, {}, {} }});
        QVERIFY(run.sink.recipes.isEmpty());
        // A single page without a recipe ends as WrongFormat. In severalPagesOneSummary() such a
        // page among good ones leaves the outcome Completed.
        QCOMPARE(run.result.outcome, ImportResult::WrongFormat);
        QCOMPARE(env.prompts.messages(),
                 QStringList{path + QStringLiteral(" holds no recipe in a form this program "
                                                   "reads (schema.org Recipe data).")});
    }

    void severalPagesOneSummary()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        // Two recipes in one list. The second is a copy of Simple renamed to "Bean Soup";
        // replace() heeds case, so "peas" in the ingredients stays.
        const QByteArray two =
            page(jsonLd(u'[' + Simple + QStringLiteral("},") +
                        QString(Simple).replace(QStringLiteral("Pea"), QStringLiteral("Bean")) +
                        QStringLiteral("}]")))
                .toUtf8();
        const QString none = write(env, QStringLiteral("none.html"), page(QString()).toUtf8());
        import(env, run,
               {{write(env, QStringLiteral("one.html"), page(jsonLd(Simple + u'}')).toUtf8()),
                 {},
                 {},
                 {}},
                {none, {}, {}, {}},
                { write(env, QStringLiteral("two.html"), two),
                  {},
                  {},
                  {} }});
        // One recipe from the first page, none from the second and two from the third.
        QCOMPARE(run.sink.recipes.size(), 3);
        QCOMPARE(run.result.outcome, ImportResult::Completed);
        // Completed and failed are set together: the import ran to its end, but one page gave
        // nothing. Code that looks at the outcome alone would miss that.
        QVERIFY(run.result.failed);
        // The list is compared as a whole, so there must be one message for all pages and no
        // separate one for the page without a recipe. That page still counts among the 3 pages.
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("3 recipes from 3 pages. 1 page without a recipe: ") +
                             none + u'.'});
    }

    // One recipe reads as one in the summary.
    void oneRecipeFromSeveralPages()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        const QString none = write(env, QStringLiteral("none.html"), page(QString()).toUtf8());
        import(env, run,
               {{write(env, QStringLiteral("one.html"), page(jsonLd(Simple + u'}')).toUtf8()),
                 {},
                 {},
                 {}},
                { none,
                  {},
                  {},
                  {} }});
        QCOMPARE(run.sink.recipes.size(), 1);
        // Each number picks its own word form: "1 recipe" stands beside "2 pages" in the same
        // sentence.
        QCOMPARE(env.prompts.messages(),
                 QStringList{QStringLiteral("1 recipe from 2 pages. 1 page without a recipe: ") +
                             none + u'.'});
    }

    void charsets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("httpCharset");
        // The accented letters are single bytes with the same codes in windows-1252, ISO-8859-1
        // and ISO-8859-15, so one expected name serves all rows. The last e is written \x65
        // because a hex escape takes in every hex digit that follows; a plain e would become part
        // of \xE9.
        const QByteArray recipe = "{\"@type\":\"Recipe\",\"name\":\"Cr\xE8me br\xFBl\xE9\x65\","
                                  "\"recipeIngredient\":[\"sugar\"]}";
        const auto withMeta = [&](const QByteArray& meta) {
            return "<html><head>" + meta + "<script type=\"application/ld+json\">" + recipe +
                   "</script></head></html>";
        };
        QTest::newRow("meta charset")
            << withMeta("<meta charset=\"windows-1252\">") << QByteArray();
        QTest::newRow("http-equiv") << withMeta("<meta http-equiv=\"Content-Type\" "
                                                "content=\"text/html; charset=iso-8859-1\">")
                                    << QByteArray();
        // Nothing names a charset, and 0xE8 followed by "m" is not valid UTF-8, so the reader has
        // to fall back to a single-byte charset.
        QTest::newRow("no charset") << withMeta(QByteArray()) << QByteArray();
        // The bytes contradict the tag: read as UTF-8 they would lose the accented letters, so the
        // claim has to give way.
        QTest::newRow("meta says UTF-8 wrongly")
            << withMeta("<meta charset=\"utf-8\">") << QByteArray();
        QTest::newRow("HTTP header")
            << withMeta("<meta charset=\"utf-8\">") << QByteArray("ISO-8859-15");
        // Decoded to text first, so that the rows below can encode the same page in other ways
        // while its tag goes on saying iso-8859-1.
        const QString utf = QString::fromLatin1(withMeta("<meta charset=\"iso-8859-1\">"));
        // The reverse case: the bytes are valid UTF-8, and believing the tag would turn each
        // accented letter into two wrong characters.
        QTest::newRow("UTF-8 page saying Latin-1") << utf.toUtf8() << QByteArray();
        // The byte order mark has to win over both the HTTP charset and the tag, which agree with
        // each other here and are wrong.
        QTest::newRow("UTF-8 BOM") << "\xEF\xBB\xBF" + utf.toUtf8() << QByteArray("iso-8859-1");
        // FF FE marks little-endian order, so the loop writes the low byte of each character
        // before the high one.
        QByteArray utf16("\xFF\xFE");
        for (QChar c : utf)
            utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
        QTest::newRow("UTF-16 BOM") << utf16 << QByteArray();
    }
    void charsets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, httpCharset);
        QCOMPARE(only(bytes, httpCharset).RecipeName, QStringLiteral("Crème brûlée"));
    }

    void hostilePages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Expected number of recipes. The next column is the least number of lines in the first
        // recipe's text, where -1 means that it is not checked.
        QTest::addColumn<int>("recipes");
        QTest::addColumn<int>("ingredients");
        // Appended to some of the broken input below; finding it shows that the reader carried on
        // after the bad part.
        const QByteArray simple = page(jsonLd(Simple + u'}')).toUtf8();
        // A parser that calls itself once for each level, without a limit, could run out of stack
        // here. The next two rows put the same strain on objects and on HTML elements.
        QTest::newRow("JSON nested 100,000 deep")
            << QByteArray("<script type=\"application/ld+json\">" + QByteArray(100000, '[') +
                          QByteArray(100000, ']') + "</script>" + simple)
            << 1 << 2;
        QTest::newRow("objects nested 100,000 deep")
            << QByteArray("<script type=\"application/ld+json\">" +
                          QByteArray("{\"a\":").repeated(100000) + "1" + QByteArray(100000, '}') +
                          "</script>" + simple)
            << 1 << 2;
        // The elements are nested and, but for one, not closed. How their text is divided into
        // ingredients is left open, hence -1.
        QTest::newRow("microdata nested 100,000 deep")
            << QByteArray("<div itemscope itemtype=\"https://schema.org/Recipe\">"
                          "<span itemprop=\"name\">Deep</span>" +
                          QByteArray("<div itemprop=\"recipeIngredient\">a").repeated(100000) +
                          "</div>")
            << 1 << -1;
        // The lengths are given because a QByteArray made from a plain literal would end at the
        // first NUL.
        QTest::newRow("NUL bytes") << QByteArray(simple)
                                          .replace("Pea", QByteArray("P\0ea", 4))
                                          .replace("<head>", QByteArray("\0\0", 2))
                                   << 1 << 2;
        // C3 opens a two-byte sequence, but 28 cannot continue it, and FF does not occur in UTF-8
        // at all.
        QTest::newRow("invalid UTF-8")
            << QByteArray(simple).replace("peas", "pe\xC3\x28\xFF") << 1 << 2;
        QByteArray many = "<script type=\"application/ld+json\">{\"@type\":\"Recipe\","
                          "\"name\":\"Many\",\"recipeIngredient\":[";
        // The comma is put before each entry but the first, which keeps the JSON valid. Each entry
        // is different, from "0 g salt" to "99999 g salt".
        for (int i = 0; i < 100000; ++i)
            many += (i ? ",\"" : "\"") + QByteArray::number(i) + " g salt\"";
        QTest::newRow("100,000 ingredients") << many + "]}</script>" << 1 << 100000;
        // One MiB of spaces follows, with neither the end of the object nor the closing tag, so no
        // recipe may come of it.
        QTest::newRow("script never ends")
            << "<script type=\"application/ld+json\">{\"@type\"" + QByteArray(1 << 20, ' ') << 0
            << 0;
        // A million bytes without a single ">", so the reader meets the end of the file inside a
        // tag.
        QTest::newRow("tags never end") << QByteArray("<div ").repeated(200000) << 0 << 0;
    }
    void hostilePages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, recipes);
        QFETCH(int, ingredients);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, {{ write(env, QStringLiteral("hostile.html"), bytes), {}, {}, {} }});
        QCOMPARE(run.sink.recipes.size(), recipes);
        // The text also holds the blank line and the steps, so the count is a lower bound: the
        // plain recipe has 4 lines where 2 are asked for.
        if (recipes > 0 && ingredients >= 0)
            QCOMPARE(run.sink.recipes.first().Recipe.split(CRLF).size() >= ingredients, true);
        // The queued Ok must have been used, which shows that the run ended with a message, with
        // or without a recipe.
        QCOMPARE(env.prompts.pendingAnswers(), 0);
    }

    void largePageStreams()
    {
        // A page of 100 MB (a saved page with its pictures inline) is read
        // block by block: its recipe is found.
        TestEnvironment env;
        QFile file(env.path(QStringLiteral("large.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>");
        // One picture of a little over 1 MiB is kept in memory and written 100 times, so the test
        // itself does not need the whole page at once.
        const QByteArray picture =
            "<img src=\"data:image/png;base64," + QByteArray(1 << 20, 'A') + "\">";
        for (int i = 0; i < 100; ++i)
            file.write(picture);
        // The recipe comes last, so the reader has to get through all the pictures to reach it.
        file.write(jsonLd(Simple + u'}').toUtf8());
        // Closed before the import, because the reader opens the file by its name and must find
        // the buffered bytes there too.
        file.close();
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, {{ file.fileName(), {}, {}, {} }});
        QCOMPARE(run.sink.recipes.size(), 1);
    }

    void missingFileIsReported()
    {
        TestEnvironment env;
        // Two messages are expected, and the answers are used in this order: Yes for the report,
        // then Ok for the closing message. Swapping them would give the report the wrong answer.
        env.prompts.answerMessage(Prompts::Yes); // the report: go on
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, {{ env.path(QStringLiteral("gone.html")), {}, {}, {} }});
        QVERIFY(run.result.failed);
        QVERIFY(isReport(env.prompts.messages().first()));
        QCOMPARE(reportedNumber(env.prompts.messages().first()), QStringLiteral("53"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestWebPageReader)
#include "tst_webpagereader.moc"
