// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFixture.h"
#include "ImportTestSinks.h"
#include "export/ExportEnding.h"
#include "export/MealMasterExporter.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"
#include "import/StoreImportSink.h"
#include "store/Database.h"
#include "store/SqliteConnection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace ExportFixture;

// Export to a Meal-Master file: the file's lines, its character sets, and
// what the Meal-Master import and Gourmand's importer read back from it.
class TestMealMasterExport : public QObject {
    Q_OBJECT

    static const QString Done;

    // One recipe as the import gives it and the cookbook holds it.
    struct Recipe {
        // The order of these members is the order in which stored() and readBack() fill the struct
        // by position. All are QString, so a swap in one place still compiles and shows up as
        // failed comparisons.
        QString chapter, name, servings, recipe, notes, source;
        // Compares all six fields, so one QCOMPARE of two lists checks the recipes, their texts
        // and their order together.
        bool operator==(const Recipe&) const = default;
    };

    // Turns a recipe into text for the failure messages of the field-by-field tests. The six
    // values go into one arg() call, which fills the markers in a single pass; chained calls would
    // take a "%1" inside a recipe's own text for a marker.
    static QString describe(const Recipe& r)
    {
        return QStringLiteral("[%1|%2|%3|%4|%5|%6]")
            .arg(r.chapter, r.name, r.servings, r.recipe, r.notes, r.source);
    }

    // The open cookbook's recipes in the export's order, chapter by name
    // ("Import" for none, as the import files a recipe without categories).
    static QList<Recipe> stored(TestEnvironment& env)
    {
        // Chapter names by ChapterID. The IDs and the names come from two separate queries and are
        // paired by position, so both must list the rows of Chapters in the same order.
        QHash<qint32, QString> chapters;
        Database& book = env.context->cookbook();
        const QStringList ids =
            column(book, QStringLiteral("Chapters"), QStringLiteral("ChapterID"));
        const QStringList names =
            column(book, QStringLiteral("Chapters"), QStringLiteral("Chapter"));
        for (qsizetype i = 0; i < ids.size(); ++i)
            chapters.insert(ids.at(i).toInt(), names.at(i));
        QList<Recipe> recipes;
        Recordset& rows = select(env);
        rows.moveFirst();
        for (qint64 i = 0; i < rows.recordCount(); ++i, rows.moveNext()) {
            // Reads a field of the row the recordset stands on, so it is of use only inside the
            // loop, before moveNext().
            const auto text = [&](const char* field) {
                return rows.field(QLatin1String(field)).toString();
            };
            // The ID is looked up with a default: a recipe whose ChapterID is not in the hash,
            // such as one set to NULL, gets "Import". Without that default its chapter would be
            // empty and differ from what readBack() reports.
            recipes.append({chapters.value(rows.field(QStringLiteral("ChapterID")).toInt(),
                                           QStringLiteral("Import")),
                            text("RecipeName"), text("Servings"), text("Recipe"), text("Notes"),
                            text("Source")});
        }
        return recipes;
    }

    // What the Meal-Master import reads from path.
    static QList<Recipe> readBack(const QString& path,
                                  SourceEncoding encoding = SourceEncoding::Automatic)
    {
        // The file is read in an environment of its own, so what the reader says is not mixed into
        // the messages that the calling test checks. The one queued Ok answers the reader's
        // message box.
        TestEnvironment reading;
        reading.prompts.answerMessage(Prompts::Ok);
        CollectingSink sink;
        ::RecordingProgress progress;
        // The sink gathers the recipes in memory, so no second cookbook is needed for the
        // comparison. A caller passes the encoding when the file is in a known code page and
        // otherwise keeps the Automatic default.
        MealMasterReader(*reading.context, sink, progress, {false, encoding}).run(path);
        QList<Recipe> recipes;
        for (const ImportedRecipe& r : sink.recipes)
            recipes.append({r.Chapter, r.RecipeName, r.Servings, r.Recipe, r.Notes, r.Source});
        return recipes;
    }

