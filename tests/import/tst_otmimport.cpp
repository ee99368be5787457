// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookbookFixture.h"
#include "ImportTestSinks.h"
#include "OtmFixture.h"
#include "TestEnvironment.h"
#include "import/ImportReaders.h"
#include "import/OtmReader.h"
#include "import/StoreImportSink.h"

#include <QDir>
#include <QTest>

using namespace CookbookFixture;

// Cookworks / On the Menu import (ImportOTM) from sources built in SQLite,
// stored in a real cookbook and read back from disk.
class TestOtmImport : public QObject {
    Q_OBJECT

private:
    // Compared whole with the closing message, and used as the beginning of the longer one that
    // counts recipes without a usable cookbook title.
    static const QString Done;

    // Imports source into the open cookbook of env; progress is recorded.
    static ImportResult import(TestEnvironment& env, const QString& source,
                               RecordingProgress* progress = nullptr)
    {
        // Takes the steps when a test passes no progress of its own, so the reader always has a
        // sink to report to.
        RecordingProgress own;
        // Writes to the database that is open in env, so createAndOpen has to come before any call
        // of import().
        StoreImportSink sink(env.context->database.get());
        const ImportResult result =
            ImportReaders::run(ImportReaders::CookworksFile, *env.context, sink,
                               progress ? *progress : own, {}, source);
        // Called whatever the outcome, also after Stopped and WrongFormat, and before the tests
        // read the cookbook back from disk.
        sink.finish();
        return result;
    }

