// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportTestSinks.h"
#include "TestEnvironment.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"

#include <QTest>
#include <memory>

// Lets the enum be held in a QVariant, which is how the test table stores its columns. It has to
// stand outside any namespace and before its first use as a column type.
Q_DECLARE_METATYPE(ImportResult::Outcome)

// Broken Meal-Master and MasterCook files, one fault each, in one table: what
// the user is told, in order, what the reader stores, and how it ends. Each
// message must contain its expected text; "%1" stands for the source path.
class TestBrokenSources : public QObject {
    Q_OBJECT

    static const QString Done;

    // Finds a recipe's field by the name used in the lastRecipe column. An unknown name ends the
    // program, so a misspelt key can't pass as an empty value. A new key in the table needs a
    // branch here.
    static QString field(const ImportedRecipe& recipe, const QString& name)
    {
        if (name == QLatin1String("Chapter"))
            return recipe.Chapter;
        if (name == QLatin1String("Servings"))
            return recipe.Servings;
        if (name == QLatin1String("Recipe"))
            return recipe.Recipe;
        if (name == QLatin1String("Source"))
            return recipe.Source;
        if (name == QLatin1String("Notes"))
            return recipe.Notes;
        qFatal("no field %s in the table", qPrintable(name));
    }

private Q_SLOTS:
    // Each row holds one answer per message, in the order they appear. An expected message may
    // have several parts split by "|"; each must occur somewhere in the text shown, so the wording
    // between them is free.
    void brokenFile_data()
    {
        QTest::addColumn<QString>("reader"); // ImportMMF or ImportMXP
        QTest::addColumn<QString>("file");   // a fixture
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<ImportResult::Outcome>("outcome");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QVariantMap>("lastRecipe"); // fields of the last recipe stored

        const QString notMealMaster =
            QStringLiteral("This file is not in MealMaster Export File format.");
        const QString notMasterCook =
            QStringLiteral("This file is not in Mastercook Export File format.");
        // Each report says what is wrong with the file, beside its number.
        const QString pastTheEnd = QStringLiteral(
            "Error Number: 62\r\n|The file ends in the middle of a recipe; its last lines "
            "are missing.");
        const QString mmfModule = QStringLiteral("Module: ImportForm.ImportMMF");
        const QString mxpModule = QStringLiteral("Module: ImportForm.ImportMXP");

        // The path leads to no file, so opening it is the fault. The import stops after the one
        // report, and "Import completed successfully." is not expected.
        QTest::newRow("BrokenMissingFile")
            << "ImportMMF"
            << "no-such-file.mmf" << QList<int>{Prompts::No}
            << QStringList{"Error Number: 53\r\n|%1"} << ImportResult::Stopped << QStringList()
            << QVariantMap();
        QTest::newRow("BrokenEmptyFile")
            << "ImportMMF"
            << "empty.mmf" << QList<int>{Prompts::No}
            << QStringList{"Error Number: 62\r\n|The file is empty.|%1"} << ImportResult::Stopped
            << QStringList() << QVariantMap();
        // A file of the wrong format gets a plain message that is answered with Ok, not a report
        // with a Yes or No choice.
        QTest::newRow("BrokenNoHeaderMmf")
            << "ImportMMF"
            << "lower-case-meal-master.mmf" << QList<int>{Prompts::Ok} << QStringList{notMealMaster}
            << ImportResult::WrongFormat << QStringList() << QVariantMap();
        // A Meal-Master file given to the other reader: it must be turned away by what it
        // contains, before a recipe is stored.
        QTest::newRow("BrokenMealMasterAsMxp")
            << "ImportMXP"
            << "end-mmmmm.mmf" << QList<int>{Prompts::Ok} << QStringList{notMasterCook}
            << ImportResult::WrongFormat << QStringList() << QVariantMap();
        QTest::newRow("BrokenNoHeaderMxp")
            << "ImportMXP"
            << "lower-case-header.mxp" << QList<int>{Prompts::Ok} << QStringList{notMasterCook}
            << ImportResult::WrongFormat << QStringList() << QVariantMap();
        // A file that ends within the directions is no fault for the reader. The recipe is stored
        // with the text it had so far, "Half a", and the only message is the closing one.
        QTest::newRow("BrokenTruncatedLastRecipe")
            << "ImportMMF"
            << "truncated-last-recipe.mmf" << QList<int>{Prompts::Ok} << QStringList{Done}
            << ImportResult::Completed << QStringList{"Whole", "Cut Off"}
            << QVariantMap{{"Chapter", "Soups"}, {"Servings", "2"}, {"Recipe", "Half a"}};
        // Cut off earlier, in the header, the same kind of file gives three reports. Three times
        // Yes and an Ok for the closing message make the four answers, and the unfinished recipe
        // is still stored.
        QTest::newRow("BrokenCutOffAfterHeader")
            << "ImportMMF"
            << "cut-off-after-header.mmf"
            << QList<int>{Prompts::Yes, Prompts::Yes, Prompts::Yes, Prompts::Ok}
            << QStringList{pastTheEnd, pastTheEnd, pastTheEnd, Done} << ImportResult::Completed
            << QStringList{"Whole", "Cut Off"} << QVariantMap();
        // A report names the module, the file and its line; Yes goes on with
        // the value of the recipe before, No ends the import cleanly.
        const QString shortLabel =
            QStringLiteral("The recipe header has no title line; the line is shorter than its "
                           "label. (%1, line 11)");
        // After Yes the recipe without a title line is stored under the title before it, so "Good
        // Title" is expected twice.
        QTest::newRow("BrokenShortLabelLine, Yes")
            << "ImportMMF"
            << "short-label-line.mmf" << QList<int>{Prompts::Yes, Prompts::Ok}
            << QStringList{mmfModule + "|Error Number: 5\r\n|" + shortLabel, Done}
            << ImportResult::Completed << QStringList{"Good Title", "Good Title"}
            << QVariantMap{{"Chapter", "Stews"}};
        // The same file answered with No: the broken recipe is not stored, the one before it
        // stays, and no closing message follows, so a single answer is enough.
        QTest::newRow("BrokenShortLabelLine, No")
            << "ImportMMF"
            << "short-label-line.mmf" << QList<int>{Prompts::No}
            << QStringList{mmfModule + "|Error Number: 5\r\n|" + shortLabel}
            << ImportResult::Stopped << QStringList{"Good Title"} << QVariantMap();
        // Categories that never meet the column header: one report, not one per read.
        const QString categories =
            QStringLiteral("The file ends before the ingredient column header of the recipe that "
                           "begins at line 13. (%1, line 20)");
        // The chapter is the category text as the reader leaves it, with its first blank and the
        // 17 blanks between the two names. The empty "Recipe" is a real check: no directions may
        // have been picked up.
        QTest::newRow("BrokenCategoriesToTheEnd, Yes")
            << "ImportMXP"
            << "categories-to-end-of-file.mxp" << QList<int>{Prompts::Yes, Prompts::Ok}
            << QStringList{mxpModule + "|Error Number: 62\r\n|" + categories, Done}
            << ImportResult::Completed << QStringList{"Whole", "Cut Off"}
            << QVariantMap{{"Chapter", " Soups" + QString(17, u' ') + "Stews"}, {"Recipe", ""}};
        QTest::newRow("BrokenCategoriesToTheEnd, No")
            << "ImportMXP"
            << "categories-to-end-of-file.mxp" << QList<int>{Prompts::No}
            << QStringList{mxpModule + "|Error Number: 62\r\n|" + categories}
            << ImportResult::Stopped << QStringList{"Whole"} << QVariantMap();
        // Only the start of this report is expected, without file and line.
        QTest::newRow("BrokenShortSourceLine")
            << "ImportMXP"
            << "short-source-line.mxp" << QList<int>{Prompts::Yes, Prompts::Ok}
            << QStringList{mxpModule + "|Error Number: 5\r\n|The recipe header has no source line",
                           Done}
            << ImportResult::Completed << QStringList{"First", "Second"}
            << QVariantMap{{"Source", "Aunt Jo"}};
    }