    // Exports the open cookbook's whole file to path.
    static MealMasterExporter::Result exportAll(TestEnvironment& env, const QString& path,
                                                SourceEncoding encoding)
    {
        // Queues the answer to the message that ends an export. A test whose export stops with an
        // error report needs other answers first and must call CreateMMFFile itself, as
        // aStoppedExportLeavesTheTarget() does.
        env.prompts.answerMessage(Prompts::Ok);
        ExportProgress progress;
        return MealMasterExporter(*env.context, progress)
            .CreateMMFFile(path, select(env), encoding);
    }

    // A new cookbook, open, holding the recipes the reader of kind reads from source.
    // False when it holds none.
    static bool importInto(TestEnvironment& env, const QString& source, bool masterCook)
    {
        // The order matters here: the cookbook is created, its path is put in the context, and
        // then OpenDB, which is given no path, opens it.
        QString name = env.path(QStringLiteral("first.qcb"));
        CookbookFiles(*env.context).CreateDB(name);
        env.context->CookbookPath = name;
        CookbookFiles(*env.context).OpenDB();
        // The sink takes the raw pointer to the context's database, so it is made after OpenDB and
        // works on the cookbook just opened.
        StoreImportSink sink(env.context->database.get());
        ::RecordingProgress progress;
        env.prompts.answerMessage(Prompts::Ok);
        if (masterCook)
            MasterCookReader(*env.context, sink, progress).run(source);
        else
            MealMasterReader(*env.context, sink, progress).run(source);
        // Finishes the sink before the recipes are counted below and before the caller selects
        // them.
        sink.finish();
        // Drops the import's messages, so a caller that compares messages afterwards sees the
        // export's alone.
        env.prompts.clear();
        return !column(env.context->cookbook(), "Recipes", "RecipeID").isEmpty();
    }

    // Gives the paths that make the rows of realMealMasterFilesRoundTrip. The shared folder is
    // listed by name, without the .tgz archives. QDir lists a missing folder as empty, and that is
    // what leads to the three fallback copies.
    static QStringList realMealMasterFiles()
    {
        QStringList files;
        const QDir shared(QStringLiteral(QUELBO_TESTDATA "/mealmaster"));
        for (const QString& name : shared.entryList(QDir::Files, QDir::Name))
            if (!name.endsWith(QLatin1String(".tgz")))
                files << shared.filePath(name);
        if (files.isEmpty()) // a clone without the shared folder: the copies kept here
            for (const char* name : {"Dips.mmf", "Turkey-excerpt.mmf", "1.txt"})
                files << TestEnvironment::realCopy(QLatin1String(name));
        return files;
    }

private Q_SLOTS:
    // Numbers in the messages follow the default locale, so it is fixed here; otherwise the
    // compared texts would depend on the machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // Every line of the file, for recipes with and without source,
    // servings, notes and a chapter.
    void fileLayout()
    {
        TestEnvironment env;
        // Lemonade carries the special cases: a source of two spaces, servings that are not a bare
        // number, and a notes line that begins with "Nutr. Assoc.".
        openBook(env,
                 breakfast() + QList<RecipeRow>{{"Drinks", "Lemonade", "  ", "2 cups",
                                                 "Lemons\r\nWater", "Cold\r\nNutr. Assoc. x"}});
        // A recipe whose chapter is gone has no categories.
        env.context->cookbook().connection().exec(
            QStringLiteral("UPDATE Recipes SET ChapterID = NULL WHERE RecipeName = 'Lemonade'"));
        const MealMasterExporter::Result result =
            exportAll(env, env.path("out.mmf"), SourceEncoding::Windows1252);
        QCOMPARE(result.outcome, MealMasterExporter::Result::Completed);
        QCOMPARE(result.exported, 3);
        QCOMPARE(env.prompts.messages(),
                 QStringList{Done + QStringLiteral(" 3 recipes were written to ") +
                             env.path("out.mmf") + u'.'});
        const QStringList header{"MMMMM----- Recipe via Meal-Master (tm) v8.05", ""};
        // Lemonade comes first because its ChapterID is NULL, which sorts before the others. Its
        // blank source gives no "From:" line. Servings "4" go on a "Servings:" line, while "2
        // cups" and empty servings go on a "Yield:" line. The notes stand after the end line
        // MMMMM, and "Nutr. Assoc." there has moved one space in. Toast, without notes, has just
        // the closing empty line after MMMMM.
        QCOMPARE(
            StoreFixture::fileBytes(env.path("out.mmf")),
            lines(header +
                  QStringList{"      Title: Lemonade", " Categories: ", "      Yield: 2 cups", "",
                              "Lemons", "Water", "", "MMMMM", "Cold", " Nutr. Assoc. x", ""} +
                  header +
                  QStringList{"      Title: Pancakes", " Categories: Breakfast", "   Servings: 4",
                              "", "2 eggs", "Mix.", "From: Grandma", "", "MMMMM", "Good", ""} +
                  header +
                  QStringList{"      Title: Toast", " Categories: Breakfast", "      Yield: ", "",
                              "Bread", "", "MMMMM", ""})
                .toUtf8());
    }

