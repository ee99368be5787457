// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportTestSinks.h"
#include "TestEnvironment.h"
#include "import/MealMasterReader.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

// Reading Meal-Master files: real archives and fixtures that carry one fault each.
class TestMealMaster : public QObject {
    Q_OBJECT

private:
    // The texts are compared whole, so any rewording of these two messages in the reader has to be
    // repeated in the definitions below the class.
    static const QString Done;
    static const QString NotThisFormat;

    // What one import leaves behind. Each test makes its own Run, so the recorded counts start
    // afresh, and a test may prepare the sink before the import, as the one with refusedTitle
    // does.
    struct Run {
        CollectingSink sink;
        RecordingProgress progress;
        ImportResult result;
    };

    // Imports path; the closing message is answered, failures are not.
    static void import(TestEnvironment& env, Run& run, const QString& path,
                       ImportOptions options = {})
    {
        // The reader fills run.sink and run.progress while it runs and is gone when this function
        // returns; the tests then look at the Run, which belongs to them.
        MealMasterReader reader(*env.context, run.sink, run.progress, options);
        run.result = reader.run(path);
    }

    // Keeps the order in which the sink took the recipes, so comparing with a list checks number
    // and order as well as the names.
    static QStringList titlesOf(const Run& run)
    {
        QStringList t;
        for (const ImportedRecipe& r : run.sink.recipes)
            t << r.RecipeName;
        return t;
    }

private Q_SLOTS:
    void realFiles_data()
    {
        // count catches a recipe boundary missed anywhere in the file; the other three columns
        // look closely at the last recipe only, where the handling of the end of the file shows.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("lastTitle");
        QTest::addColumn<QString>("lastChapter");
        QTest::addColumn<QString>("lastBody");
        // lastBody is a piece of the body, looked for with contains, so it says nothing about the
        // text around it. The fixtures below compare whole bodies.
        QTest::newRow("31000 (MMMMM end)") << "31000.mmf" << 132 << "HOT VANILLA SAUCE"
                                           << "Sauces, Desserts, Appetizers, Microwave"
                                           << "until sauce is thickened and clear.";
        QTest::newRow("apetizer (MMMMM end)") << "apetizer.mmf" << 831 << "Zucchini Fritters #2"
                                              << "Appetizers"
                                              << "Drain thoroughly on paper towels.";
        // The same values as in the row above: another encoding and other line ends must change
        // neither the number of recipes nor the text of the last one.
        QTest::newRow("apetizer UTF-8 LF")
            << "apetizer_utf8_lf.mmf" << 831 << "Zucchini Fritters #2"
            << "Appetizers"
            << "Drain thoroughly on paper towels.";
        QTest::newRow("CHOCLATE (MMMMM end)") << "CHOCLATE.MMF" << 826 << "Malted Milk Cookies"
                                              << "Cookies, Desserts, Harned 1994"
                                              << "Found on Linda Fields's Cyberealm BBS";
        // The search with contains would not notice a Ctrl-Z left behind in the body; the fixture
        // "Ctrl-Z at the end" does, since it compares body and notes in full.
        QTest::newRow("Drinks (Ctrl-Z)") << "Drinks.mmf" << 100 << "Zemi's Ginger Smoothies"
                                         << "Beverages, Vegan, Moosewood, Fruits"
                                         << "Blend all ingredients in a blender";
        QTest::newRow("HOLIDAY") << "HOLIDAY.MMF" << 291 << "Cajun Shrimp"
                                 << "Cajun, Shellfish, Appetizers"
                                 << "Christmas 1990";
        QTest::newRow("VEGAN6") << "VEGAN6.MMF" << 370 << "Tomato Foccacia"
                                << "Bakery, Italian, Breads, Snacks, Mark's"
                                << "served at room temperature.";
        QTest::newRow("mealmaster (LF)") << "mealmaster.mmf" << 5 << "Anchoyade"
                                         << "Appetizers"
                                         << "anchovy mixture.";
        QTest::newRow("two columns (LF)")
            << "mealmaster_2_col.mmf" << 1 << "Chiles Rellenos de Queso"
            << "Appetizers, Main dish, Cheese, Mexican"
            << "Cook 10 minutes, stirring";
        QTest::newRow("Sour (Extracted, 77 hyphens)")
            << "Sour.mmf" << 25 << "Mendenhall Sourdough Gingerbread"
            << "Desserts"
            << "Bake in pan at 375 degrees F";
        // No commas are expected in this chapter, nor in those of Pasta and VEGSAL below. A change
        // that puts commas between the categories of such files fails these rows.
        QTest::newRow("Dips (Extracted, 77 hyphens)") << "Dips.mmf" << 9 << "Pimiento cheese"
                                                      << "Dips Appetizers"
                                                      << "mix together cheese, pimientos";
        QTest::newRow("Pasta (v6.14, Ctrl-Z)") << "Pasta.mmf" << 6 << "Fettuccine Alfredo"
                                               << "Pasta Ethnic Italian Easy Main dish"
                                               << "Combine  the  noodles";
        QTest::newRow("VEGSAL (v6.2, five hyphens)") << "VEGSAL.MMF" << 26 << "Wilted Greens"
                                                     << "Vegetable Untested"
                                                     << "greens cut into bite size pieces";
        QTest::newRow("Chickenb (NUL bytes)") << "Chickenb.mmf" << 750 << "Feta-Stuffed Chicken"
                                              << "Chicken, Cheese"
                                              << "Combine spinach and basil";
        QTest::newRow("Noodles (mentions)")
            << "Noodles.mmf" << 514 << "DAN DAN MEIN (NOODLES WITH HOT MEAT SAUCE)"
            << "Main dish"
            << "Hawaiian Electric Company";
        // The doubled spaces in the title are expected as they stand; this test imports with
        // default options.
        QTest::newRow("Turkey") << "Turkey.mmf" << 542 << "GEORGETOWN  RED  RICE"
                                << "Kaz"
                                << "May substitute water";
        QTest::newRow("Vegan (lone LF)") << "Vegan.mmf" << 721 << "Zucchini W/toasted Almonds"
                                         << "Side dish, Vegetables, Vegetarian, Vegan"
                                         << "Yamuna's Table";
        QTest::newRow("Vegan2") << "Vegan2.mmf" << 319 << "Zesty Mashed Potatoes"
                                << "Side dish, Indian, Vegetables"
                                << "double broiler.";
        QTest::newRow("brisket") << "brisket.mmf" << 56 << "Classic Corned Beef Dinner"
                                 << "Beef, Main dish"
                                 << "desired tenderness.";
        QTest::newRow("0222-1") << "0222-1.TXT" << 110 << "Crumb Topping Mix"
                                << "Master mix"
                                << "Use Crumb Topping Mix on cobblers";
        QTest::newRow("2.txt") << "2.txt" << 1 << "\"21\" Club Rice Pudding"
                               << "Dessert"
                               << "Glen's MM Recipe Archive";
        // A recipe without ingredients still counts as one. The loop in realFiles also demands a
        // body that is not empty, so the text alone has to fill it.
        QTest::newRow("3.txt (no ingredients)") << "3.txt" << 1 << "\"A Greeting\""
                                                << "None"
                                                << "steelman@execpc.com";
        // An ø is expected where the text means a degree sign. Byte 0xF8 is ø in Latin-1 and the
        // degree sign in DOS code page 437, so a change of decoding shows in this row.
        QTest::newRow("5.txt") << "5.txt" << 1 << "Raised Donuts"
                               << "Breads"
                               << "(365ø F)";
        // "Middle east, Turkish, Side dish, Offal, " takes 40 characters, which leaves ten for
        // "Publicatio". The cut falls inside a word and is not moved back to the last comma.
        QTest::newRow("7.txt") << "7.txt" << 1 << "ARNAVUT CIGERI (LAMB'S LIVER WITH RED PEPPERS"
                               << "Middle east, Turkish, Side dish, Offal, Publicatio" // cut at 50
                               << "red pepper strips";
        QTest::newRow("Krecipes") << "mmftest.txt" << 2 << "Cookies_Test"
                                  << "Snacks, Cookies & Squares"
                                  << "tsp. vanilla extract";
    }

    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, count);
        QFETCH(QString, lastTitle);
        QFETCH(QString, lastChapter);
        QFETCH(QString, lastBody);
        // An empty path means that the shared folder is not there. The row is then skipped, so a
        // run without the folder passes but has checked none of the real files.
        const QString path = TestEnvironment::realData(QStringLiteral("mealmaster/") + file);
        if (path.isEmpty())
            QSKIP("the shared folder of real files is missing");
        TestEnvironment env;
        // One answer is enough because the closing message is the only one expected; a report
        // about a recipe would come as a further message.
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, path);
        // The whole list is compared: a single refused recipe would put its report in front of
        // Done and fail here, with the text of the report in the test output.
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        // Completed alone does not prove that each recipe was stored. An import that reports and
        // skips one also ends this way, as recipeTooLargeIsReportedAndSkipped shows, hence the
        // further checks of failed and the count.
        QCOMPARE(run.result.outcome, ImportResult::Completed);
        QVERIFY(!run.result.failed);
        QCOMPARE(run.sink.recipes.size(), count);
        // last() needs a list that is not empty. The size check above returns on a mismatch, and
        // the smallest count in the table is 1.
        const ImportedRecipe& last = run.sink.recipes.last();
        QCOMPARE(last.RecipeName, lastTitle);
        QCOMPARE(last.Chapter, lastChapter);
        QVERIFY2(last.Recipe.contains(lastBody), qPrintable(last.Recipe));
        // A null and an empty QString compare equal, so this asks for no source text, not for a
        // null one.
        QCOMPARE(last.Source, QString());
        QCOMPARE(last.DateModified, QDate::currentDate());
        // Header lines carry "Meal-Master (tm)". Were one passed over as a boundary, it would end
        // up in the body of the recipe before it, so every body is searched. A plain mention
        // without "(tm)" does not fail this check.
        for (const ImportedRecipe& r : run.sink.recipes) {
            QVERIFY2(!r.RecipeName.isEmpty() && !r.Recipe.isEmpty(), qPrintable(r.RecipeName));
            QVERIFY(!r.Recipe.contains(QLatin1String("Meal-Master (tm)")));
        }
        // One step before each recipe, and the whole file read at the end.
        QCOMPARE(run.progress.percents.size(), count + 1);
        // With 132 recipes there are 133 steps: index 131 is the one before the last recipe and
        // must be below 100, index 132 is the closing 100.
        QVERIFY(run.progress.percents.at(count - 1) < 100.0);
        QCOMPARE(run.progress.percents.last(), 100.0);
    }

    // Two decimals are always written, so 25 becomes 25.00, and 3.14159 is cut to 3.14. The locale
    // changes the decimal mark alone: German has a comma while the words stay English.
    void progressText()
    {
        QCOMPARE(ProgressSink::text(25.0, QLocale::c()),
                 QStringLiteral("Importing file. 25.00% complete."));
        QCOMPARE(ProgressSink::text(3.14159, QLocale(QLocale::German)),
                 QStringLiteral("Importing file. 3,14% complete."));
    }

    // Lines before the first header (a line of text, blank lines) are passed
    // over; a file whose only "meal-master" is in lower case has no header.
    void textBeforeTheFirstHeader_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // Despite its name this fixture is imported: a header follows the line of text, and the
        // recipe titled Never is expected from it.
        QTest::newRow("a text line") << fixture(QStringLiteral("not-meal-master.mmf")) << "Never";
        // The copy has an empty path when the real file is not at hand. The row is then left out
        // here, so the test function never sees an empty path.
        const QString gourmet = TestEnvironment::realCopy(QStringLiteral("1.txt"));
        if (!gourmet.isEmpty())
            QTest::newRow("1.txt") << gourmet << "Ararat Home Kadayif";
        // An empty title marks a row in which no recipe is expected; the test branches on it.
        QTest::newRow("lower case only")
            << fixture(QStringLiteral("lower-case-meal-master.mmf")) << QString();
    }
    void textBeforeTheFirstHeader()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, path);
        // Both outcomes show exactly one message with a lone OK button, either the refusal or
        // Done, so the one queued answer serves both kinds of row.
        QCOMPARE(env.prompts.shown().size(), size_t(1));
        QCOMPARE(env.prompts.shown().front().style, int(Prompts::OkOnly));
        QCOMPARE(env.prompts.shown().front().title, Prompts::applicationTitle());
        // Checked ahead of the branch, because finish has to be called once in either case.
        QCOMPARE(run.progress.finishes, 1);
        if (title.isEmpty()) {
            QCOMPARE(env.prompts.messages(), QStringList{NotThisFormat});
            QCOMPARE(run.result.outcome, ImportResult::WrongFormat);
            QVERIFY(run.sink.recipes.isEmpty());
            // A refused file never starts the progress display and yet finishes it once. A
            // progress sink must therefore accept a finish that had no start before it.
            QCOMPARE(run.progress.starts, 0);
            return;
        }
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        QCOMPARE(run.sink.recipes.size(), 1);
        QCOMPARE(run.sink.recipes.first().RecipeName, title);
        QVERIFY(!run.result.failed);
    }

    void fixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("titles");
        // firstBody and firstNotes are compared whole with the first recipe, which pins down
        // trimmed ends, indents and line breaks that the real files leave open.
        QTest::addColumn<QString>("firstBody");
        QTest::addColumn<QString>("firstNotes");
        // The file has LF line ends, but the stored text is expected with CR LF. The first body
        // line begins without an indent, while the second keeps its two spaces.
        QTest::newRow("LF line ends")
            << "lf-line-ends.mmf" << QStringList{"Lemon Curd", "Plain Rice"}
            << "2    lemons\r\n  Whisk."
            << "Serve cold.";
        QTest::newRow("CR line ends")
            << "cr-line-ends.mmf" << QStringList{"Lemon Curd", "Plain Rice"}
            << "2    lemons\r\n  Whisk."
            << "";
        // In a file with CR LF line ends a lone LF ends no line: it stays in the text as \n.
        // Contrast the LF file above, whose line ends become \r\n.
        QTest::newRow("lone LF inside CR LF")
            << "lone-lf-inside-crlf.mmf" << QStringList{"Lemon Curd"} << "Whisk\nwell."
            << "";
        QTest::newRow("Ctrl-Z at the end")
            << "ctrl-z-at-end.mmf" << QStringList{"Lemon Curd"} << "Whisk."
            << "Keeps a week.";
        // A QString can hold NUL characters and compares them, so one left in the body would make
        // it differ from this text.
        QTest::newRow("NUL bytes") << "nul-bytes.mmf" << QStringList{"Lemon Curd"} << "Whisk well."
                                   << "";
        // Mentions of the program's name in the body and in the notes must not begin a recipe; two
        // titles are expected, and the lines with the mentions are kept as text.
        QTest::newRow("Meal-Master mentioned in the text")
            << "meal-master-mentioned-in-body.mmf" << QStringList{"Dan Dan Mein", "Cold Noodles"}
            << "Stir.\r\n\r\n  Meal-Master compatible format by Karen Mintzias"
            << "[Meal-Master compatible format by Karen Mintzias]\r\n"
               "  Brought to you via her Meal-Master";
        // Five hyphens are plain text in a recipe that ends with MMMMM: the line and what follows
        // it stay in the body of First.
        QTest::newRow("MMMMM end line") << "end-mmmmm.mmf" << QStringList{"First", "Second"}
                                        << "One.\r\n-----\r\n  Still the first."
                                        << "";
        QTest::newRow("Extracted, 77 hyphens")
            << "end-77-hyphens-extracted.mmf" << QStringList{"First", "Second"} << "One."
            << "";
        // Here the same five hyphens do end a recipe. Together with the rows above and below, this
        // keeps the reader from using one end line for every kind of file.
        QTest::newRow("v6.2 Importable, five hyphens")
            << "end-five-hyphens-v6-importable.mmf" << QStringList{"First", "Second"} << "One."
            << "";
        QTest::newRow("v6 Extracted keeps five hyphens in its body")
            << "v6-extracted-five-hyphens-in-body.mmf" << QStringList{"Layered", "Second"}
            << "Layer one.\r\n-----\r\n  Layer two."
            << "";
        // The file stops inside its second recipe, which is stored all the same. The test expects
        // Done as the only message, so the missing end is not reported.
        QTest::newRow("truncated last recipe")
            << "truncated-last-recipe.mmf" << QStringList{"Whole", "Cut Off"} << "Complete."
            << "";
    }

    void fixtures()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, titles);
        QFETCH(QString, firstBody);
        QFETCH(QString, firstNotes);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(file));
        QCOMPARE(env.prompts.messages(), QStringList{Done});
        // Compared before first() is called below: each row lists at least one title, so past this
        // line the sink holds a recipe.
        QCOMPARE(titlesOf(run), titles);
        QCOMPARE(run.sink.recipes.first().Recipe, firstBody);
        QCOMPARE(run.sink.recipes.first().Notes, firstNotes);
    }

    void notesFiltersAndSpaceRemoval_data()
    {
        // Both rows read the same fixture and differ only in the option, so any difference in the
        // notes comes from the space removal.
        QTest::addColumn<bool>("removeSpaces");
        QTest::addColumn<QString>("notes");
        QTest::newRow("as read") << false
                                 << "Serve hot\r\n  keep  warm\r\nnutr. assoc stays\r\n"
                                    "  Extra   spaces  here";
        // With the option on, leading spaces go and runs shrink to one: "  Extra   spaces  here"
        // becomes "Extra spaces here". Line breaks are kept, so the notes still have four lines.
        QTest::newRow("RemoveCheck") << true
                                     << "Serve hot\r\nkeep warm\r\nnutr. assoc stays\r\n"
                                        "Extra spaces here";
    }

    void notesFiltersAndSpaceRemoval()
    {
        QFETCH(bool, removeSpaces);
        QFETCH(QString, notes);
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("notes-filters.mmf")), {removeSpaces, {}});
        // value(0) gives a blank recipe when nothing was stored, so a failed import shows up as a
        // failed comparison instead of an access outside the list.
        const ImportedRecipe& r = run.sink.recipes.value(0);
        QCOMPARE(r.Notes, notes);
        QCOMPARE(r.Recipe, QStringLiteral("Mix  well.\r\n\r\n  Serve.")); // the body keeps them
        QCOMPARE(r.Chapter, QStringLiteral("Soups, Poultry"));
    }

    void chapterNames()
    {
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, fixture(QStringLiteral("chapter-names.mmf")));
        QCOMPARE(run.sink.recipes.size(), 3);
        // Fifty characters are the most a chapter name takes. "Import" is the chapter for recipes
        // that bring no usable category, and the apostrophe in the third name must come through
        // unchanged.
        QCOMPARE(run.sink.recipes.at(0).Chapter, QString(50, QLatin1Char('A')));
        QCOMPARE(run.sink.recipes.at(1).Chapter, QStringLiteral("Import"));
        QCOMPARE(run.sink.recipes.at(2).Chapter, QStringLiteral("Grandma's"));
    }

    void emptyCategoriesInARealFileGoToImport()
    {
        // The three recipes of Turkey.mmf with an empty "Categories:" line, and one more.
        const QString path = TestEnvironment::realCopy(QStringLiteral("Turkey-excerpt.mmf"));
        TestEnvironment env;
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        import(env, run, path);
        // Each comparison adds 0 or 1, so this counts the recipes filed under Import. The fourth
        // recipe has a category and must stay out of the count.
        int imported = 0;
        for (const ImportedRecipe& r : run.sink.recipes)
            imported += r.Chapter == QLatin1String("Import");
        QCOMPARE(imported, 3);
    }

    void refusedRecipeIsSkippedAndTheNextIsStored()
    {
        TestEnvironment env;
        // Answers are used in the order they are queued: Yes takes the report about First and lets
        // the import go on, Ok closes the final message.
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        // Has to be set before the import. The sink then refuses this title, so the test reaches
        // the reader's handling of a failed store without a database.
        run.sink.refusedTitle = QStringLiteral("First");
        import(env, run, fixture(QStringLiteral("end-mmmmm.mmf")));
        QVERIFY(env.prompts.messages().at(0).contains(QStringLiteral("Error Number: 3163")));
        QCOMPARE(titlesOf(run), QStringList{"Second"});
        // The file holds two recipes, and the result counts only the one that was stored. The cast
        // is there because QCOMPARE wants both sides of one type.
        QCOMPARE(run.result.recipes, qint64(1));
    }

    // A body over the largest a recipe may hold (lowered here from 64 MB) is
    // reported with the line it begins at and not stored; the reader lets its
    // text go and goes on with the next recipe.
    void recipeTooLargeIsReportedAndSkipped_data()
    {
        QTest::addColumn<bool>("endLines");
        // The line of the large body as the report names it, counted from 1 over the whole file
        // and not from the header of its recipe.
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("with its end line") << true << 15 << QStringList{"Small", "After"};
        // Without end lines the first recipe runs to the end of the file.
        QTest::newRow("end lines missing") << false << 6 << QStringList{};
    }

    void recipeTooLargeIsReportedAndSkipped()
    {
        QFETCH(bool, endLines);
        QFETCH(int, line);
        QFETCH(QStringList, stored);
        TestEnvironment env;
        const QByteArray header = "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n";
        // Six lines come before the directions: the header, a blank line, three fields and a blank
        // line. The expected line numbers rest on this, so a line added here changes both rows.
        const auto recipe = [&](const QByteArray& title, int lines) {
            QByteArray text = header + "      Title: " + title +
                              "\r\n Categories: Test\r\n   Servings: 1\r\n\r\n";
            // Each line has 33 characters and the digits of its number, line end included. 5000 of
            // them make 183890, well over the limit of 100000 set below, while Small and After
            // stay far under it.
            for (int i = 0; i < lines; ++i)
                text += "  a line of directions, number " + QByteArray::number(i) + "\r\n";
            return text + (endLines ? "MMMMM\r\n" : "");
        };
        // Small ends at line 9; Large's body begins at line 15.
        const QByteArray bytes = recipe("Small", 2) + recipe("Large", 5000) + recipe("After", 2);
        const QString path = env.path(QStringLiteral("large.mmf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Without end lines the header of Large does not end Small: both run together into one
        // body that is too large, and nothing is stored.
        file.write(endLines ? bytes : recipe("Small", 2) + recipe("Large", 5000));
        // Closing writes out what QFile still holds in its buffer; the reader opens the file by
        // its path and has to find all of it.
        file.close();
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        Run run;
        // The reader is built here and not through import(), because the limit must be set between
        // making the reader and running it.
        MealMasterReader reader(*env.context, run.sink, run.progress, {});
        reader.setLargestBody(100000);
        run.result = reader.run(path);
        const QStringList messages = env.prompts.messages();
        // Thousands of lines lie past the limit, but the body is reported once; the second message
        // is the closing one.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages.at(0).contains(QStringLiteral("Error Number: 31005\r\n")),
                 qPrintable(messages.at(0)));
        QVERIFY2(messages.at(0).contains(
                     QStringLiteral("The recipe body that begins at line %1 is larger than "
                                    "100000 characters")
                         .arg(line)),
                 qPrintable(messages.at(0)));
        QVERIFY(messages.at(0).contains(path));
        QCOMPARE(messages.last(), Done);
        QCOMPARE(titlesOf(run), stored);
        QCOMPARE(run.result.outcome, ImportResult::Completed);
    }

    // Binary garbage, with and without a header line in front: no crash, no hang.
    void garbageEndsWithoutHanging_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("garbage alone") << QByteArray();
        // With a header in front the garbage gets past the search for one and is read as the
        // contents of a recipe, which the first row cannot be relied on to reach.
        QTest::newRow("garbage after a header")
            << QByteArray("MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n");
    }

    void garbageEndsWithoutHanging()
    {
        QFETCH(QByteArray, prefix);
        TestEnvironment env;
        QByteArray bytes = prefix;
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator random(4711);
        // The bound is exclusive, so values run from 0 to 255 and can include NUL, Ctrl-Z, CR and
        // LF, the bytes with a meaning to the reader.
        for (int i = 0; i < 300000; ++i)
            bytes.append(char(random.bounded(256)));
        const QString path = env.path(QStringLiteral("garbage.mmf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Answer Yes to every report until the closing message.
        for (int i = 0; i < 64; ++i)
            env.prompts.answerMessage(Prompts::Yes);
        Run run;
        import(env, run, path);
        // Completed and WrongFormat are both accepted, since what the garbage looks like to the
        // reader does not matter; only stopping is ruled out.
        QVERIFY(run.result.outcome != ImportResult::Stopped);
        QCOMPARE(run.progress.finishes, 1);
    }
};

const QString TestMealMaster::Done = QStringLiteral("Import completed successfully.");
const QString TestMealMaster::NotThisFormat =
    QStringLiteral("This file is not in MealMaster Export File format.");

// The main function made here starts no graphical application, so the test runs without a display.
// The moc file included after it is needed because the class with Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestMealMaster)
#include "tst_mealmaster.moc"