    // The result refers into stored, so the caller has to keep that object in a variable for as
    // long as it uses the recipe. Names must match exactly, spaces and case included, and the
    // first match counts.
    static const StoredRecipe& recipeNamed(const Stored& stored, const QString& name)
    {
        for (const StoredRecipe& recipe : stored.recipes)
            if (recipe.RecipeName.toString() == name)
                return recipe;
        // Ends the whole test program, not just the running test. It also spares a return value,
        // since qFatal does not come back.
        qFatal("no such recipe");
    }

private Q_SLOTS:
    void ingredientLines_data()
    {
        // Each row describes one quantity row of recipe 1 and the line it must give. Item 1 is the
        // ingredient flour or the recipe Apple pie, item 2 the recipe Pie crust, depending on
        // type. A default QVariant stands for Null.
        QTest::addColumn<QVariant>("unit");
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<QVariant>("item");
        QTest::addColumn<QVariant>("least");
        QTest::addColumn<QVariant>("most");
        QTest::addColumn<QVariant>("preparation");
        QTest::addColumn<QString>("line");
        const QVariant none;
        // The plain form: quantity, unit, name and preparation with one space between them, then
        // CR LF. Equal bounds give a single number.
        QTest::newRow("2 cup flour sifted")
            << QVariant("C") << QVariant("I") << QVariant(1) << QVariant(2) << QVariant(2)
            << QVariant("sifted") << "2 cup flour sifted\r\n";
        // Different bounds are joined by "to". A missing unit takes its space with it, so no
        // doubled space is left before the name.
        QTest::newRow("range without unit")
            << none << QVariant("I") << QVariant(1) << QVariant(2) << QVariant(3)
            << QVariant("sifted") << "2 to 3 flour sifted\r\n";
        // A quantity of zero is not written, nor is the space after it; the line begins with the
        // unit.
        QTest::newRow("zero quantity")
            << QVariant("C") << QVariant("I") << QVariant(1) << QVariant(0) << QVariant(0)
            << QVariant("sifted") << "cup flour sifted\r\n";
        QTest::newRow("fraction") << QVariant("C") << QVariant("I") << QVariant(1) << QVariant(0.5)
                                  << QVariant(0.5) << QVariant("") << "0.5 cup flour \r\n";
        // The unset bound gives empty text but still differs from 2, so the form for a range is
        // used and the line begins with " to 2".
        QTest::newRow("one bound unset")
            << QVariant("C") << QVariant("I") << QVariant(1) << none << QVariant(2)
            << QVariant("sifted") << " to 2 cup flour sifted\r\n";
        // The unit B exists, but its text is three spaces. It counts as no unit, so the line is
        // the same as for the unknown code in the next row.
        QTest::newRow("blank unit text")
            << QVariant("B") << QVariant("I") << QVariant(1) << QVariant(2) << QVariant(2)
            << QVariant("sifted") << "2 flour sifted\r\n";
        QTest::newRow("unknown unit code")
            << QVariant("X") << QVariant("I") << QVariant(1) << QVariant(2) << QVariant(2)
            << QVariant("sifted") << "2 flour sifted\r\n";
        // The space after the name is written even when no preparation follows. The next row
        // expects the same line for Null, so the two cases must not drift apart.
        QTest::newRow("empty preparation keeps its space")
            << QVariant("C") << QVariant("I") << QVariant(1) << QVariant(2) << QVariant(2)
            << QVariant("") << "2 cup flour \r\n";
        QTest::newRow("unset preparation")
            << QVariant("C") << QVariant("I") << QVariant(1) << QVariant(2) << QVariant(2) << none
            << "2 cup flour \r\n";
        // Without a name the quantity and the unit are dropped too, though both are set; only the
        // space and the preparation remain.
        QTest::newRow("no such ingredient")
            << QVariant("C") << QVariant("I") << QVariant(99) << QVariant(2) << QVariant(2)
            << QVariant("sifted") << " sifted\r\n";
        // For this type the item is a recipe number and its title is the name. Item 2 exists as a
        // recipe but not as an ingredient, so a search in the wrong table would find nothing.
        QTest::newRow("a recipe used as an ingredient")
            << QVariant("C") << QVariant("R") << QVariant(2) << QVariant(1) << QVariant(1)
            << QVariant("baked") << "1 cup Pie crust baked\r\n";
        QTest::newRow("no type means a recipe")
            << none << none << QVariant(2) << QVariant(1) << QVariant(1) << QVariant("")
            << "1 Pie crust \r\n";
        QTest::newRow("lower-case i is no ingredient")
            << none << QVariant("i") << QVariant(1) << QVariant(1) << QVariant(1) << QVariant("")
            << "1 Apple pie \r\n";
    }
    void ingredientLines()
    {
        QFETCH(QVariant, unit);
        QFETCH(QVariant, type);
        QFETCH(QVariant, item);
        QFETCH(QVariant, least);
        QFETCH(QVariant, most);
        QFETCH(QVariant, preparation);
        QFETCH(QString, line);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        // The MISC rows share the code C on purpose: a search that ignores the type would find
        // "category", and one that takes the last match would find "mug".
        OtmSource(source)
            .cookbook(1, "Desserts")
            .ingredient(1, "flour")
            .misc("C", "C", "category") // not a unit row
            .misc("U", "C", "cup")
            .misc("U", "C", "mug") // the first row of a code counts
            .misc("U", "B", "   ")
            .recipe(1, "Apple pie", "Mix.")
            .recipe(2, "Pie crust", "Roll.")
            .quantity(1, unit, type, item, least, most, preparation)
            .quantity(2, "C", "I", 1, 1, 1, "");
        env.prompts.answerMessage(1);
        const ImportResult result = import(env, source);
        QCOMPARE(result.outcome, ImportResult::Completed);
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        const Stored stored = readBack(book);
        // The ingredient lines come first and the directions follow directly, with no blank line
        // between them.
        QCOMPARE(recipeNamed(stored, "Apple pie").Recipe.toString(), line + "Mix.");
        // Recipe 2 has the same plain quantity row each time, which shows that an odd row of
        // recipe 1 does not spill over into its neighbour.
        QCOMPARE(recipeNamed(stored, "Pie crust").Recipe.toString(), "1 cup flour \r\nRoll.");
    }

