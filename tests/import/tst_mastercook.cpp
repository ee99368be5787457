// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportTestSinks.h"
#include "TestEnvironment.h"
#include "import/MasterCookReader.h"

#include <QTest>

// Reading MasterCook export files: real files and fixtures that carry one fault each.
class TestMasterCook : public QObject {
    Q_OBJECT

private:
    // Every test compares this text with the whole list of messages shown, so a second message,
    // such as an error report before the completion, fails the test just as a missing one does.
    static const QString Done;

    // What one import writes to and leaves behind. Each test makes a fresh one, because the checks
    // on the number of recipes and progress steps assume that both lists start empty.
    struct Run {
        CollectingSink sink;
        RecordingProgress progress;
        ImportResult result;
    };

    // The reader lives only for this call, so the tests look at run afterwards and never at the
    // reader. The answer to the completion message is not set here: a caller queues it in
    // env.prompts before calling, as importRealFile does for its own callers.
    static void import(TestEnvironment& env, Run& run, const QString& path,
                       ImportOptions options = {})
    {
        MasterCookReader reader(*env.context, run.sink, run.progress, options);
        run.result = reader.run(path);
    }

    // Imports a real MasterCook file, answering its completion message; the
    // file's path, empty when the shared folder of real files is missing.
    static QString importRealFile(TestEnvironment& env, Run& run, const QString& file)
    {
        const QString path = TestEnvironment::realData(QStringLiteral("mastercook/") + file);
        // With no path, nothing is imported and no answer is queued, so run stays untouched.
        // Callers therefore test the returned path before they read anything from run.
        if (!path.isEmpty()) {
            env.prompts.answerMessage(Prompts::Ok);
            import(env, run, path);
        }
        return path;
    }

private Q_SLOTS:
    // Each row names a file, the number of its recipes and the fields of its last recipe. The last
    // one is the telling one: it comes out right only if the reader still splits the text
    // correctly at the end of the file. Chapters are written with their column padding and outer
    // spaces, because the comparison is exact.
    void realFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lastTitle");
        QTest::addColumn<QString>("lastChapter");
        QTest::addColumn<QString>("lastSource");
        QTest::addColumn<QString>("lastBody");
        QTest::newRow("BBQ-ARC1 (MasterCook II, UTF-8)")
            << "BBQ-ARC1.MXP" << 851 << "How To Cook Whole Hogs"
            << " Bbq List                         Pork            "
            << "Contributed By Dave Klose"
            << "Have the slaughter-house clean the hawg";
        QTest::newRow("BBQ-ARC2 (Windows-1252)")
            << "BBQ-ARC2.MXP" << 948 << "Zvia's Hawayej"
            << " Bbq List                         Rubs And Spices "
            << "A Well-Seasoned Appetite"
            << "3      tablespoons   cumin seed";
        QTest::newRow("webducks") << "webducks.mxp" << 196
                                  << "Yogurt With Cumcumber And Mint (Kheere Ka Raita)"
                                  << " Indian                           Vegetable Accomp"
                                  << ""
                                  << "Cucumber peeled and grated";
        QTest::newRow("single recipe") << "mastercook_text_export.mxp" << 1 << "4th Of July"
                                       << " Mixed Drinks                     Specialty Drinks"
                                       << ""
                                       << "1/2  ounce         Triple sec";
    }

    // Runs once for each row of realFiles_data. The column names and types fetched here must match
    // those added there, since QFETCH looks them up by name at run time.
    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(QString, lastTitle);
        QFETCH(QString, lastChapter);
        QFETCH(QString, lastSource);
        QFETCH(QString, lastBody);
        TestEnvironment env;
        Run run;
        // QSKIP returns from the function it is written in, so it has to stand here and not in
        // importRealFile, where it would only leave the helper.
        if (importRealFile(env, run, file).isEmpty())
            QSKIP("the shared folder of real files is missing");
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QVERIFY(!run.result.failed);
        // This has to come before the call to last(): a failing QCOMPARE returns from the test,
        // and last() must not be called on an empty list. Every row expects at least one recipe.
        QCOMPARE(run.sink.recipes.size(), count);
        const ImportedRecipe& last = run.sink.recipes.last();
        QCOMPARE(last.RecipeName, lastTitle);
        QCOMPARE(last.Chapter, lastChapter);
        QCOMPARE(last.Source, lastSource);
        // Only a part of the body is given in the row, so this is a search and not a comparison.
        // The full body is printed on failure to show what was read instead.
        QVERIFY2(last.Recipe.contains(lastBody), qPrintable(last.Recipe));
        for (const ImportedRecipe& r : run.sink.recipes) {
            QVERIFY2(!r.RecipeName.isEmpty(), qPrintable(r.Recipe.left(200)));
            // A header left inside a body or in notes means that two recipes were run together.
            // The text has two spaces before the program's name, as in the headers of these files.
            QVERIFY(!r.Recipe.contains(QLatin1String("Exported from  MasterCook")));
            QVERIFY(!r.Notes.contains(QLatin1String("Exported from  MasterCook")));
            QVERIFY(!r.Notes.contains(QLatin1String("Nutr. Assoc")));
        }
        // One step before each recipe, and the whole file read at the end.
        QCOMPARE(run.progress.percents.size(), count + 1);
        QCOMPARE(run.progress.percents.last(), 100.0);
    }

    // The header with any run of spaces, MasterCook II, and blank lines or
    // text before the first header; the single-space exports' labels without
    // a space after the colon and their own end lines.
    void headerVariants_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<QString>("firstSource");
        QTest::addColumn<QString>("firstChapter");
        QTest::addColumn<QString>("lastTitle");
        QTest::addColumn<QString>("lastBodyPart");
        // The path column holds the complete path, because the rows mix fixtures with a copied
        // real file. In the rows with one recipe, the first and the last title are the same
        // recipe's.
        QTest::newRow("two spaces")
            << fixture(QStringLiteral("mastercook-two-recipes.mxp")) << 3 << "Chicken Pie"
            << "Aunt Jo"
            << " Main Dish                        Poultry "
            << "Big Batch"
            << "9      cups          flour";
        QTest::newRow("single spaces, indented")
            << fixture(QStringLiteral("single-space-header.mxp")) << 1 << "X"
            << "Aunt Jo"
            << " Soups "
            << "X"
            << "y";
        QTest::newRow("blank line before the header")
            << fixture(QStringLiteral("blank-first-line.mxp")) << 1 << "X"
            << "Aunt Jo"
            << " Soups "
            << "X"
            << "y";
        QTest::newRow("text before a MasterCook II header")
            << fixture(QStringLiteral("text-before-header.mxp")) << 1 << "How To Roast Peppers"
            << "Larry"
            << " Info. "
            << "How To Roast Peppers"
            << "***See Directions***";
        // The last body keeps a line of six spaced hyphens and the quoted mail line after it. Such
        // a line is not the end line this file uses, so it must stay in the text and not cut the
        // recipe short.
        QTest::newRow("single-space export, labels without a space")
            << fixture(QStringLiteral("single-space-export.mxp")) << 2 << "Buttermilk Corn Bread"
            << "Bread by Beth Hensperger"
            << " Breads-Quick                    Grains "
            << "Focaccia"
            << "desired.\r\n- - - - - -\r\n>From: Billy";
        // When the real file is not there the row is simply not added, so the fixture rows still
        // run and nothing has to be skipped in the test itself. Its chapter holds a tab and two
        // closing spaces, which the reader must keep.
        const QString krecipes = TestEnvironment::realCopy(QStringLiteral("mxptest.txt"));
        if (!krecipes.isEmpty())
            QTest::newRow("LF, four hyphens, no last end line") << krecipes << 2 << "Cookies Test"
                                                                << "Mona Beamer, Colleen Beamer"
                                                                << " Snacks\tCookies & Squares  "
                                                                << "Cookies Test"
                                                                << "Drop by spoonful";
    }

    void headerVariants()
    {
        QFETCH(QString, path);
        QFETCH(int, count);
        QFETCH(QString, firstTitle);
        QFETCH(QString, firstSource);
        QFETCH(QString, firstChapter);
        QFETCH(QString, lastTitle);
        QFETCH(QString, lastBodyPart);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, path);
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(run.result.outcome, ImportResult::Completed);
        QCOMPARE(run.sink.recipes.size(), count);
        const ImportedRecipe& first = run.sink.recipes.first();
        QCOMPARE(first.RecipeName, firstTitle);
        QCOMPARE(first.Source, firstSource);
        QCOMPARE(first.Chapter, firstChapter);
        const ImportedRecipe& last = run.sink.recipes.last();
        QCOMPARE(last.RecipeName, lastTitle);
        QVERIFY2(last.Recipe.contains(lastBodyPart), qPrintable(last.Recipe));
        // The end line separates body and notes and must not turn up in the notes. Bodies are not
        // checked for it, since the single-space export rightly has hyphens in its last body.
        for (const ImportedRecipe& r : run.sink.recipes)
            QVERIFY2(!r.Notes.contains(QLatin1String("- - -")), qPrintable(r.Notes));
    }

    // A notes line that quotes a header of another spelling is text: the
    // file's first header fixes the spelling of every recipe's header, so
    // the next recipe keeps its title, source and chapter.
    void aQuotedHeaderOfAnotherSpellingIsText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstNotes");
        QTest::addColumn<QString>("secondTitle");
        QTest::addColumn<QString>("secondSource");
        QTest::addColumn<QString>("secondChapter");
        // If the quoted line were taken for a header, the first notes would stop after "the
        // message began" and the file would give three recipes instead of two.
        QTest::newRow("two spaces, one quoted")
            << "quoted-header-in-notes.mxp"
            << "From a mailing list; the message began\r\n* Exported from MasterCook *\r\n"
               "and then the recipe."
            << "Second Pie"
            << "Uncle Al"
            << " Desserts ";
        // The same case the other way round. The quoted line is indented by two spaces, and the
        // expected notes keep them, since the import runs with the default options.
        QTest::newRow("single spaces, two quoted")
            << "quoted-two-space-header-in-notes.mxp"
            << "Sent on from another list, which wrote\r\n  *  Exported from  MasterCook  *\r\n"
               "above its recipes."
            << "Focaccia"
            << "Billy"
            << " Flatbreads ";
    }
    void aQuotedHeaderOfAnotherSpellingIsText()
    {
        QFETCH(QString, file);
        QFETCH(QString, firstNotes);
        QFETCH(QString, secondTitle);
        QFETCH(QString, secondSource);
        QFETCH(QString, secondChapter);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(file));
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(run.sink.recipes.size(), 2);
        QCOMPARE(run.sink.recipes.at(0).Notes, firstNotes);
        QCOMPARE(run.sink.recipes.at(1).RecipeName, secondTitle);
        QCOMPARE(run.sink.recipes.at(1).Source, secondSource);
        QCOMPARE(run.sink.recipes.at(1).Chapter, secondChapter);
    }

    // The single-space exports: the end line of the first recipe is the
    // file's, the notes follow it, and the servings come after the colon.
    void singleSpaceExportNotesAndServings()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("single-space-export.mxp")));
        QCOMPARE(run.sink.recipes.size(), 2);
        QCOMPARE(run.sink.recipes.at(0).Notes, QStringLiteral("Good with chili"));
        QCOMPARE(run.sink.recipes.at(0).Servings, QStringLiteral("8"));
        // The whole body is compared here, so the blank line between ingredients and directions
        // must survive, and neither the end line nor an extra line break may follow the last
        // sentence.
        QCOMPARE(
            run.sink.recipes.at(0).Recipe,
            QStringLiteral("1                  C  Yellow Cornmeal\r\n\r\nBake in a hot oven."));
        QCOMPARE(run.sink.recipes.at(1).Servings, QStringLiteral("12"));
        // The first recipe of this fixture does have a source, so an empty one here shows that no
        // value is carried over from the recipe before.
        QCOMPARE(run.sink.recipes.at(1).Source, QString());
    }

    // The real archives with single-space headers or blank lines first.
    void realArchivesOfOtherHeaders_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        // The counts belong to exactly these copies of the files: this BBQ-ARC1 gives 862 recipes,
        // while the one in realFiles_data gives 851.
        const std::pair<const char*, int> files[] = {{"b1q00.txt", 229},
                                                     {"b3q01.txt", 21},
                                                     {"b3q96.txt", 760},
                                                     {"b4q01.txt", 66},
                                                     {"b4q99.txt", 312},
                                                     {"mxptest.txt", 2},
                                                     {"BBQ-ARC1_zip1998.MXP", 862},
                                                     {"BBQ-ARC2_zip1998.MXP", 948}};
        for (const auto& [file, count] : files)
            QTest::newRow(file) << QString::fromLatin1(file) << count;
    }
    void realArchivesOfOtherHeaders()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        TestEnvironment env;
        Run run;
        if (importRealFile(env, run, file).isEmpty())
            QSKIP("the shared folder of real files is missing");
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(run.sink.recipes.size(), count);
        for (const ImportedRecipe& r : run.sink.recipes) {
            QVERIFY(!r.RecipeName.isEmpty());
            // A recipe without categories is filed under "Import", so an empty chapter is wrong
            // even for the untidiest archive. The title is printed to find the recipe in a large
            // file.
            QVERIFY2(!r.Chapter.isEmpty(), qPrintable(r.RecipeName));
        }
    }

    void recipesOfAFixture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("notes");
        QTest::newRow("as read") << "mastercook-two-recipes.mxp" << false
                                 << "1      cup           flour\r\n\r\n  Bake  until  golden."
                                 << "Serve hot\r\n  Freezes   well.";
        // The same fixture as the row above, with the option on. Runs of spaces shrink to one and
        // the indent goes, so "  Freezes   well." becomes "Freezes well.", but line breaks and the
        // blank line stay.
        QTest::newRow("RemoveCheck")
            << "mastercook-two-recipes.mxp" << true << "1 cup flour\r\n\r\nBake until golden."
            << "Serve hot\r\nFreezes well.";
        QTest::newRow("LF line ends") << "lf-line-ends.mxp" << false << "1      cup           flour"
                                      << "";
    }

    void recipesOfAFixture()
    {
        QFETCH(QString, file);
        QFETCH(bool, removeSpaces);
        QFETCH(QString, body);
        QFETCH(QString, notes);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(file), {removeSpaces, {}});
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        // value(0) gives an empty recipe when nothing was imported, so the title comparison fails
        // cleanly without a count check before it.
        const ImportedRecipe first = run.sink.recipes.value(0);
        QCOMPARE(first.RecipeName, QStringLiteral("Chicken Pie"));
        QCOMPARE(first.Recipe, body);
        QCOMPARE(first.Notes, notes);
        QCOMPARE(first.Source, QStringLiteral("Aunt Jo"));
        QCOMPARE(first.Servings, QStringLiteral("4"));
        // The date is the day of the import and is not taken from the file.
        QCOMPARE(first.DateModified, QDate::currentDate());
    }

    void categoriesSourceAndServings()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("mastercook-two-recipes.mxp")));
        QCOMPARE(run.sink.recipes.size(), 3);
        // The categories line and the blank line after it, joined by spaces, untrimmed.
        const QString mainDish = QStringLiteral(" Main Dish") + QString(24, QLatin1Char(' ')) +
                                 QStringLiteral("Poultry ");
        QCOMPARE(run.sink.recipes.at(0).Chapter, mainDish);
        QCOMPARE(run.sink.recipes.at(1).Chapter, mainDish);
        QCOMPARE(run.sink.recipes.at(1).Servings, QStringLiteral("12"));
        QCOMPARE(run.sink.recipes.at(1).Source, QStringLiteral("Aunt Jo"));
        const ImportedRecipe& big = run.sink.recipes.at(2);
        QCOMPARE(big.Chapter, QStringLiteral(" Breads") + QString(17, QLatin1Char(' ')) +
                                  QStringLiteral("Holiday "));
        QCOMPARE(big.Servings, QStringLiteral("100")); // four digits lose the last
        // The two recipes before this one name Aunt Jo, so her name here would mean that the
        // source was not cleared between recipes.
        QCOMPARE(big.Source, QString());
    }

    // Empty or missing categories file the recipe under "Import", without a
    // report, as the Meal-Master reader does; categories of spaces alone (a
    // label without text and a blank line) name a chapter of those spaces.
    void emptyOrMissingCategoriesGoToImport()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("empty-categories.mxp")));
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(run.sink.recipes.size(), 3);
        QCOMPARE(run.sink.recipes.at(1).RecipeName, QStringLiteral("No Categories Line"));
        QCOMPARE(run.sink.recipes.at(0).Chapter, QStringLiteral("  "));
        // The recipe before it has a chapter of two spaces and the one after it has " Soups ", so
        // this also shows that a missing line takes nothing from its neighbours.
        QCOMPARE(run.sink.recipes.at(1).Chapter, QStringLiteral("Import"));
        QCOMPARE(run.sink.recipes.at(2).Chapter, QStringLiteral(" Soups "));
        // The two recipes have the same body in the fixture. A reader that took body lines for the
        // missing categories would make them differ.
        QCOMPARE(run.sink.recipes.at(1).Recipe, run.sink.recipes.at(0).Recipe);
    }
};

// Must match the reader's completion message letter for letter, including the full stop.
const QString TestMasterCook::Done = QStringLiteral("Import completed successfully.");

// Runs the private slots as tests under a QCoreApplication, so no display is needed. The moc file
// is included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMasterCook)
#include "tst_mastercook.moc"