    // Runs one row: queues the answers, lets the reader named there read the fixture, then
    // compares the messages, the outcome, the calls to the progress display and the stored
    // recipes.
    void brokenFile()
    {
        QFETCH(QString, reader);
        QFETCH(QString, file);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(ImportResult::Outcome, outcome);
        QFETCH(QStringList, titles);
        QFETCH(QVariantMap, lastRecipe);

        TestEnvironment env;
        // The answers must be queued before the run, since the reader asks its questions while
        // run() is still working.
        for (int answer : answers)
            env.prompts.answerMessage(answer);
        // Sink and progress are declared before the reader that is given them, so they are
        // destroyed after it.
        CollectingSink sink;
        RecordingProgress progress;
        std::unique_ptr<TextRecipeReader> textReader;
        // Any name other than "ImportMXP" gives the Meal-Master reader, so a misspelt name in the
        // table would not be noticed here.
        if (reader == QLatin1String("ImportMXP"))
            textReader =
                std::make_unique<MasterCookReader>(*env.context, sink, progress, ImportOptions());
        else
            textReader =
                std::make_unique<MealMasterReader>(*env.context, sink, progress, ImportOptions());
        const QString path = fixture(file);
        const ImportResult result = textReader->run(path);

        const QStringList shown = env.prompts.messages();
        // The sizes are compared first. This catches a message too many or too few, and it keeps
        // shown[i] in range in the loop below.
        QCOMPARE(shown.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i)
            for (const QString& part : messages[i].split(u'|'))
                QVERIFY2(shown[i].contains(QString(part).replace(QLatin1String("%1"), path)),
                         qPrintable(shown[i]));
        // A failure report asks Yes or No; the other messages only tell.
        for (const ScriptedPrompts::Shown& box : env.prompts.shown())
            QCOMPARE(box.style, isReport(box.text) ? 52 : int(Prompts::OkOnly));
        // A run with a single message is left out, because that message can come before the reader
        // has anything to store, as with a missing file.
        if (shown.size() > 1)
            QVERIFY(sink.questions >= 1); // the sink could commit before each question
        QCOMPARE(result.outcome, outcome);
        // The progress display is finished exactly once however the import ends, also when it is
        // stopped or the format is wrong. For a wrong format it may not even have been started.
        QCOMPARE(progress.finishes, 1);
        if (outcome == ImportResult::WrongFormat)
            QCOMPARE(progress.starts, 0);

        QStringList stored;
        for (const ImportedRecipe& r : sink.recipes)
            stored << r.RecipeName;
        // The titles must agree in order and number, so a recipe stored twice fails here. The
        // count in the result is checked apart from the sink, as the reader keeps it itself.
        QCOMPARE(stored, titles);
        QCOMPARE(result.recipes, qint64(titles.size()));
        // An empty map skips the loop, which matters for rows that store nothing, as last() needs
        // a list with an element. A row that names fields must therefore expect at least one
        // title.
        for (auto it = lastRecipe.cbegin(); it != lastRecipe.cend(); ++it)
            QCOMPARE(field(sink.recipes.last(), it.key()), it.value().toString());
    }
};

// A static QString that is not inline can't get its value inside the class, so it is defined here.
// The table reads it while the tests run, when it has long been set.
const QString TestBrokenSources::Done = QStringLiteral("Import completed successfully.");

// The readers are run without a graphical application; the questions are answered by the scripted
// prompts.
QTEST_GUILESS_MAIN(TestBrokenSources)
#include "tst_brokensources.moc"