    // Recipes whose texts the import's clean-up or line tests would change
    // come back as they were stored.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("servings");
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("notes");
        // The line expected to end the first recipe's body. It varies because the export picks one
        // that the body does not hold as a line of its own.
        QTest::addColumn<QString>("endLine");
        const QString mmmmm = QStringLiteral("MMMMM");
        QTest::newRow("plain") << "4"
                               << "1 c  Flour\r\n\r\n  Mix."
                               << "Good" << mmmmm;
        QTest::newRow("servings not a number") << "6 Servings"
                                               << "Mix."
                                               << "" << mmmmm;
        QTest::newRow("empty body and notes") << ""
                                              << ""
                                              << "" << mmmmm;
        QTest::newRow("body ending in a line break") << "1"
                                                     << "Mix.\r\n"
                                                     << "" << mmmmm;
        // The second line looks like an attribution and is indented. It has to come back as body
        // text, with its two spaces and the line break before it.
        QTest::newRow("body beginning with a line break") << "1"
                                                          << "\r\n  Recipe by: me\r\nMix."
                                                          << "" << mmmmm;
        QTest::newRow("notes with line breaks at both ends") << "1"
                                                             << "Mix."
                                                             << "\r\nServe hot.\r\n"
                                                             << mmmmm;
        // A line ends at CR LF. The bare LF inside "Mix\nwell." belongs to the line and must come
        // back as LF, not as CR LF or a space.
        QTest::newRow("lone LF inside a line") << "1"
                                               << "Mix\nwell.\r\nBake."
                                               << "a\nb" << mmmmm;
        // With MMMMM as a line of the body, the same line cannot also mark the body's end, so five
        // hyphens take its place.
        QTest::newRow("body holding the end line MMMMM") << "1"
                                                         << "MMMMM\r\nMix."
                                                         << ""
                                                         << "-----";
        // Both shorter end lines occur in the body here, which leaves the line of 77 hyphens.
        QTest::newRow("body holding MMMMM and five hyphens") << "1"
                                                             << "MMMMM\r\n-----\r\nMix."
                                                             << "" << QString(77, u'-');
        // None of the three lines equals MMMMM exactly: one goes on after it, one has a space
        // before it and one a space behind it. MMMMM therefore stays usable as the end line.
        QTest::newRow("a line MMMMM with more is no end line")
            << "1"
            << "MMMMM---SAUCE---\r\n MMMMM\r\nMMMMM \r\nMix."
            << "" << mmmmm;
    }

    void roundTrip()
    {
        QFETCH(QString, servings);
        QFETCH(QString, recipe);
        QFETCH(QString, notes);
        QFETCH(QString, endLine);
        TestEnvironment env;
        // The title has 90 characters and must come back uncut. It also holds a comma, as does the
        // chapter "Cakes, Desserts", which has to return as one name and not as two categories.
        const QString longTitle = QStringLiteral("Grandmother's Very Best Chocolate Cake With "
                                                 "Walnuts, Dates And Buttercream Frosting (1952)");
        // The second recipe shows that the first one's notes stop at the next header and that
        // nothing of either recipe slips into the other.
        openBook(env, {{"Cakes, Desserts", longTitle, {}, servings, recipe, notes},
                       {"Cakes, Desserts", "Second", {}, "2", "Stir.", "Fine"}});
        exportAll(env, env.path("out.mmf"), SourceEncoding::Windows1252);
        // readBack() runs with the Automatic encoding here. Comparing whole lists also checks that
        // no recipe is added, lost or moved.
        QCOMPARE(readBack(env.path("out.mmf")), stored(env));
        // Looks for the end line between two line breaks, so the same characters inside a longer
        // line do not count.
        QVERIFY(StoreFixture::fileBytes(env.path("out.mmf"))
                    .contains(("\r\n" + endLine + "\r\n").toUtf8()));
    }

    // The import drops the spaces that begin a body; the first line gets
    // its ingredient columns back, which readers that parse ingredients by
    // column need, and the import drops them again.
    void firstIngredientLineGetsItsColumns_data()
    {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("firstLine");
        // The amount ends in column 7, the unit begins in column 9 and the ingredient in column
        // 12. For "1 c  Flour" that takes six spaces before the 1. In the rows below, "1 1/2" has
        // five characters and gets two spaces, and "12" gets five.
        QTest::newRow("amount and unit") << "1 c  Flour\r\n      2    Eggs"
                                         << "      1 c  Flour";
        QTest::newRow("amount with a fraction") << "1 1/2 tb Butter"
                                                << "  1 1/2 tb Butter";
        QTest::newRow("amount without a unit") << "12    Eggs"
                                               << "     12    Eggs";
        // With neither amount nor unit, the text itself belongs in column 12, so eleven spaces go
        // before it. The ingredient line after it is what marks it as part of the list.
        QTest::newRow("no amount, an ingredient after") << "Salt to taste\r\n      1 c  Flour"
                                                        << "           Salt to taste";
        QTest::newRow("a continuation, an ingredient after")
            << "-Water; boiled\r\n           Cranberries"
            << "           -Water; boiled";
        // Begins with a number as an amount would, but it is a sentence and the next line is no
        // ingredient, so it stays at the margin.
        QTest::newRow("directions that begin with a number") << "2 eggs, beaten.\r\nMix."
                                                             << "2 eggs, beaten.";
        QTest::newRow("directions") << "Stir well.\r\n  Bake."
                                    << "Stir well.";
        // A text line above the ingredients reads as one more of them: a reader
        // that parses ingredients by column refuses ingredients after directions.
        QTest::newRow("a line above the ingredients") << "Stephen's\r\n      1 c  Flour"
                                                      << "           Stephen's";
        // A section heading keeps its place at the margin even though an ingredient follows; with
        // spaces before it, it would no longer begin with MMMMM.
        QTest::newRow("a section heading") << "MMMMM---SAUCE---\r\n      1 c  Flour"
                                           << "MMMMM---SAUCE---";
    }

    void firstIngredientLineGetsItsColumns()
    {
        QFETCH(QString, recipe);
        QFETCH(QString, firstLine);
        TestEnvironment env;
        openBook(env, {{"Soups", "Pea", {}, "4", recipe, ""}});
        exportAll(env, env.path("out.mmf"), SourceEncoding::Windows1252);
        // Latin-1 turns each byte into one character, so nothing is lost in decoding. The local
        // name hides the fixture's lines() function in this method.
        const QStringList lines =
            QString::fromLatin1(StoreFixture::fileBytes(env.path("out.mmf"))).split("\r\n");
        // Index 6 is the first body line: the header, an empty line, title, categories, servings
        // and another empty line take 0 to 5. value() gives an empty string if the file is
        // shorter, so the comparison fails instead of reading past the end.
        QCOMPARE(lines.value(6), firstLine);
        // The added spaces must not reach the cookbook: read back, the body equals the stored one
        // without them.
        QCOMPARE(readBack(env.path("out.mmf")), stored(env));
    }

    // A notes line that the import would drop, cut or take for the next
    // recipe's header is kept, one space in.
    void notesLinesTheImportWouldLoseAreKept()
    {
        TestEnvironment env;
        // These notes mix lines that look like nutrition data, a notes label in two spellings, and
        // two header look-alikes. "NOTES :" comes last so that a label with nothing after it is
        // covered too.
        openBook(env, {{"Soups",
                        "Pea",
                        {},
                        "4",
                        "Peas",
                        "Nutr. Assoc. : 0 0 0\r\nNOTES : keep\r\nnotes : keep too\r\n"
                        "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n----- Meal-Master\r\n"
                        "NOTES :"}});
        exportAll(env, env.path("out.mmf"), SourceEncoding::Windows1252);
        const QList<Recipe> back = readBack(env.path("out.mmf"));
        // A second recipe here would mean that a header look-alike in the notes was taken for a
        // real header.
        QCOMPARE(back.size(), 1);
        // The added space stays in front of the inner lines, but the first line loses it, since
        // the notes come back without spaces at their ends. trimmed() makes the expected text
        // match that.
        QCOMPARE(back.at(0).notes,
                 QStringLiteral(" Nutr. Assoc. : 0 0 0\r\n NOTES : keep\r\n notes : keep too\r\n"
                                " MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
                                " ----- Meal-Master\r\n NOTES :")
                     .trimmed());
    }

    // Title, categories and servings are one line each: a line break in
    // them becomes a space instead of shifting the lines after it.
    void oneLineFieldsStayOneLine()
    {
        TestEnvironment env;
        openBook(env, {{"Soups", "Pea\r\nSoup", "Aunt\nMary", "4\r\n", "Peas", ""},
                       {"Soups", "Next", {}, "2", "Water", ""}});
        exportAll(env, env.path("out.mmf"), SourceEncoding::Utf8);
        const QList<Recipe> back = readBack(env.path("out.mmf"));
        QCOMPARE(back.size(), 2);
        // CR and LF become one space each, so "Pea\r\nSoup" has two spaces in the middle, while
        // the bare LF in "Aunt\nMary" leaves one.
        QCOMPARE(back.at(0).name, QStringLiteral("Pea  Soup"));
        // The source has no field of its own in the file. It is written as a last body line and
        // comes back as part of the recipe text.
        QCOMPARE(back.at(0).recipe, QStringLiteral("Peas\r\nFrom: Aunt Mary"));
        // Had one of the line breaks stayed in the first recipe's fields, later lines would have
        // shifted; the second recipe's name shows that reading is still in step.
        QCOMPARE(back.at(1).name, QStringLiteral("Next"));
    }

    void characterSets_data()
    {
        // The enumerator travels through the test table as an int and is cast back where it is
        // used.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("replaced");
        // "é ½ € ─ ¶ ☺" in the body.
        QTest::newRow("windows-1252")
            << int(SourceEncoding::Windows1252) << QByteArray("\xE9 \xBD \x80 ? \xB6 ?") << 2;
        // IBM 437 lacks only the euro sign of these six. The paragraph sign and the smiley have
        // the codes 0x14 and 0x01, in the range of control characters, and must be written as
        // those bytes. Windows-1252 lacks the box line and the smiley, hence 2 in the row above.
        QTest::newRow("ibm437") << int(SourceEncoding::Ibm437)
                                << QByteArray("\x82 \xAB ? \xC4 \x14 \x01") << 1;
        QTest::newRow("utf-8") << int(SourceEncoding::Utf8)
                               << QStringLiteral("é ½ € ─ ¶ ☺").toUtf8() << 0;
    }

    void characterSets()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, bytes);
        QFETCH(int, replaced);
        TestEnvironment env;
        // The accents of the name exist in both code pages, so the name can be compared after
        // reading whatever the encoding. The last character of the body is left out of the
        // expected bytes and counted separately below.
        openBook(env, {{"Sweets", "Crème brûlée", {}, "4", "é ½ € ─ ¶ ☺ 𝄞", ""}});
        const auto result = exportAll(env, env.path("out.mmf"), SourceEncoding(encoding));
        // The character outside the Basic Multilingual Plane is one "?" in either code page.
        const int expected = replaced + (encoding == int(SourceEncoding::Utf8) ? 0 : 1);
        // Windows-1252 gives 2 + 1 = 3 and IBM 437 gives 1 + 1 = 2, while UTF-8 replaces nothing.
        // The last character takes two QChars, so counting QChars would give one too many.
        QCOMPARE(result.replaced, expected);
        const QByteArray file = StoreFixture::fileBytes(env.path("out.mmf"));
        QVERIFY2(file.contains("\r\n" + bytes), file.constData());
        // With replacements the ending is followed by a space and the sentence on replaced
        // characters; without them the plain ending must stand alone.
        if (expected > 0)
            QCOMPARE(env.prompts.messages(),
                     QStringList{ExportEnding::text(1, env.path("out.mmf")) + u' ' +
                                 MealMasterExporter::replacedText(
                                     expected, SourceEncodings::name(SourceEncoding(encoding)))});
        else
            QCOMPARE(env.prompts.messages(),
                     QStringList{Done + QStringLiteral(" One recipe was written to ") +
                                 env.path("out.mmf") + u'.'});
        // What the code page holds comes back through the import in that code page.
        const QList<Recipe> back = readBack(env.path("out.mmf"), SourceEncoding(encoding));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.at(0).name, QStringLiteral("Crème brûlée"));
    }

    // A failure answered No leaves the target as it was; Yes skips the
    // recipe and writes the others.
    void aStoppedExportLeavesTheTarget_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(Prompts::No);
        QTest::newRow("Yes") << int(Prompts::Yes);
    }

    void aStoppedExportLeavesTheTarget()
    {
        QFETCH(int, answer);
        TestEnvironment env;
        openBook(env, breakfast());
        const QString target = env.path("out.mmf");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older file\r\n");
        old.close();
        // The selection is taken before the delete, so it still lists Toast when the exporter
        // comes to read it.
        Recordset& selection = select(env);
        // Toast goes after the selection was taken.
        env.context->cookbook().connection().exec(
            QStringLiteral("DELETE FROM Recipes WHERE RecipeName = 'Toast'"));
        // The first answer goes to the error report. After Yes the export runs on to its ending,
        // which needs an Ok as well; after No there is no ending to answer.
        env.prompts.answerMessage(answer);
        if (answer == Prompts::Yes)
            env.prompts.answerMessage(Prompts::Ok);
        ExportProgress progress;
        const auto result = MealMasterExporter(*env.context, progress)
                                .CreateMMFFile(target, selection, SourceEncoding::Windows1252);
        QVERIFY(isReport(env.prompts.messages().value(0)));
        if (answer == Prompts::No) {
            QCOMPARE(result.outcome, MealMasterExporter::Result::Stopped);
            // The old bytes are still there although Pancakes comes before the failing Toast, so
            // recipes must not be written straight into the target.
            QCOMPARE(StoreFixture::fileBytes(target), QByteArray("older file\r\n"));
        } else {
            QCOMPARE(result.outcome, MealMasterExporter::Result::Completed);
            QCOMPARE(readBack(target).size(), 1);
        }
        // The pattern also matches names that go on after ".mmf", so a temporary file left beside
        // the target would be listed.
        QCOMPARE(QDir(env.folder()).entryList({"*.mmf*"}, QDir::Files), QStringList{"out.mmf"});
    }

    void theOpenCookbookIsRefused()
    {
        TestEnvironment env;
        const QString book = openBook(env, breakfast());
        const QByteArray before = StoreFixture::fileBytes(book);
        // Answers the refusal's message. The target is the file that the recipes are being read
        // from, and the bytes compared at the end show that it was not touched.
        env.prompts.answerMessage(Prompts::Ok);
        ExportProgress progress;
        const auto result = MealMasterExporter(*env.context, progress)
                                .CreateMMFFile(book, select(env), SourceEncoding::Windows1252);
        QCOMPARE(result.outcome, MealMasterExporter::Result::Refused);
        QCOMPARE(StoreFixture::fileBytes(book), before);
    }

    // Every recipe of the real Meal-Master files comes back with the same
    // name, chapter, servings, body and notes: in UTF-8 always, in
    // Windows-1252 where it holds every character.
    void realMealMasterFilesRoundTrip_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : realMealMasterFiles())
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
    }

    void realMealMasterFilesRoundTrip()
    {
        QFETCH(QString, file);
        TestEnvironment env;
        // A file without recipes leaves nothing to compare, so the row is skipped instead of
        // passing with empty lists.
        if (!importInto(env, file, false))
            QSKIP("the Meal-Master import reads no recipe from this file");
        const QList<Recipe> before = stored(env);
        exportAll(env, env.path("utf8.mmf"), SourceEncoding::Utf8);
        const QList<Recipe> back = readBack(env.path("utf8.mmf"));
        // Must come before the loop: QCOMPARE leaves the method when the sizes differ, so
        // back.at(i) stays in range.
        QCOMPARE(back.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(back.at(i) == before.at(i),
                     qPrintable(describe(before.at(i)) + " came back as " + describe(back.at(i))));
        const auto result = exportAll(env, env.path("cp1252.mmf"), SourceEncoding::Windows1252);
        const QList<Recipe> narrow = readBack(env.path("cp1252.mmf"), SourceEncoding::Windows1252);
        QCOMPARE(narrow.size(), before.size());
        // A replaced character comes back as "?", so the texts can be equal only if nothing was
        // replaced. Otherwise the number of recipes is all that is checked.
        if (result.replaced == 0)
            QCOMPARE(narrow, before);
    }

    // MasterCook recipes keep name, chapter, servings and body; the source
    // comes back as the body's last line, "From: " and the source.
    void masterCookRecipesKeepTheirFields_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name : {"mastercook_text_export.mxp", "webducks.mxp", "BBQ-ARC2.MXP"}) {
            const QString file = TestEnvironment::realData(QStringLiteral("mastercook/") + name);
            if (!file.isEmpty())
                QTest::newRow(name) << file;
        }
    }

    void masterCookRecipesKeepTheirFields()
    {
        QFETCH(QString, file);
        TestEnvironment env;
        QVERIFY(importInto(env, file, true));
        QList<Recipe> before = stored(env);
        exportAll(env, env.path("out.mmf"), SourceEncoding::Utf8);
        const QList<Recipe> back = readBack(env.path("out.mmf"));
        QCOMPARE(back.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            Recipe expected = before.at(i);
            // Meal-Master's categories line loses the spaces around the name.
            expected.chapter = expected.chapter.trimmed();
            Recipe got = back.at(i);
            got.chapter = got.chapter.trimmed();
            // Builds the body as the import returns it: "Bread" with the source "Mom" becomes
            // "Bread\r\nFrom: Mom", and an empty body becomes just "From: Mom". A source of spaces
            // alone adds nothing. The source field is then cleared, because the file has no place
            // for it.
            if (!expected.source.trimmed().isEmpty())
                expected.recipe +=
                    (expected.recipe.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                    QStringLiteral("From: ") + expected.source;
            expected.source.clear();
            expected.notes = got.notes; // MasterCook notes are not part of the promise
            QVERIFY2(got == expected,
                     qPrintable(describe(expected) + " came back as " + describe(got)));
        }
    }

    // Gourmand's Meal-Master importer, run from its Python classes (with a
    // virtual display, which its toolkit needs even without a window), reads
    // as many recipes with the same titles.
    void gourmandReadsTheSameRecipes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("masterCook");
        for (const char* name :
             {"mealmaster/Dips.mmf", "mealmaster/Turkey-excerpt.mmf", "mealmaster/1.txt",
              "mealmaster/Drinks.mmf", "mealmaster/31000.mmf", "mealmaster/Sour.mmf"}) {
            const QString file = TestEnvironment::realData(QLatin1String(name));
            if (!file.isEmpty())
                QTest::newRow(name) << file << false;
        }
        for (const char* name :
             {"mastercook/mastercook_text_export.mxp", "mastercook/webducks.mxp"}) {
            const QString file = TestEnvironment::realData(QLatin1String(name));
            if (!file.isEmpty())
                QTest::newRow(name) << file << true;
        }
    }

    void gourmandReadsTheSameRecipes()
    {
        QFETCH(QString, file);
        QFETCH(bool, masterCook);
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/python3/dist-packages/gourmand")) ||
            xvfb.isEmpty())
            QSKIP("Gourmand (the Debian package gourmand) or xvfb-run is not installed");
        TestEnvironment env;
        if (!importInto(env, file, masterCook))
            QSKIP("the import reads no recipe from this file");
        const QList<Recipe> ours = stored(env);
        // The encoding must agree with the "cp1252" handed to the Python script below.
        exportAll(env, env.path("out.mmf"), SourceEncoding::Windows1252);
        QProcess gourmand;
        // The option -a lets xvfb-run look for a free display number, so a display already in use
        // does not make the start fail.
        gourmand.start(xvfb, {QStringLiteral("-a"), QStringLiteral("/usr/bin/python3"),
                              QStringLiteral(QUELBO_FIXTURES "/gourmand_read.py"),
                              env.path("out.mmf"), QStringLiteral("cp1252")});
        // Waits up to ten minutes; the default of 30 seconds may be too short for the larger
        // collections.
        QVERIFY(gourmand.waitForFinished(600000));
        QCOMPARE(gourmand.exitCode(), 0);
        QStringList theirs;
        // The script's output may hold other lines too; those with a title begin with "TITLE" and
        // a tab, six characters that mid(6) cuts off.
        for (const QString& line : QString::fromUtf8(gourmand.readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QLatin1String("TITLE\t")))
                theirs << line.mid(6);
        QCOMPARE(theirs.size(), ours.size());
        // Gourmand makes one space of every run of spaces in a title.
        static const QRegularExpression spaces(QStringLiteral(" +"));
        // replace() changes the string it is called on, so it works on a copy of the stored name.
        for (qsizetype i = 0; i < ours.size(); ++i)
            QCOMPARE(theirs.at(i), QString(ours.at(i).name).replace(spaces, QStringLiteral(" ")));
    }
};

// The sentence that begins the export's ending; the tests append the count and the path. A static
// QString member that is not inline needs this definition outside the class.
const QString TestMealMasterExport::Done = QStringLiteral("Export completed successfully.");

// Runs the tests with a QCoreApplication, so they need no display of their own.
QTEST_GUILESS_MAIN(TestMealMasterExport)
#include "tst_mealmasterexport.moc"
