// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportTestSinks.h"
#include "TestEnvironment.h"
#include "import/MasterCookReader.h"

#include <QTest>

// Reading MasterCook export files: real files and fixtures that carry one fault each.
class TestMasterCook : public QObject {
    Q_OBJECT

private:
    static const QString Done;
    static const QString NotThisFormat;

    struct Run {
        CollectingSink sink;
        RecordingProgress progress;
        ImportResult result;
    };

    static void import(TestEnvironment& env, Run& run, const QString& path,
                       ImportOptions options = {})
    {
        MasterCookReader reader(*env.context, run.sink, run.progress, options);
        run.result = reader.run(path);
    }

private Q_SLOTS:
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

    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(QString, lastTitle);
        QFETCH(QString, lastChapter);
        QFETCH(QString, lastSource);
        QFETCH(QString, lastBody);
        const QString path = TestEnvironment::realData(QStringLiteral("mastercook/") + file);
        if (path.isEmpty())
            QSKIP("the shared folder of real files is missing");
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, path);
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QVERIFY(!run.result.failed);
        QCOMPARE(run.sink.recipes.size(), count);
        const ImportedRecipe& last = run.sink.recipes.last();
        QCOMPARE(last.RecipeName, lastTitle);
        QCOMPARE(last.Chapter, lastChapter);
        QCOMPARE(last.Source, lastSource);
        QVERIFY2(last.Recipe.contains(lastBody), qPrintable(last.Recipe));
        for (const ImportedRecipe& r : run.sink.recipes) {
            QVERIFY2(!r.RecipeName.isEmpty(), qPrintable(r.Recipe.left(200)));
            QVERIFY(!r.Recipe.contains(QLatin1String("Exported from  MasterCook")));
            QVERIFY(!r.Notes.contains(QLatin1String("Exported from  MasterCook")));
            QVERIFY(!r.Notes.contains(QLatin1String("Nutr. Assoc")));
        }
        QCOMPARE(run.progress.percents.size(), count);
    }

    // Files whose first line is not a header: single spaces in the header,
    // or blank lines before it.
    void firstLineMustBeAHeader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("single spaces") << fixture(QStringLiteral("single-space-header.mxp"));
        QTest::newRow("blank first line") << fixture(QStringLiteral("blank-first-line.mxp"));
        QTest::newRow("meal-master file") << fixture(QStringLiteral("end-mmmmm.mmf"));
        for (const char* real : {"b1q00.txt", "b3q96.txt", "mxptest.txt", "BBQ-ARC1_zip1998.MXP",
                                 "BBQ-ARC2_zip1998.MXP"}) {
            const QString path =
                TestEnvironment::realData(QStringLiteral("mastercook/") + QLatin1String(real));
            if (!path.isEmpty())
                QTest::newRow(real) << path;
        }
    }

    void firstLineMustBeAHeader()
    {
        QFETCH(QString, path);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, path);
        QCOMPARE(env.prompts.messages(), QStringList{NotThisFormat});
        QCOMPARE(run.result.outcome, ImportResult::WrongFormat);
        QVERIFY(run.sink.recipes.isEmpty());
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
        const ImportedRecipe first = run.sink.recipes.value(0);
        QCOMPARE(first.RecipeName, QStringLiteral("Chicken Pie"));
        QCOMPARE(first.Recipe, body);
        QCOMPARE(first.Notes, notes);
        QCOMPARE(first.Source, QStringLiteral("Aunt Jo"));
        QCOMPARE(first.Servings, QStringLiteral("4"));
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
        QCOMPARE(big.Source, QString());
    }

    // Empty or missing categories file the recipe under "Import", without a
    // report, as the Meal-Master reader does.
    void emptyOrMissingCategoriesGoToImport()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("empty-categories.mxp")));
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(run.sink.recipes.size(), 3);
        QCOMPARE(run.sink.recipes.at(1).RecipeName, QStringLiteral("No Categories Line"));
        QCOMPARE(run.sink.recipes.at(0).Chapter, QStringLiteral("Import"));
        QCOMPARE(run.sink.recipes.at(1).Chapter, QStringLiteral("Import"));
        QCOMPARE(run.sink.recipes.at(2).Chapter, QStringLiteral(" Soups "));
        QCOMPARE(run.sink.recipes.at(1).Recipe, run.sink.recipes.at(0).Recipe);
    }

    // Categories that never meet the column header: one report, not one per read.
    void categoriesRunningToTheEndAreReportedOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("recipes");
        QTest::newRow("Yes") << int(Prompts::Yes) << 2;
        QTest::newRow("No") << int(Prompts::No) << 1;
    }

    void categoriesRunningToTheEndAreReportedOnce()
    {
        QFETCH(int, answer);
        QFETCH(int, recipes);
        TestEnvironment env;
        env.prompts.answerMessage(answer);
        if (answer == Prompts::Yes)
            env.prompts.answerMessage(Prompts::Ok);
        Run run;
        const QString path = fixture(QStringLiteral("categories-to-end-of-file.mxp"));
        import(env, run, path);
        const QStringList messages = env.prompts.messages();
        QCOMPARE(messages.size(), answer == Prompts::Yes ? 2 : 1);
        QVERIFY(messages.at(0).contains(QStringLiteral("Module: ImportForm.ImportMXP")));
        QVERIFY(messages.at(0).contains(QStringLiteral("Error Number: 62\r\n")));
        QVERIFY2(messages.at(0).contains(QStringLiteral("(%1, line 20)").arg(path)),
                 qPrintable(messages.at(0)));
        QCOMPARE(run.sink.recipes.size(), recipes);
        QCOMPARE(run.progress.finishes, 1);
        if (answer == Prompts::Yes) {
            const ImportedRecipe& cut = run.sink.recipes.last();
            QCOMPARE(cut.RecipeName, QStringLiteral("Cut Off"));
            QCOMPARE(cut.Chapter, QStringLiteral(" Soups") + QString(17, QLatin1Char(' ')) +
                                      QStringLiteral("Stews"));
            QCOMPARE(cut.Recipe, QString());
        }
    }

    void shortSourceLineKeepsTheSourceBefore()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("short-source-line.mxp")));
        QVERIFY(env.prompts.messages().at(0).contains(QStringLiteral("Error Number: 5\r\n")));
        QCOMPARE(run.sink.recipes.size(), 2);
        QCOMPARE(run.sink.recipes.at(1).RecipeName, QStringLiteral("Second"));
        QCOMPARE(run.sink.recipes.at(1).Source, QStringLiteral("Aunt Jo"));
    }
};

const QString TestMasterCook::Done = QStringLiteral("Import completed successfully.");
const QString TestMasterCook::NotThisFormat =
    QStringLiteral("This file is not in Mastercook Export File format.");

QTEST_GUILESS_MAIN(TestMasterCook)
#include "tst_mastercook.moc"