    // Cookbooks whose title no chapter can take (empty, longer than 50
    // characters) give one notice for the import, not a refusal each; their
    // recipes are stored without a chapter.
    void cookbooksWithoutAUsableTitleGiveOneNotice()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString path = env.path(QStringLiteral("menu.otm"));
        OtmSource source(path);
        // Titles on both sides of the limit: 51 characters are too many, 50 still make a chapter.
        // Recipes 1 to 3 belong to the two unusable cookbooks.
        source.cookbook(1, "")
            .cookbook(2, QString(51, QLatin1Char('t')))
            .cookbook(3, "Soups")
            .cookbook(4, QString(50, QLatin1Char('f')))
            .ingredient(1, "water")
            .misc("U", "L", "litre")
            .recipe(1, "Tart", "Bake.", 1)
            .recipe(2, "Pie", "Bake.", 2)
            .recipe(3, "Cake", "Bake.", 2)
            .recipe(4, "Broth", "Boil.", 3)
            .recipe(5, "Fits", "Fine.", 4);
        // A recipe without quantity rows is reported, as recipeWithoutQuantities shows; those
        // reports would come between the messages this test compares.
        for (int recipe = 1; recipe <= 5; ++recipe)
            source.quantity(recipe, "L", "I", 1, 1, 1, "");
        env.prompts.answerMessage(Prompts::Ok);
        QCOMPARE(import(env, path).outcome, ImportResult::Completed);
        // The notice counts recipes, not cookbooks: Tart from the first and Pie and Cake from the
        // second make 3. It is joined to the closing message, so one answer is enough.
        QCOMPARE(env.prompts.messages(),
                 QStringList{Done + QStringLiteral(" 3 recipes came from cookbooks without a "
                                                   "usable title; they are stored without a "
                                                   "chapter.")});
        const Stored stored = readBack(book);
        // No chapter is made for the empty or the overlong title, and the long one is not cut down
        // to fit. The title of 50 characters appears whole.
        QCOMPARE(stored.chapters.values(), QStringList({"Soups", QString(50, QLatin1Char('f'))}));
        QCOMPARE(stored.recipes.size(), 5);
        for (const char* name : {"Tart", "Pie", "Cake"})
            QCOMPARE(recipeNamed(stored, name).chapter, QString());
        QCOMPARE(recipeNamed(stored, "Broth").chapter, QStringLiteral("Soups"));
    }

    void fieldsAndChapters()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // Added before the import, so that the source's "Soups" meets a chapter that differs only
        // in case. The id is kept to check that Broth is filed under this very chapter.
        const qint32 soups = addChapter(*env.context->database, QStringLiteral("soups"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        // After the cookbook number come subtitle, introduction, source and servings. Tart has
        // them all, Broth has Null texts, and Lost has empty ones and names cookbook 9, which does
        // not exist.
        OtmSource(source)
            .cookbook(1, "Desserts")
            .cookbook(2, "Soups")
            .cookbook(3, "Desserts")
            .ingredient(1, "water")
            .misc("U", "L", "litre")
            .recipe(1, "  Tart  ", "Bake.\r\n", 3, "Sweet", "From grandma", "Book", 4)
            .recipe(2, "Broth", "Boil.", 2, QVariant(), QVariant(), QVariant(), 2.5)
            .recipe(3, "Lost", "Wait.", 9, QVariant(""), QVariant(""))
            .quantity(1, "L", "I", 1, 1, 1, "cold")
            .quantity(1, "L", "I", 1, 2, 2, "hot")
            .quantity(2, "L", "I", 1, 1, 1, "")
            .quantity(3, "L", "I", 1, 1, 1, "");
        env.prompts.answerMessage(1);
        // Three recipes give four steps, from 0 to 100. The expected values go through float as
        // well, because 1.0f / 3.0f widened to double is about 0.33333334 and not the 0.33333333
        // of a division in double.
        RecordingProgress progress;
        QCOMPARE(import(env, source, &progress).outcome, ImportResult::Completed);
        // The fraction is a 4-byte float, as the label shows it.
        QCOMPARE(progress.percents, QList<double>({0.0, 100.0 * double(1.0f / 3.0f),
                                                   100.0 * double(2.0f / 3.0f), 100.0}));
        QCOMPARE(progress.finishes, 1);

        const Stored stored = readBack(book);
        // Desserts once for two source cookbooks; Soups files into soups.
        QCOMPARE(stored.chapters.values(), QStringList({"soups", "Desserts"}));
        // Found under the title with its outer spaces, so the import must not trim titles.
        const StoredRecipe& tart = recipeNamed(stored, "  Tart  ");
        QCOMPARE(tart.chapter, "Desserts");
        // Tart's two quantity rows keep their order, and the line break that ends its directions
        // is stored too.
        QCOMPARE(tart.Recipe.toString(), "1 litre water cold\r\n2 litre water hot\r\nBake.\r\n");
        // Subtitle and introduction are joined by a line break. The break is written even when
        // both are missing, so Broth with Null and Lost with empty texts both get "\r\n" as their
        // notes.
        QCOMPARE(tart.Notes.toString(), "Sweet\r\nFrom grandma");
        QCOMPARE(tart.Source.toString(), "Book");
        QCOMPARE(tart.Servings.toString(), "4");
        QCOMPARE(tart.DateModified.toDate(), QDate::currentDate());
        const StoredRecipe& broth = recipeNamed(stored, "Broth");
        QCOMPARE(broth.ChapterID.toInt(), soups);
        QCOMPARE(broth.Notes.toString(), "\r\n");
        // A fraction must survive: servings are compared as text, 2.5 for Broth beside 4 for Tart.
        QCOMPARE(broth.Servings.toString(), "2.5");
        // A Null source stays Null and does not turn into empty text.
        QVERIFY(broth.Source.isNull());
        const StoredRecipe& lost = recipeNamed(stored, "Lost");
        // A cookbook number with no row behind it does not cost the recipe: it is stored, with
        // Null for its chapter.
        QVERIFY(lost.ChapterID.isNull());
        QCOMPARE(lost.Notes.toString(), "\r\n");
    }

    // Keys are matched as text, an apostrophe included, without regard to
    // case; a recipe's rows come in the order the file holds them, also
    // when other recipes' rows stand between them.
    void textKeys()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        // The second key contains quotes and an OR. Pasted into an SQL text it would match every
        // quantity row and give Other three lines, so its single expected line shows that the key
        // is compared as a value.
        OtmSource(source, /*textKeys=*/true)
            .cookbook(1, "Mains")
            .ingredient(1, "potatoes")
            .recipe("O'Brien", "Potatoes O'Brien", "Fry.")
            .recipe("x' OR '1'='1", "Other", "Stir.")
            .quantity("O'Brien", QVariant(), "I", 1, 3, 3, "diced")
            .quantity("x' OR '1'='1", QVariant(), "I", 1, 1, 1, "")
            .quantity("o'brien", QVariant(), "I", 1, 2, 2, "fried");
        env.prompts.answerMessage(1);
        QCOMPARE(import(env, source).outcome, ImportResult::Completed);
        const Stored stored = readBack(book);
        // The row with the key o'brien comes last and in lower case, after a row of the other
        // recipe. Its line has to stand second, behind the one with the key in the recipe's own
        // spelling.
        QCOMPARE(recipeNamed(stored, "Potatoes O'Brien").Recipe.toString(),
                 "3 potatoes diced\r\n2 potatoes fried\r\nFry.");
        QCOMPARE(recipeNamed(stored, "Other").Recipe.toString(), "1 potatoes \r\nStir.");
    }

    // A recipe without a title cannot be stored, Null or empty alike: one
    // report, and the import goes on with the next recipe.
    void recipeWithoutTitle_data()
    {
        QTest::addColumn<QVariant>("title");
        // A QVariant made from a type alone is Null, while the row below holds a text of length
        // zero. A check for only one of the two would let the other through.
        QTest::newRow("Null") << QVariant(QMetaType(QMetaType::QString));
        QTest::newRow("empty") << QVariant(QString(""));
    }
    void recipeWithoutTitle()
    {
        QFETCH(QVariant, title);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        OtmSource(source)
            .cookbook(1, "Drinks")
            .ingredient(1, "leaves")
            .recipe(1, title, "Pour.")
            .recipe(2, "Tea", "Steep.")
            .quantity(1, QVariant(), "I", 1, 1, 1, "")
            .quantity(2, QVariant(), "I", 1, 1, 1, "");
        // Yes answers the report and lets the import go on to Tea; Ok answers the closing message.
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        QCOMPARE(import(env, source).outcome, ImportResult::Completed);
        const QStringList shown = env.prompts.messages();
        // One report for the recipe and the closing message: the refusal must not be repeated for
        // the same recipe, and the outcome is still Completed.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(reportedNumber(shown.at(0)), "3315");
        QCOMPARE(shown.at(1), Done);
        const Stored stored = readBack(book);
        QCOMPARE(stored.titles(), QStringList{"Tea"});
        for (const auto& recipe : stored.recipes)
            QVERIFY(!recipe.RecipeName.isNull());
    }

    // Both moves over missing quantity rows are reported; going on stores
    // the directions alone.
    void recipeWithoutQuantities()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        OtmSource(source).cookbook(1, "Drinks").recipe(1, "Water", "Pour.");
        // The recipe has no quantity row, so two reports come before the closing message; the
        // first two answers let the import go on each time.
        env.prompts.answerMessage(6);
        env.prompts.answerMessage(6);
        env.prompts.answerMessage(1);
        const ImportResult result = import(env, source);
        QCOMPARE(result.outcome, ImportResult::Completed);
        const QStringList shown = env.prompts.messages();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(reportedNumber(shown.at(0)), "3021");
        QVERIFY(shown.at(0).contains(QLatin1String("Module: ImportForm.ImportOTM")));
        // The report names the source file and the recipe, so a reader of the message can find the
        // row it speaks of.
        QVERIFY2(shown.at(0).contains(QLatin1String("menu.otm, Recipe Recipe 1)")),
                 qPrintable(shown.at(0)));
        QVERIFY2(shown.at(0).contains(QLatin1String("The recipe has no ingredient rows")),
                 qPrintable(shown.at(0)));
        QCOMPARE(reportedNumber(shown.at(1)), "3021");
        QCOMPARE(shown.at(2), Done);
        // Without ingredient lines nothing is put before the directions, not even an empty line.
        QCOMPARE(readBack(book).recipes.at(0).Recipe.toString(), "Pour.");
    }

    // A source whose tables declare no primary key but have indexes named
    // PrimaryKey is sought on those.
    void primaryKeyAsANamedIndex()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        {
            // The connection lives only within these braces, so it is gone before the import opens
            // the same file.
            SqliteConnection db(source, SqliteConnection::Create);
            // SQLite wants index names to be unique in the whole database, so only one table can
            // have an index called plainly PrimaryKey. The one on INGREDNT carries its table's
            // name in front, and the reader has to know both forms.
            for (const char* sql :
                 {"CREATE TABLE COOKBOOK (COOKBOOK INTEGER, Title TEXT)",
                  "CREATE TABLE Recipe (Recipe INTEGER, Title TEXT, Directions TEXT, Source TEXT, "
                  "Servings TEXT, SUBTITLE TEXT, INTRO TEXT, COOKBOOK INTEGER)",
                  "CREATE INDEX PrimaryKey ON Recipe (Recipe)",
                  "CREATE TABLE INGREDNT (INGREDNT INTEGER, Name TEXT)",
                  "CREATE INDEX \"INGREDNT.PrimaryKey\" ON INGREDNT (INGREDNT)",
                  "CREATE TABLE MISC (TYPE TEXT, Item INTEGER, String TEXT)",
                  "CREATE TABLE QUANTITY (RECIPE INTEGER, Unit INTEGER, Type TEXT, Item INTEGER, "
                  "MIN_QTY NUMERIC, MAX_QTY NUMERIC, Preparatn TEXT)",
                  "INSERT INTO COOKBOOK VALUES (1, 'Sides')",
                  "INSERT INTO Recipe VALUES (4, 'Rice', 'Simmer.', NULL, '2', '', '', 1)",
                  "INSERT INTO INGREDNT VALUES (9, 'rice')",
                  "INSERT INTO MISC VALUES ('U', 3, 'cup')",
                  "INSERT INTO QUANTITY VALUES (4, 3, 'I', 9, 1.5, 1.5, 'rinsed')"})
                db.exec(QString::fromLatin1(sql));
        }
        env.prompts.answerMessage(1);
        QCOMPARE(import(env, source).outcome, ImportResult::Completed);
        const Stored stored = readBack(book);
        // The keys 4 and 9 differ from the row numbers SQLite gives, since each table here has a
        // single row with rowid 1. A search by rowid instead of by the indexed column would find
        // neither the recipe nor the rice.
        QCOMPARE(stored.recipes.at(0).Recipe.toString(), "1.5 cup rice rinsed\r\nSimmer.");
        QCOMPARE(stored.recipes.at(0).Servings.toString(), "2");
    }

    void missingTable_data()
    {
        QTest::addColumn<QString>("table");
        // One row for each table that is left out of the source; the name returns in the expected
        // message.
        QTest::newRow("COOKBOOK") << "COOKBOOK";
        QTest::newRow("INGREDNT") << "INGREDNT";
        QTest::newRow("MISC") << "MISC";
        QTest::newRow("QUANTITY") << "QUANTITY";
    }
    void missingTable()
    {
        QFETCH(QString, table);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("menu.otm"));
        {
            OtmSource otm(source, false, {table});
            // The row cannot be written when its table is the one left out. The other three tables
            // are never filled here, so they need no such check.
            if (table != QLatin1String("COOKBOOK"))
                otm.cookbook(1, "Drinks");
            otm.recipe(1, "Tea", "Steep.");
        }
        // One message that says what the file is not, and nothing else.
        env.prompts.answerMessage(Prompts::Ok);
        const ImportResult result = import(env, source);
        QCOMPARE(result.outcome, ImportResult::WrongFormat);
        const QStringList shown = env.prompts.messages();
        // The path appears with the separators of the platform, so the expected text is passed
        // through the same conversion.
        QCOMPARE(shown, QStringList{QDir::toNativeSeparators(source) +
                                    QStringLiteral(" is not a Cookworks / On the Menu file: it "
                                                   "has no table '%1'.")
                                        .arg(table)});
        QCOMPARE(env.prompts.shown().front().style, int(Prompts::OkOnly));
        // The recipe itself is in the source. That nothing is stored shows that a missing table is
        // noticed before the first recipe goes in.
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // The same reading code takes a source through the Jet reader when the
    // file begins as an Access/Jet file, whatever its name.
    void jetSourceGoesThroughTheReader()
    {
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // The lettuce and the salad exist only in this SQLite file. If they reach the cookbook,
        // the import has read what the Jet reader delivered and not the source itself.
        const QString prepared = env.path(QStringLiteral("prepared.sqlite"));
        OtmSource(prepared)
            .cookbook(1, "Salads")
            .ingredient(1, "lettuce")
            .recipe(1, "Green salad", "Toss.")
            .quantity(1, QVariant(), "I", 1, 1, 1, "torn");
        // The ending .dat gives no hint of the format, so the choice has to rest on how the file
        // begins.
        const QString source = env.path(QStringLiteral("menu.dat"));
        FakeJet::writeJetLookalike(source);
        // Kept for the comparison at the end: an import must leave every byte of its source as it
        // was.
        const QByteArray before = fileBytes(source);
        // Has to be set before the import, which takes the reader to use from the context.
        env.context->jetReader =
            FakeJet::readerCopying(env.path(QStringLiteral("reader.sh")), prepared);
        env.prompts.answerMessage(1);
        QCOMPARE(import(env, source).outcome, ImportResult::Completed);
        QCOMPARE(readBack(book).recipes.at(0).Recipe.toString(), "1 lettuce torn\r\nToss.");
        QCOMPARE(fileBytes(source), before);
    }

    // A real Access file of another kind (nwind.mdb and the like): one
    // message naming the source and what it is not; the cookbook stays as it was.
    void jetFileOfAnotherKind()
    {
        const QString jet = QStringLiteral(QUELBO_OWN_TESTDATA "/jet/testV1997.mdb");
        TestEnvironment env;
        // The real conversion tool runs here, not a script. The file is sound and can be read, so
        // the refusal comes from the search for tables, with the same wording as for an SQLite
        // source.
        env.context->jetReader = QStringLiteral(QUELBO_JETCOPY_TOOL);
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        QCOMPARE(import(env, jet).outcome, ImportResult::WrongFormat);
        // The message has to name the file the user chose, not a file made on the way to reading
        // it.
        QCOMPARE(env.prompts.messages(),
                 QStringList{QDir::toNativeSeparators(jet) +
                             QStringLiteral(" is not a Cookworks / On the Menu file: it has no "
                                            "table 'COOKBOOK'.")});
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // A damaged Access file is one ordinary report; nothing is stored.
    void damagedJetFile()
    {
        TestEnvironment env;
        env.context->jetReader = QStringLiteral(QUELBO_JETCOPY_TOOL);
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("cut.otm"));
        QFile whole(QStringLiteral(QUELBO_OWN_TESTDATA "/jet/testV1997.mdb"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(source);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The first 3000 bytes keep the beginning by which an Access file is known, so the file
        // still goes to the Jet reader, which then finds it cut short.
        cut.write(whole.read(3000));
        // Needed before the import: QFile may still hold bytes in its buffer, and the reader opens
        // the file by its path.
        cut.close();
        env.prompts.answerMessage(7);
        QCOMPARE(import(env, source).outcome, ImportResult::Stopped);
        const QStringList shown = env.prompts.messages();
        // A stopped import ends with the report itself; no closing message follows, unlike in an
        // import that goes on.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(reportedNumber(shown.first()), "31001");
        QVERIFY2(shown.first().contains(QLatin1String("cut.otm is damaged or is not an "
                                                      "Access/Jet file (the file is cut short)")),
                 qPrintable(shown.first()));
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    void quantityText_data()
    {
        // Calls the conversion directly, without a source file. The ingredient lines above are
        // built from such texts.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QVariant(2.0) << "2";
        QTest::newRow("half") << QVariant(0.5) << "0.5";
        // Fifteen significant digits are written, so a third ends after fifteen threes instead of
        // showing the rounding of the last bits.
        QTest::newRow("third") << QVariant(1.0 / 3) << "0.333333333333333";
        QTest::newRow("integer") << QVariant(12) << "12";
        QTest::newRow("whole, negative") << QVariant(-3.0) << "-3";
        // The sign of a negative zero has to be dropped, or a quantity of nothing could be written
        // as "-0".
        QTest::newRow("negative zero") << QVariant(-0.0) << "0";
        QTest::newRow("whole, fifteen digits") << QVariant(123456789012345.0) << "123456789012345";
        // The row above has exactly fifteen digits and is written in full. 1e15 needs sixteen, so
        // it changes to the form with an exponent.
        QTest::newRow("whole, past fifteen digits") << QVariant(1e15) << "1e+15";
        // Text is passed on as it is: "1/2" is neither worked out nor turned into 0.5.
        QTest::newRow("text") << QVariant("1/2") << "1/2";
        // Unset gives empty text and not "0"; the ingredient line with one unset bound, which
        // begins with " to 2", depends on this.
        QTest::newRow("unset") << QVariant() << "";
    }
    void quantityText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(OtmReader::quantityText(value), text);
    }
};

const QString TestOtmImport::Done = QStringLiteral("Import completed successfully.");

// Builds a main function without a graphical application, so the messages must be answered by the
// queue in TestEnvironment and no window can appear.
QTEST_GUILESS_MAIN(TestOtmImport)
#include "tst_otmimport.moc"
