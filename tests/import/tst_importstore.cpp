// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookbookFixture.h"
#include "ImportTestSinks.h"
#include "OtmFixture.h"
#include "TestEnvironment.h"
#include "import/CookbookFileReader.h"
#include "import/ImportReaders.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"
#include "import/StoreImportSink.h"
#include "store/SqliteConnection.h"

#include <QDir>
#include <QSet>
#include <QTest>
#include <functional>
#include <unistd.h>

using namespace CookbookFixture;

// Prompts that let the test look at the cookbook at the moment a question
// is put, then answer from the script.
class ObservingPrompts : public Prompts {
public:
    // The script is kept by reference, so it must outlive this object. The tests declare their
    // TestEnvironment first and pass its prompts, which makes the wrapper the first of the two to
    // be destroyed.
    explicit ObservingPrompts(Prompts& script) : script_(script) {}
    // Called with the text of a message box before the script answers it. It may stay empty, in
    // which case the box goes straight to the script.
    std::function<void(const QString&)> onMessage;

    int messageBox(const QString& text, int style, const QString& title) override
    {
        // Calling an empty std::function throws, so it is tested first. The callback runs ahead of
        // the forwarding call, so what it reads from disk is the state while the question is still
        // open.
        if (onMessage)
            onMessage(text);
        return script_.messageBox(text, style, title);
    }
    QString inputBox(const QString& p, const QString& t, const QString& d) override
    {
        return script_.inputBox(p, t, d);
    }
    QString openFile(const QString& f, int& i, const QString& l) override
    {
        return script_.openFile(f, i, l);
    }
    QString saveFile(const QString& f, int& i, const QString& l, const QString& t) override
    {
        return script_.saveFile(f, i, l, t);
    }
    FontChoice chooseFont(const FontChoice& f) override { return script_.chooseFont(f); }
    void printerSetup() override { script_.printerSetup(); }
    void showHelp(int command, int context) override { script_.showHelp(command, context); }
    bool waitsForAnswers() const override { return waits; }
    // True unless a test changes it: storedRowsAreCommittedBeforeEveryQuestion() relies on this
    // default, while reportsAnsweredAtOnceCommitNothing() sets it for each of its rows before the
    // import runs.
    bool waits = true;

private:
    Prompts& script_;
};

// Imports stored in real cookbook files and read back from disk.
class TestImportStore : public QObject {
    Q_OBJECT

private:
    // The message that ends a completed import. Tests compare it with the whole message list or
    // with its last entry, so an extra or missing report also shows up.
    static const QString Done;

private Q_SLOTS:
    // Qt Test runs each private slot as a test and takes its rows from the slot of the same name
    // with _data added. Here a row gives the chapters already in the book, the chapter name of
    // each imported recipe, the chapters expected afterwards, and the chapter each recipe must
    // land in.
    void targetChapterRule_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("chaptersAfter");
        QTest::addColumn<QStringList>("chapterOfEach");
        // Exactly as long as the chapter field allows, so the name must come through uncut. Its
        // upper-case twin must be matched over the full length.
        const QString fifty(50, u'x');
        QTest::newRow("apostrophe")
            << QStringList{} << QStringList{"Grandma's", "Grandma's"} << QStringList{"Grandma's"}
            << QStringList{"Grandma's", "Grandma's"};
        // The spelling already in the book wins: a recipe for "Soups" is filed under "soups", and
        // no second chapter appears.
        QTest::newRow("letter case finds the existing chapter")
            << QStringList{"soups", "Grandma's"} << QStringList{"Soups", "GRANDMA'S"}
            << QStringList{"soups", "Grandma's"} << QStringList{"soups", "Grandma's"};
        // Each name would go wrong if it were pasted into SQL or used as a pattern. With LIKE, for
        // example, "a_" would match the chapter "a%" added just before it, and two recipes would
        // share one chapter instead of getting one each.
        QTest::newRow("quotes and SQL text stand for themselves")
            << QStringList{"Main"}
            << QStringList{"Mom's \"best\"", "x' OR '1'='1", "Main'--", "a%", "a_"}
            << QStringList{"Main", "Mom's \"best\"", "x' OR '1'='1", "Main'--", "a%", "a_"}
            << QStringList{"Mom's \"best\"", "x' OR '1'='1", "Main'--", "a%", "a_"};
        QTest::newRow("50 characters") << QStringList{} << QStringList{fifty, fifty.toUpper()}
                                       << QStringList{fifty} << QStringList{fifty, fifty};
        QTest::newRow("duplicates among existing chapters: the first")
            << QStringList{"Pies", "Pies"} << QStringList{"pies"} << QStringList{"Pies", "Pies"}
            << QStringList{"Pies"};
    }
    // Fills a new cookbook with the existing chapters, adds one recipe per name through a sink,
    // then reads the file back and compares chapters and filing. No reader takes part, so the test
    // itself has to call open(), addRecipe() and finish() in that order.
    void targetChapterRule()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, names);
        QFETCH(QStringList, chaptersAfter);
        QFETCH(QStringList, chapterOfEach);
        TestEnvironment env;
        const QString path = createAndOpen(env, QStringLiteral("book.qcb"));
        // Kept in the order of the chapters in the row, so the first entry is the ID of the first
        // chapter, even when two chapters have the same name.
        QList<qint32> existingIDs;
        for (const QString& name : existing)
            existingIDs << addChapter(*env.context->database, name);
        {
            // The sink lives in its own block, so it is finished and gone before the file is read
            // back.
            StoreImportSink sink(env.context->database.get());
            sink.open();
            for (const QString& name : names)
                sink.addRecipe({name,
                                QStringLiteral("Recipe of ") + name,
                                {},
                                {},
                                {},
                                {},
                                QDate::currentDate()});
            sink.finish();
            QCOMPARE(sink.recipesAdded(), names.size());
        }
        const Stored stored = readBack(path);
        QCOMPARE(stored.chapters.values(), chaptersAfter);
        QStringList chapterOf;
        for (const StoredRecipe& r : stored.recipes)
            chapterOf << r.chapter;
        QCOMPARE(chapterOf, chapterOfEach);
        // Names cannot tell two chapters called "Pies" apart, so the ID is compared where the
        // first recipe belongs to the first existing chapter. The row starting with "Main" is left
        // out by the name test, as its first recipe goes to a new chapter.
        if (!existingIDs.isEmpty() &&
            names.first().compare(existing.first(), Qt::CaseInsensitive) == 0)
            QCOMPARE(stored.recipes.first().ChapterID.toInt(), existingIDs.first());
        // Texts of a text reader are never stored as Null.
        QCOMPARE(stored.recipes.first().Source, QVariant(QString()));
        // The comparison above settles that the text is empty; this settles that it is an empty
        // text and not Null. Recipes copied from a cookbook file differ here: cookbookFile()
        // expects Null for a Source that was not set.
        QVERIFY(!stored.recipes.first().Source.isNull());
    }

    // A row the store refuses is reported with the engine's number and text
    // and the reader goes on with the next recipe.
    void refusedRowsAreReportedAndSkipped_data()
    {
        // An empty number means that the second recipe is expected to be stored, so the test then
        // scripts no answer for a report and looks for none.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        // One character over the limit: the store takes a title of 100 characters and refuses 101.
        QTest::newRow("title too long") << QString(101, u't') << "Soups"
                                        << "3163"
                                        << "The field is too small";
        QTest::newRow("chapter name too long for the store")
            << "Fine title" << QString(60, u'c') << ""
            << "";
    }
    // Puts the doubtful recipe between two plain ones. "First" shows that a refusal leaves earlier
    // work alone, and "Third" shows that the reader went on after it.
    void refusedRowsAreReportedAndSkipped()
    {
        QFETCH(QString, title);
        QFETCH(QString, categories);
        QFETCH(QString, number);
        QFETCH(QString, text);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString source = env.path(QStringLiteral("three.mmf"));
        writeMealMaster(source, {{"First", "Soups", "water"},
                                 {title, categories, "salt"},
                                 {"Third", "Soups", "pepper"}});
        // Answers are scripted in the order in which the boxes come: Yes to go on after the
        // refusal, if one is expected, then Ok for the closing message.
        if (!number.isEmpty())
            env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        const ImportResult result = MealMasterReader(*env.context, sink, progress).run(source);
        sink.finish();
        QCOMPARE(result.outcome, ImportResult::Completed);
        const QStringList messages = env.prompts.messages();
        const Stored stored = readBack(book);
        if (number.isEmpty()) {
            // The reader cuts the chapter name to the 50 characters of the field.
            QCOMPARE(messages, QStringList{Done});
            QCOMPARE(stored.titles(), (QStringList{"First", "Fine title", "Third"}));
            // The 60 characters of the category arrive as the first 50, and the recipe is filed
            // under that shortened chapter.
            QCOMPARE(stored.recipes.at(1).chapter, categories.left(50));
            return;
        }
        QCOMPARE(messages.size(), 2);
        QVERIFY(isReport(messages.first()));
        QCOMPARE(reportedNumber(messages.first()), number);
        QVERIFY2(messages.first().contains(text), qPrintable(messages.first()));
        // The report must name the file being imported, written with the separators of the
        // platform, which is why the path is converted before the search.
        QVERIFY2(messages.first().contains(QDir::toNativeSeparators(source)),
                 qPrintable(messages.first()));
        QCOMPARE(messages.last(), Done);
        // The refused recipe leaves no row behind, and its neighbours keep their order.
        QCOMPARE(stored.titles(), (QStringList{"First", "Third"}));
    }

    // Everything stored before a question is on disk when the question is put:
    // another connection sees it, and it stays after a No.
    void storedRowsAreCommittedBeforeEveryQuestion()
    {
        TestEnvironment env;
        // The reader asks through the context it is given. A separate AppContext is therefore
        // built around the observing prompts, while env still supplies the settings, the folders
        // and the scripted answers.
        ObservingPrompts prompts(env.prompts);
        AppContext context(*env.settings, prompts,
                           ProgramFolder(env.path(QStringLiteral("program"))));
        const QString book = create(env, QStringLiteral("book.qcb"));
        // The path has to be set before OpenDB(), which takes no path of its own and opens the
        // cookbook named in the context.
        context.CookbookPath = book;
        CookbookFiles(context).OpenDB();
        QList<MealMasterRecipe> recipes;
        // Recipe 25 has no title and so provokes the one question. The chapters cycle through i %
        // 3, which gives "Chapter 1", "Chapter 2" and "Chapter 0", three in all.
        for (int i = 1; i <= 40; ++i)
            recipes << MealMasterRecipe{i == 25 ? QString() : QStringLiteral("Recipe %1").arg(i),
                                        QStringLiteral("Chapter %1").arg(i % 3), "flour"};
        const QString source = env.path(QStringLiteral("forty.mmf"));
        writeMealMaster(source, recipes);

        QList<int> seenByOthers;
        // Counts the recipes found by reading the file afresh at the moment of the question. Rows
        // still in an open transaction of the importing connection would not be counted.
        prompts.onMessage = [&](const QString&) { seenByOthers << readBack(book).recipes.size(); };
        env.prompts.answerMessage(Prompts::No); // the empty title of recipe 25
        // With 1000 rows to a commit and 40 recipes in the file, the batch size cannot be what put
        // the rows on disk. If the 24 are visible, they were committed because of the question.
        StoreImportSink sink(context.database.get(), /*rowsPerCommit=*/1000);
        RecordingProgress progress;
        const ImportResult result = MealMasterReader(context, sink, progress).run(source);
        QCOMPARE(result.outcome, ImportResult::Stopped);
        // One question, with recipes 1 to 24 already visible. The list also fails on a second
        // question, since that would add another entry.
        QCOMPARE(seenByOthers, QList<int>{24});
        QCOMPARE(reportedNumber(env.prompts.messages().first()), QStringLiteral("3315"));
        // Not even finished: a crash here would keep the 24 recipes.
        const Stored stored = readBack(book);
        QCOMPARE(stored.recipes.size(), 24);
        QCOMPARE(stored.recipes.last().RecipeName.toString(), QStringLiteral("Recipe 24"));
        QCOMPARE(stored.chapters.size(), 3);
    }

    // A report that waits for a person has what is stored committed first; a
    // report answered at once (the batch tool's) commits nothing of its own,
    // which for a file with a failure per recipe cost more than the import.
    void reportsAnsweredAtOnceCommitNothing_data()
    {
        // Each list has one entry per report, holding the number of recipes another connection
        // sees while that report is shown.
        QTest::addColumn<bool>("waits");
        QTest::addColumn<QList<int>>("seenByOthers");
        // Recipes 2, 4, 6, 8 and 10 are refused. Recipe 1 is stored before the first report, 1 and
        // 3 before the second, and so on, up to five recipes before the report on recipe 10.
        QTest::newRow("waits for a person") << true << QList<int>{1, 2, 3, 4, 5};
        // Nothing is committed on account of the reports, so the same five looks at the file find
        // no recipe.
        QTest::newRow("answered at once") << false << QList<int>{0, 0, 0, 0, 0};
    }

    void reportsAnsweredAtOnceCommitNothing()
    {
        QFETCH(bool, waits);
        QFETCH(QList<int>, seenByOthers);
        TestEnvironment env;
        ObservingPrompts prompts(env.prompts);
        prompts.waits = waits;
        AppContext context(*env.settings, prompts,
                           ProgramFolder(env.path(QStringLiteral("program"))));
        const QString book = create(env, QStringLiteral("book.qcb"));
        context.CookbookPath = book;
        CookbookFiles(context).OpenDB();
        // Every other recipe has an empty title, which the store refuses.
        QList<MealMasterRecipe> recipes;
        // Odd numbers get a title: recipes 1, 3, 5, 7 and 9 are stored, the other five refused.
        for (int i = 1; i <= 10; ++i)
            recipes << MealMasterRecipe{i % 2 ? QStringLiteral("Recipe %1").arg(i) : QString(),
                                        QStringLiteral("Soups"), "flour"};
        const QString source = env.path(QStringLiteral("ten.mmf"));
        writeMealMaster(source, recipes);
        QList<int> seen;
        prompts.onMessage = [&](const QString& text) {
            // The closing message also passes through the callback. Without this test it would add
            // a sixth entry to the list.
            if (isReport(text))
                seen << readBack(book).recipes.size();
        };
        // Five Yes for the five refusals and one Ok for the closing message, which together make
        // the six messages counted at the end.
        for (int i = 0; i < 5; ++i)
            env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        // Far above the ten recipes of the file, so no commit is due to a full batch, and a
        // difference between the two rows of data can only come from the reports.
        StoreImportSink sink(context.database.get(), /*rowsPerCommit=*/1000);
        RecordingProgress progress;
        const ImportResult result = MealMasterReader(context, sink, progress).run(source);
        QCOMPARE(result.outcome, ImportResult::Completed);
        QCOMPARE(seen, seenByOthers);
        // Both rows of data end with the same five recipes on disk. The test has not called
        // finish() at this point, so a completed run must leave its rows committed.
        QCOMPARE(readBack(book).recipes.size(), 5);
        QCOMPARE(env.prompts.messages().size(), 6);
    }

    // A full disk (here: a cookbook that may not grow) ends the import at
    // its first failed write with one report; what is stored is whole, filed
    // under the right chapters, and counted as it is.
    void aFullDiskStopsTheImportWithWhatIsStored()
    {
        // The size limit stands in the way part of the way through the file, after some batches
        // are committed. The test then compares the sink's counts and the order of recipes and
        // chapters with what the file really holds.
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // SQLite keeps max_page_count per connection and not in the file, so the limit must be set
        // on the very connection the sink writes through.
        const SqliteConnection& connection = env.context->database->connection();
        SqliteStatement pages = connection.prepare(QStringLiteral("PRAGMA page_count"));
        QVERIFY(pages.step());
        // The limit is set relative to the present size, so the room left is 60 pages however
        // large an empty cookbook is. With pages of 4096 bytes that is 245,760 bytes, while the
        // recipe texts alone come to 400 × 1500 = 600,000 characters.
        connection.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages.int64(0) + 60));
        QList<MealMasterRecipe> recipes;
        // Chapter names repeat after 37 recipes while the sink is told to commit by 25, so the two
        // do not line up. A chapter and the later recipes that use it can thus fall into different
        // batches, which is where wrong filing would show.
        for (int i = 1; i <= 400; ++i)
            recipes << MealMasterRecipe{QStringLiteral("Recipe %1").arg(i),
                                        QStringLiteral("Chapter %1").arg(i % 37),
                                        QString(1500, u'x')};
        const QString source = env.path(QStringLiteral("big.mmf"));
        writeMealMaster(source, recipes);
        env.prompts.answerMessage(Prompts::Yes); // go on: the import stops all the same
        StoreImportSink sink(env.context->database.get(), /*rowsPerCommit=*/25);
        RecordingProgress progress;
        const ImportResult result = MealMasterReader(*env.context, sink, progress).run(source);
        sink.finish();
        QCOMPARE(result.outcome, ImportResult::Stopped);
        // The single message is the failure report. A closing success message, or one report for
        // each remaining recipe, would raise the count.
        QCOMPARE(env.prompts.messages().size(), 1);
        QCOMPARE(reportedNumber(env.prompts.messages().first()), QStringLiteral("3035"));
        QVERIFY(env.prompts.messages().first().contains(QLatin1String("book.qcb")));
        QVERIFY(sink.stopped());

        const Stored stored = readBack(book);
        // Both bounds matter: with nothing stored the batches before the failure would go
        // untested, and with everything stored the limit would not have been reached.
        QVERIFY(stored.recipes.size() > 0);
        QVERIFY(stored.recipes.size() < recipes.size());
        // The counts must agree with the file. A recipe or chapter that was handed to the sink but
        // undone with a failed batch may not be counted.
        QCOMPARE(sink.recipesAdded(), stored.recipes.size());
        QCOMPARE(sink.chaptersAdded(), stored.chapters.size());
        // A set drops duplicates, so equal sizes mean that no chapter name was stored twice.
        QCOMPARE(QSet<QString>(stored.chapters.cbegin(), stored.chapters.cend()).size(),
                 stored.chapters.size());
        // Position i on disk must be recipe i of the source, so what is stored is an unbroken run
        // from the start of the file: if 50 recipes are stored, they are recipes 1 to 50. The
        // chapter check catches a recipe tied to the ID of the wrong chapter.
        for (qsizetype i = 0; i < stored.recipes.size(); ++i) {
            QCOMPARE(stored.recipes.at(i).RecipeName.toString(), recipes.at(i).title);
            QCOMPARE(stored.recipes.at(i).chapter, recipes.at(i).categories);
        }
    }

    // A cookbook that cannot be written refuses every recipe alike: one
    // report ends the import, whatever the answer, and nothing is stored.
    void aReadOnlyCookbookStopsTheImportAtTheFirstRecipe_data()
    {
        // Names the way in which the cookbook is made unwritable: "file" and "folder" take
        // permissions away before opening, "opened" asks for a read-only connection.
        QTest::addColumn<QString>("how");
        // The permission bits decide, also for root.
        QTest::newRow("read-only file") << QStringLiteral("file");
        // What a folder that cannot be written gives: the cookbook opens read-only.
        QTest::newRow("opened read-only") << QStringLiteral("opened");
        QTest::newRow("read-only folder") << QStringLiteral("folder");
    }
    void aReadOnlyCookbookStopsTheImportAtTheFirstRecipe()
    {
        QFETCH(QString, how);
        // Permission bits on a folder do not hold root back, so under root this row could not set
        // up the state it tests.
        if (how == QLatin1String("folder") && geteuid() == 0)
            QSKIP("root writes into read-only folders; the row opened read-only covers this");
        TestEnvironment env;
        QVERIFY(QDir().mkpath(env.path(QStringLiteral("books"))));
        const QString book = create(env, QStringLiteral("books/book.qcb"));
        if (how == QLatin1String("file"))
            QVERIFY(QFile::setPermissions(book, QFile::ReadOwner | QFile::ReadGroup));
        // The execute bit must stay, or the file inside could not be reached at all. Without the
        // write bit SQLite cannot create its journal beside the cookbook.
        if (how == QLatin1String("folder"))
            QVERIFY(QFile::setPermissions(env.path(QStringLiteral("books")),
                                          QFile::ReadOwner | QFile::ExeOwner));
        // Opens the database directly, because OpenDB() is called without any way to ask for
        // read-only. The other two rows go through it and must arrive at the same state by
        // themselves.
        if (how == QLatin1String("opened"))
            env.context->database = Workspace().openDatabase(book, /*readOnly=*/true);
        else {
            env.context->CookbookPath = book;
            CookbookFiles(*env.context).OpenDB();
        }
        // All three ways must lead here before the import starts; otherwise the results below
        // would say nothing about a read-only cookbook.
        QVERIFY(env.context->database->isReadOnly());
        QList<MealMasterRecipe> recipes;
        for (int i = 1; i <= 20; ++i)
            recipes << MealMasterRecipe{QStringLiteral("Recipe %1").arg(i),
                                        QStringLiteral("Chapter %1").arg(i % 3), "flour"};
        const QString source = env.path(QStringLiteral("twenty.mmf"));
        writeMealMaster(source, recipes);
        env.prompts.answerMessage(Prompts::Yes); // go on: the import stops all the same
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        const ImportResult result = MealMasterReader(*env.context, sink, progress).run(source);
        sink.finish();
        // The cookbook is closed and the folder made writable again before any result is compared.
        // A failing QCOMPARE returns from the function at once and would otherwise leave a folder
        // that cannot be cleaned up.
        env.context->database->close();
        QFile::setPermissions(env.path(QStringLiteral("books")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.outcome, ImportResult::Stopped);
        QCOMPARE(env.prompts.messages().size(), 1);
        QCOMPARE(reportedNumber(env.prompts.messages().first()), QStringLiteral("3027"));
        QVERIFY(env.prompts.messages().first().contains(QLatin1String("book.qcb")));
        QVERIFY(sink.stopped());
        QCOMPARE(sink.recipesAdded(), 0);
        QCOMPARE(readBack(book).recipes.size(), 0);
        // A recipe is filed under a chapter, so an empty chapter list shows that no half of the
        // first recipe was left behind either.
        QCOMPARE(readBack(book).chapters.size(), 0);
    }

    // The sink is given no database. The failure has to reach the user as a numbered report
    // through the reader, and the answer No ends the run as Stopped.
    void noCookbookOpenIsReported()
    {
        TestEnvironment env;
        const QString source = env.path(QStringLiteral("one.mmf"));
        writeMealMaster(source, {{"Only", "Soups", "water"}});
        env.prompts.answerMessage(Prompts::No);
        StoreImportSink sink(nullptr);
        RecordingProgress progress;
        const ImportResult result = MealMasterReader(*env.context, sink, progress).run(source);
        QCOMPARE(result.outcome, ImportResult::Stopped);
        QCOMPARE(env.prompts.messages().size(), 1);
        QCOMPARE(reportedNumber(env.prompts.messages().first()), QStringLiteral("3420"));
        // The progress display must be closed exactly once, also when the import ends before a
        // recipe is stored.
        QCOMPARE(progress.finishes, 1);
    }

    // Imports the same three-recipe cookbook twice into a book that already has one of its
    // chapters. The first round shows how chapters are matched and created, the second that
    // recipes are added again while chapters are reused.
    void cookbookFile()
    {
        TestEnvironment env;
        const QString sourcePath = create(env, QStringLiteral("source.qcb"));
        {
            std::unique_ptr<Database> source = Workspace().openDatabase(sourcePath);
            const qint32 soups = addChapter(*source, QStringLiteral("Soups"));
            const qint32 desserts = addChapter(*source, QStringLiteral("Desserts"));
            auto recipes = source->openRecordset(QStringLiteral("Recipes"));
            // Adds a recipe with a fixed serving text and a fixed old date. The spaces around the
            // 4 must survive the import; the date must not, since an imported recipe gets the
            // current day.
            const auto add = [&](const QVariant& name, const QVariant& chapter,
                                 const QVariant& body, const QVariant& notes) {
                recipes->addNew();
                recipes->setField(QStringLiteral("RecipeName"), name);
                recipes->setField(QStringLiteral("ChapterID"), chapter);
                recipes->setField(QStringLiteral("Recipe"), body);
                recipes->setField(QStringLiteral("Notes"), notes);
                recipes->setField(QStringLiteral("Servings"), QStringLiteral("  4  "));
                recipes->setField(QStringLiteral("DateModified"), QDate(1999, 12, 31));
                recipes->update();
            };
            add(QStringLiteral("Leek soup"), soups, QStringLiteral("  Leeks\r\n\r\n  Boil.  "),
                QVariant());
            // An empty body here and Null notes in the recipe before: the two kinds of nothing
            // must still be distinct after the import.
            add(QStringLiteral("Flan"), desserts, QString(), QStringLiteral("Cold."));
            // A recipe that belongs to no chapter.
            add(QStringLiteral("Lost"), QVariant(), QStringLiteral("x"), QVariant());
            source->close();
        }
        // Taken after the block above has closed the source, so that the snapshot holds all that
        // was written to it.
        const QByteArray sourceBytes = fileBytes(sourcePath);
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // Differs in case from the "Soups" of the source. Leek soup must land under this ID, and
        // the lower-case spelling must remain.
        const qint32 soups = addChapter(*env.context->database, QStringLiteral("soups"));

        for (int round = 1; round <= 2; ++round) {
            // Messages of the first round would otherwise still be in the list that the second
            // round compares.
            env.prompts.clear();
            env.prompts.answerMessage(Prompts::Ok);
            StoreImportSink sink(env.context->database.get());
            RecordingProgress progress;
            const ImportResult result =
                CookbookFileReader(*env.context, sink, progress).run(sourcePath);
            sink.finish();
            QCOMPARE(result.outcome, ImportResult::Completed);
            QCOMPARE(env.prompts.messages(), QStringList{Done});
            // The fraction is a 4-byte float, as the label has always shown it.
            const auto percent = [](int i) { return 100.0 * double(float(i) / 3.0f); };
            // Four steps for three recipes: 0, about 33.33, about 66.67 and 100. The third is
            // formed as 100 × float(1/3), about 33.3333343, which a sum done wholly in double
            // precision would miss.
            QCOMPARE(progress.percents, (QList<double>{0.0, percent(1), percent(2), 100.0}));
            QCOMPARE(progress.finishes, 1);
            // "Desserts" is new in the first round; "Soups" finds the chapter already there. In
            // the second round both exist.
            QCOMPARE(sink.chaptersAdded(), round == 1 ? 1 : 0);
        }
        QCOMPARE(fileBytes(sourcePath), sourceBytes);

        const Stored stored = readBack(book);
        QCOMPARE(stored.chapters.values(), (QStringList{"soups", "Desserts"}));
        QCOMPARE(stored.titles(),
                 (QStringList{"Leek soup", "Flan", "Lost", "Leek soup", "Flan", "Lost"}));
        const StoredRecipe& leek = stored.recipes.at(0);
        QCOMPARE(leek.ChapterID.toInt(), soups);
        QCOMPARE(leek.Recipe.toString(), QStringLiteral("  Leeks\r\n\r\n  Boil.  "));
        QVERIFY(leek.Notes.isNull());
        // The source recipe has no Source set, and Null is carried over as Null instead of
        // becoming an empty text.
        QVERIFY(leek.Source.isNull());
        QCOMPARE(leek.Servings.toString(), QStringLiteral("  4  "));
        QCOMPARE(leek.DateModified.toDate(), QDate::currentDate());
        QCOMPARE(stored.recipes.at(1).chapter, QStringLiteral("Desserts"));
        QCOMPARE(stored.recipes.at(1).Recipe, QVariant(QString()));
        QVERIFY(!stored.recipes.at(1).Recipe.isNull());
        // The recipe without a chapter stays without one; no chapter is made up for it.
        QVERIFY(stored.recipes.at(2).ChapterID.isNull());
    }

    // Every stored value of a source recipe arrives as the recordset reads
    // it and the store keeps it: texts as they stand, other bytes and types
    // turned into text, a field too long or empty refused with its message.
    void oddStoredValuesOfACookbookFile_data()
    {
        QTest::addColumn<QString>("name");     // SQL of the stored title
        QTest::addColumn<QString>("servings"); // SQL of the stored servings
        QTest::addColumn<QString>("number");   // the refusal's number; empty: stored
        QTest::addColumn<QString>("stored");   // SQL over the stored row that must be 1
        QTest::newRow("texts as they stand, accents and line breaks")
            << "'Crème brûlée ½'"
            << "'  4 '||char(13,10)"
            << ""
            << "RecipeName = 'Crème brûlée ½' AND Servings = '  4 '||char(13,10)";
        // The bytes are 43 61 C3 FE. C3 opens a two-byte character that FE cannot continue, and FE
        // is not valid UTF-8 at all, so each of them becomes its own replacement character, EF BF
        // BD, after "Ca".
        QTest::newRow("bytes that are not UTF-8 become replacement characters")
            << "CAST(X'4361C3' || X'FE' AS TEXT)"
            << "NULL"
            << ""
            << "hex(RecipeName) = '4361EFBFBDEFBFBD' AND Servings IS NULL";
        // The three bytes of the mark go and "Pie" stays. The servings also show that an empty
        // text is not turned into Null.
        QTest::newRow("a leading byte order mark is dropped")
            << "CAST(X'EFBBBF' AS TEXT) || 'Pie'"
            << "''"
            << ""
            << "RecipeName = 'Pie' AND Servings = ''";
        QTest::newRow("a number in a text field becomes text")
            << "'Stew'"
            << "4"
            << ""
            << "typeof(Servings) = 'text' AND Servings = '4'";
        // SQLite does not treat a blob as equal to a text, even with the same bytes, so the row
        // must really have been converted to satisfy the comparison.
        QTest::newRow("a blob in a text field becomes text")
            << "'Soup'"
            << "X'3420636F7073'"
            << ""
            << "typeof(Servings) = 'text' AND Servings = '4 cops'";
        // In UTF-8 an é takes two bytes, so this title has 200 bytes but 100 characters. It fits
        // because the limit counts characters.
        QTest::newRow("100 accented characters fit") << "'" + QString(100, u'é') + "'"
                                                     << "NULL"
                                                     << ""
                                                     << "length(RecipeName) = 100";
        QTest::newRow("101 accented characters are refused") << "'" + QString(101, u'é') + "'"
                                                             << "NULL"
                                                             << "3163"
                                                             << "0";
        QTest::newRow("an empty title is refused") << "''"
                                                   << "NULL"
                                                   << "3315"
                                                   << "0";
        QTest::newRow("a Null title is refused") << "NULL"
                                                 << "NULL"
                                                 << "3315"
                                                 << "0";
    }

    // Writes three recipes straight into a source file, with the odd one in the middle, imports
    // them, and asks the resulting file by SQL. Asking by SQL shows the stored type and bytes,
    // which reading through the recordset could hide.
    void oddStoredValuesOfACookbookFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, servings);
        QFETCH(QString, number);
        QFETCH(QString, stored);
        TestEnvironment env;
        const QString sourcePath = create(env, QStringLiteral("source.qcb"));
        {
            // Written past the store's rules, as another program could.
            SqliteConnection source(sourcePath, SqliteConnection::ReadWrite);
            // Holds for this connection alone. It switches off the CHECK constraints, so values
            // can be written that the tables would otherwise refuse.
            source.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
            source.exec(QStringLiteral("INSERT INTO Chapters (Chapter) VALUES ('Odd')"));
            source.exec(QStringLiteral("INSERT INTO Recipes (RecipeName, ChapterID) VALUES "
                                       "('First', 1)"));
            // The two values are SQL expressions such as CAST(...), so they are put into the
            // statement instead of being bound. Passing both to one arg() call fills the places in
            // a single pass, so a percent sign in the first value is not taken for a place of the
            // second.
            source.exec(QStringLiteral("INSERT INTO Recipes (RecipeName, Servings, ChapterID) "
                                       "VALUES (%1, %2, 1)")
                            .arg(name, servings));
            source.exec(QStringLiteral("INSERT INTO Recipes (RecipeName, ChapterID) VALUES "
                                       "('Last', 1)"));
        }
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        if (!number.isEmpty())
            env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        QCOMPARE(CookbookFileReader(*env.context, sink, progress).run(sourcePath).outcome,
                 ImportResult::Completed);
        sink.finish();
        const QStringList messages = env.prompts.messages();
        QCOMPARE(messages.size(), number.isEmpty() ? 1 : 2);
        if (!number.isEmpty())
            QCOMPARE(reportedNumber(messages.first()), number);
        QCOMPARE(messages.last(), Done);
        // Closed first, because the queries below open the file by its path.
        env.context->database->close();
        QCOMPARE(StoreFixture::sql(book, "SELECT count(*) FROM Recipes"),
                 QStringList{number.isEmpty() ? "3" : "2"});
        // Picks the recipes with the lowest and highest ID. Whatever became of the middle one,
        // these must be "First" and "Last".
        QCOMPARE(StoreFixture::sql(
                     book, "SELECT RecipeName FROM Recipes WHERE RecipeID IN (SELECT "
                           "min(RecipeID) FROM Recipes UNION SELECT max(RecipeID) FROM Recipes)"),
                 (QStringList{"First", "Last"}));
        // The odd recipe is the second one stored in a new cookbook and so has ID 2. After a
        // refusal there is no such row to check, and the expression is not run.
        if (number.isEmpty())
            QCOMPARE(
                StoreFixture::sql(book, "SELECT " + stored + " FROM Recipes WHERE RecipeID = 2"),
                QStringList{"1"});
    }

    // A cookbook of the earlier program is an Access/Jet file: told by its
    // first bytes, read through the Jet reader's copy, the file untouched.
    void jetCookbook()
    {
        TestEnvironment env;
        // An ordinary cookbook that the configured reader will deliver as its copy of the old
        // file.
        const QString prepared = create(env, QStringLiteral("prepared.qcb"));
        {
            std::unique_ptr<Database> source = Workspace().openDatabase(prepared);
            const qint32 pies = addChapter(*source, QStringLiteral("Pies"));
            auto recipes = source->openRecordset(QStringLiteral("Recipes"));
            recipes->addNew();
            recipes->setField(QStringLiteral("RecipeName"), QStringLiteral("Pecan pie"));
            recipes->setField(QStringLiteral("ChapterID"), pies);
            recipes->setField(QStringLiteral("Recipe"), QStringLiteral("Pecans\r\nBake."));
            recipes->update();
            source->close();
        }
        const QString sourcePath = env.path(QStringLiteral("OLDBOOK.QCB"));
        FakeJet::writeJetLookalike(sourcePath);
        const QByteArray before = fileBytes(sourcePath);
        // The script copies prepared.qcb, not the file being imported. Finding "Pecan pie" in the
        // book therefore proves that the import read the reader's copy.
        env.context->jetReader =
            FakeJet::readerCopying(env.path(QStringLiteral("reader.sh")), prepared);
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        QCOMPARE(CookbookFileReader(*env.context, sink, progress).run(sourcePath).outcome,
                 ImportResult::Completed);
        sink.finish();
        const Stored stored = readBack(book);
        QCOMPARE(stored.titles(), QStringList{"Pecan pie"});
        QCOMPARE(stored.recipes.first().chapter, QStringLiteral("Pies"));
        QCOMPARE(stored.recipes.first().Recipe.toString(), QStringLiteral("Pecans\r\nBake."));
        QCOMPARE(fileBytes(sourcePath), before);
        // The working copy must be gone when the import is over, so no folder of this name pattern
        // may remain in the temporary folder.
        QCOMPARE(QDir(QDir::tempPath()).entryList({QStringLiteral("quelbo-jet-*")}, QDir::Dirs),
                 QStringList());
    }

    // The open cookbook as its own source, by any name of its file: refused
    // before anything is read, with a message that says so.
    void cookbookIntoItself_data()
    {
        // The four names need different means to be recognised: equal text, a cleaned path, a
        // resolved link, and for a hard link the identity of the file itself, since a hard link
        // has no target to follow.
        QTest::addColumn<QString>("how");
        QTest::newRow("its path") << "path";
        QTest::newRow("./ before its name") << "dot";
        QTest::newRow("a symbolic link") << "symlink";
        QTest::newRow("a hard link") << "hardlink";
    }
    void cookbookIntoItself()
    {
        QFETCH(QString, how);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // Puts one recipe into the book first. Had the import gone ahead, "Broth" would be there
        // twice at the end.
        StoreImportSink first(env.context->database.get());
        first.open();
        first.addRecipe({QStringLiteral("Soups"), QStringLiteral("Broth"), {}, {}, {}, {}, {}});
        first.finish();
        QString source = book;
        if (how == QLatin1String("dot"))
            source = QFileInfo(book).absolutePath() + QStringLiteral("/./book.qcb");
        else if (how == QLatin1String("symlink")) {
            source = env.path(QStringLiteral("link.qcb"));
            QVERIFY(QFile::link(book, source));
        } else if (how == QLatin1String("hardlink")) {
            // Qt offers symbolic links only, so the system call is used; it returns 0 on success.
            source = env.path(QStringLiteral("hard.qcb"));
            QCOMPARE(
                ::link(QFile::encodeName(book).constData(), QFile::encodeName(source).constData()),
                0);
        }
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        // Runs through ImportReaders::run() and not through the reader class as the other tests
        // do, and expects WrongFormat, the outcome of a refused source, instead of Stopped.
        QCOMPARE(ImportReaders::run(ImportReaders::CookbookFile, *env.context, sink, progress, {},
                                    source)
                     .outcome,
                 ImportResult::WrongFormat);
        sink.finish();
        const QStringList shown = env.prompts.messages();
        QCOMPARE(shown.size(), 1);
        // The message uses the name the user gave, so for a link it shows the link and not the
        // cookbook it leads to.
        QVERIFY2(shown.first().startsWith(QDir::toNativeSeparators(source) +
                                          QStringLiteral(" is the open cookbook.")),
                 qPrintable(shown.first()));
        QVERIFY(!shown.contains(QStringLiteral("Import completed successfully.")));
        QCOMPARE(readBack(book).titles(), QStringList{"Broth"});
    }

    void notACookbook_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("number");
        QTest::newRow("text file") << QByteArray("MMMMM----- Recipe via Meal-Master\r\n") << "3343";
        // SQLite itself accepts a file of no bytes as a valid empty database, so refusing it takes
        // more than trying to open it.
        QTest::newRow("empty file") << QByteArray() << "3343";
    }
    void notACookbook()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, number);
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        const QString sourcePath = env.path(QStringLiteral("other.qcb"));
        {
            QFile file(sourcePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // No to the report ends the run as Stopped. The report is the one message, since no
        // closing message follows.
        env.prompts.answerMessage(Prompts::No);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        const ImportResult result =
            CookbookFileReader(*env.context, sink, progress).run(sourcePath);
        QCOMPARE(result.outcome, ImportResult::Stopped);
        const QStringList messages = env.prompts.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QLatin1String("ImportForm.ImportQCB")));
        QCOMPARE(reportedNumber(messages.first()), number);
        QVERIFY(messages.first().contains(QDir::toNativeSeparators(sourcePath)));
        // A refused file must stay as it was, and no journal may appear beside it. For the empty
        // file this also means that it did not grow into a database.
        QCOMPARE(fileBytes(sourcePath), content);
        QVERIFY(!QFile::exists(sourcePath + QStringLiteral("-journal")));
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // A database that is no cookbook, an Access file of another kind or an
    // SQLite file of other tables: one message names the source (not the
    // Access file's copy) and says what it is not; nothing is stored and the
    // source is untouched.
    void sourceWithoutCookbookTables_data()
    {
        QTest::addColumn<bool>("jet");
        QTest::newRow("an Access file of another kind") << true;
        QTest::newRow("an SQLite file of other tables") << false;
    }
    void sourceWithoutCookbookTables()
    {
        QFETCH(bool, jet);
        TestEnvironment env;
        // Unlike jetCookbook(), which uses a script, this runs the configured copying tool on a
        // .mdb file from the test data.
        env.context->jetReader = QStringLiteral(QUELBO_JETCOPY_TOOL);
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        QString sourcePath = QStringLiteral(QUELBO_OWN_TESTDATA "/jet/delColTestV2000.mdb");
        if (!jet) {
            // The second kind of source is built here: an SQLite database whose one added table
            // has nothing to do with recipes.
            sourcePath = env.path(QStringLiteral("other.db"));
            std::unique_ptr<Database> other = Workspace().createDatabase(sourcePath);
            other->connection().exec(QStringLiteral("CREATE TABLE Notes (x TEXT)"));
            other->close();
        }
        const QByteArray before = fileBytes(sourcePath);
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        QCOMPARE(CookbookFileReader(*env.context, sink, progress).run(sourcePath).outcome,
                 ImportResult::WrongFormat);
        // The whole list is compared, so the wording, the source path and the count are fixed at
        // once. A path of the temporary copy in the message would fail here.
        QCOMPARE(env.prompts.messages(),
                 QStringList{QDir::toNativeSeparators(sourcePath) +
                             QStringLiteral(" is not a cookbook: it has no table 'Recipes' with "
                                            "the fields of a cookbook.")});
        QCOMPARE(fileBytes(sourcePath), before);
        QVERIFY(readBack(book).recipes.isEmpty());
    }

    // A source with chapters but no recipes: the two moves fail, each is
    // reported, and with Yes to both the import ends with the success message.
    void cookbookWithoutRecipes()
    {
        TestEnvironment env;
        const QString sourcePath = create(env, QStringLiteral("source.qcb"));
        {
            std::unique_ptr<Database> source = Workspace().openDatabase(sourcePath);
            addChapter(*source, QStringLiteral("Empty chapter"));
            source->close();
        }
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        // Two Yes for the two failing moves and Ok for the closing message, in the order in which
        // they are asked.
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Yes);
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        RecordingProgress progress;
        const ImportResult result =
            CookbookFileReader(*env.context, sink, progress).run(sourcePath);
        sink.finish();
        QCOMPARE(result.outcome, ImportResult::Completed);
        const QStringList messages = env.prompts.messages();
        QCOMPARE(messages.size(), 3);
        QCOMPARE(reportedNumber(messages.at(0)), QStringLiteral("3021"));
        QCOMPARE(reportedNumber(messages.at(1)), QStringLiteral("3021"));
        QCOMPARE(messages.at(2), Done);
        // The chapter arrives although no recipe is filed under it.
        QCOMPARE(readBack(book).chapters.values(), QStringList{"Empty chapter"});
    }

    // Every real file: what the reader produced is exactly what is on disk.
    void realFilesThroughTheStore_data()
    {
        QTest::addColumn<QString>("file");
        // Counts the rows added from the shared folder. It stays 0 both when the folder is missing
        // and when it holds no usable file, and the kept copies are then used.
        int rows = 0;
        if (const QString root = TestEnvironment::realData(QString()); !root.isEmpty()) {
            for (const char* folder : {"mealmaster", "mastercook"}) {
                const QDir dir(root + QLatin1String(folder));
                for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                    // Archives are passed over, since the readers take the recipe files
                    // themselves.
                    if (name.endsWith(QLatin1String(".tgz")))
                        continue;
                    const QString relative = QLatin1String(folder) + u'/' + name;
                    QTest::newRow(qPrintable(relative)) << relative;
                    ++rows;
                }
            }
        }
        // Without the shared folder, the copies kept in tests/data.
        if (rows == 0)
            for (const char* copy :
                 {"mealmaster/Dips.mmf", "mealmaster/Turkey-excerpt.mmf",
                  "mastercook/mastercook_text_export.mxp", "mastercook/mxptest.txt"})
                QTest::newRow(copy) << QString::fromLatin1(copy);
    }
    // Reads each file twice with the same reader, once into a sink that collects in memory and
    // once into a cookbook file, and compares the two recipe by recipe. The collected recipes are
    // the measure, so this tests the storing and not the parsing.
    void realFilesThroughTheStore()
    {
        QFETCH(QString, file);
        const QString path = TestEnvironment::realData(file);
        if (path.isEmpty())
            QSKIP("the shared folder of real files is missing");
        const bool mealMaster = file.startsWith(QLatin1String("mealmaster/"));
        // Makes a new progress object for each run and picks the reader by the folder in the row's
        // name, so both runs treat the file alike.
        const auto read = [&](TestEnvironment& env, ImportSink& sink) {
            RecordingProgress progress;
            if (mealMaster)
                return MealMasterReader(*env.context, sink, progress).run(path);
            return MasterCookReader(*env.context, sink, progress).run(path);
        };
        TestEnvironment expectedEnv;
        expectedEnv.prompts.answerMessage(Prompts::Ok);
        CollectingSink expected;
        const ImportResult wanted = read(expectedEnv, expected);
        // Such a file would bring further messages or end early, while the run below scripts a
        // single Ok and expects a completed import.
        if (wanted.outcome == ImportResult::WrongFormat || wanted.failed)
            QSKIP("the reader refuses this file or reports a fault in it");

        // A second environment, so that the prompts of the first run do not mix with those
        // compared below.
        TestEnvironment env;
        const QString book = createAndOpen(env, QStringLiteral("book.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        StoreImportSink sink(env.context->database.get());
        const ImportResult result = read(env, sink);
        sink.finish();
        QCOMPARE(result.outcome, ImportResult::Completed);
        QCOMPARE(env.prompts.messages(), QStringList{Done});

        const Stored stored = readBack(book);
        // Must come before the loop: a failing QCOMPARE leaves the function, so every index below
        // is within both lists.
        QCOMPARE(stored.recipes.size(), expected.recipes.size());
        QSet<QString> chapterNames;
        for (qsizetype i = 0; i < expected.recipes.size(); ++i) {
            const ImportedRecipe& want = expected.recipes.at(i);
            const StoredRecipe& got = stored.recipes.at(i);
            QCOMPARE(got.RecipeName.toString(), want.RecipeName);
            QCOMPARE(got.Recipe.toString(), want.Recipe);
            QCOMPARE(got.Notes.toString(), want.Notes);
            QCOMPARE(got.Servings.toString(), want.Servings);
            QCOMPARE(got.Source.toString(), want.Source);
            // Case is ignored because the chapter keeps the spelling under which it was first
            // stored. A later recipe for "SOUPS" may be found under "Soups".
            QCOMPARE(got.chapter.compare(want.Chapter, Qt::CaseInsensitive), 0);
            QCOMPARE(got.DateModified.toDate(), QDate::currentDate());
            chapterNames.insert(want.Chapter.toLower());
        }
        // The names were put in lower case before going into the set, so spellings that differ in
        // case count as one chapter, as they do in the store.
        QCOMPARE(stored.chapters.size(), chapterNames.size());
    }
};

const QString TestImportStore::Done = QStringLiteral("Import completed successfully.");

// Runs the tests with a core application, so no display is needed. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestImportStore)
#include "tst_importstore.moc"
