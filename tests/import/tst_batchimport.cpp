// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "CookbookFixture.h"
#include "OtmFixture.h"
#include "TestEnvironment.h"
#include "TinyHttpServer.h"
#include "frame/ErrorNumbers.h"
#include "frame/Settings.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

using namespace CookbookFixture;

// quelbo-batch import, run as a process.
class TestBatchImport : public QObject {
    Q_OBJECT

private:
    // What one run of the tool left behind. The exit code stays -1 unless the process ended by
    // itself, so a crash can't pass for one of the statuses 0, 1 and 2 the tests expect.
    struct Outcome {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Starts the tool, waits for its end and reads both streams as UTF-8. It can't use QVERIFY,
    // which returns without a value, so a run that doesn't end stops the whole test program
    // through qFatal.
    static Outcome batch(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral(QUELBO_BATCH_TOOL), arguments);
        // The limit is five minutes. The wait also gives false when the tool could not be started,
        // so a wrong tool path ends here too.
        if (!process.waitForFinished(300000))
            qFatal("quelbo-batch did not end");
        // After a crash QProcess's exitCode() means nothing, so the exit status is asked first.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Makes an empty cookbook with the tool's own "new" command and returns its path. The file
    // lies in the folder of env, so env must stay alive as long as the book is used.
    static QString newBook(TestEnvironment& env)
    {
        const QString book = env.path(QStringLiteral("book.qcb"));
        const Outcome made = batch({QStringLiteral("new"), book});
        if (made.exitCode != 0)
            qFatal("quelbo-batch new failed");
        return book;
    }

private Q_SLOTS:
    // A symbolic link where the cookbook's journal goes is said to be one,
    // naming it, not taken for another user's lock.
    void aJournalLinkIsSaidToBeOne()
    {
        TestEnvironment env;
        const QString book = newBook(env);
        // The link's target is not created, so the link dangles. That lets the last check of this
        // test tell whether the tool wrote through it.
        QVERIFY(QFile::link(env.path(QStringLiteral("elsewhere")), book + "-journal"));
        const BatchRun::Result run = BatchRun::run(
            {QStringLiteral("import"), book, QStringLiteral(QUELBO_OWN_TESTDATA "/Dips.mmf")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("'%1' is a symbolic link").arg(book + "-journal")),
                 qPrintable(run.err));
        // "exclusively" belongs to the message about a lock held by somebody else, which would
        // send the user looking for the wrong cause.
        QVERIFY2(!run.err.contains(QStringLiteral("exclusively")), qPrintable(run.err));
        // QFileInfo::exists follows links, but here it is given the target itself: a file at that
        // path could only have come from a write through the link.
        QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("elsewhere"))));
    }

    // A file with the same fault in every recipe gives the first ten reports
    // and then one line with the count of the rest.
    void aRepeatedReportIsShownTenTimesAndThenCounted()
    {
        TestEnvironment env;
        const QString book = newBook(env);
        const QString source = env.path(QStringLiteral("long.mmf"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each title is 120 letters and the loop's number, 121 or 122 characters, while a title
        // may have 100. So the 25 recipes fail for the same reason, though their titles differ.
        for (int i = 0; i < 25; ++i)
            file.write("MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: " +
                       QByteArray(120, 'x') + QByteArray::number(i) +
                       "\r\n Categories: Soups\r\n      Yield: 4\r\n\r\n  1 c  peas\r\n\r\n"
                       "MMMMM\r\n\r\n");
        file.close();
        const BatchRun::Result run = BatchRun::run({QStringLiteral("import"), book, source});
        QCOMPARE(run.exitCode, 1);
        // Ten reports are shown and 25 - 10 = 15 are left for the closing line. A change to the
        // loop's 25 must change the 15 in the text below as well.
        QCOMPARE(BatchRun::failureLines(run.err), 10);
        QVERIFY2(run.err.contains(QStringLiteral("15 more reports like the last one were not "
                                                 "shown.")),
                 qPrintable(run.err));
    }

    // Each row gives a file in the shared folder, further arguments and the number of recipes to
    // expect. An empty lastTitle means that the last title is not checked.
    void realFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("recipes");
        QTest::addColumn<QString>("lastTitle");
        QTest::newRow("Meal-Master")
            << "mealmaster/31000.mmf" << QStringList{} << 132 << "HOT VANILLA SAUCE";
        // The ending .TXT names no type by itself (wrongUsage has a row for that), so this file
        // can be imported only with --type.
        QTest::newRow("Meal-Master, .TXT named by --type")
            << "mealmaster/0222-1.TXT" << QStringList{"--type", "mmf"} << 110 << "";
        QTest::newRow("MasterCook")
            << "mastercook/webducks.mxp" << QStringList{"--on-error", "stop", "--remove-spaces"}
            << 196 << "";
    }
    // Imports a real file into a new cookbook, compares the printed counts with what is stored,
    // then imports that cookbook into a second one and compares the titles.
    void realFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(int, recipes);
        QFETCH(QString, lastTitle);
        // An empty path means that the shared files are not on this machine. The row is then
        // skipped, not failed, and no cookbook is made for it.
        const QString source = TestEnvironment::realData(file);
        if (source.isEmpty())
            QSKIP("the shared folder of real files is missing");
        TestEnvironment env;
        const QString book = newBook(env);
        // The options go after the source, so the tool has to accept them behind its positional
        // arguments.
        const Outcome run = batch(QStringList{QStringLiteral("import"), book, source} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.err.contains(QLatin1String("Import completed successfully.")));
        const Stored stored = readBack(book);
        QCOMPARE(stored.recipes.size(), recipes);
        // The recipe count comes from the table, but the chapter count is read back from the
        // cookbook, so the printed line must agree with the stored data. Output after this line is
        // allowed.
        QVERIFY(run.out.startsWith(QStringLiteral("%1 recipes and %2 chapters added.")
                                       .arg(recipes)
                                       .arg(stored.chapters.size())));
        if (!lastTitle.isEmpty())
            QCOMPARE(stored.recipes.last().RecipeName.toString(), lastTitle);

        // A cookbook file in its turn, by its extension.
        const QString copy = env.path(QStringLiteral("copy.qcb"));
        QCOMPARE(batch({QStringLiteral("new"), copy}).exitCode, 0);
        QCOMPARE(batch({QStringLiteral("import"), copy, book}).exitCode, 0);
        // Lists are equal only with the same titles in the same order, so a lost, doubled or moved
        // recipe fails here.
        QCOMPARE(readBack(copy).titles(), stored.titles());
    }

    // "-" reads the source from stdin; a failure names it "standard input".
    void webPages()
    {
        TestEnvironment env;
        const QString book = newBook(env);
        // Writes a page with the given JSON-LD block and returns its path. The lambda returns a
        // value, so a failed open ends in qFatal, not in QVERIFY. The file is closed when the
        // lambda returns, before the tool reads it.
        const auto page = [&](const char* name, const QByteArray& json) {
            QFile file(env.path(QLatin1String(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write");
            file.write("<html><head><script type=\"application/ld+json\">" + json +
                       "</script></head></html>");
            return file.fileName();
        };
        const QString soup = page("soup.html", "{\"@type\":\"Recipe\",\"name\":\"Soup\","
                                               "\"recipeIngredient\":[\"leeks\"]}");
        // The second page ends in .htm, the first in .html, so both endings must be taken for web
        // pages. Its JSON is well formed but describes no recipe.
        const QString news = page("news.htm", "{\"@type\":\"NewsArticle\"}");
        // Several pages and standard input; the type from the endings.
        std::unique_ptr<QProcess> tool =
            BatchRun::start({QStringLiteral("import"), book, soup, QStringLiteral("-"),
                             QStringLiteral("--type"), QStringLiteral("html")});
        QVERIFY(tool->waitForStarted());
        // The page on standard input uses microdata attributes, not JSON-LD, so one run covers
        // both ways of marking up a recipe.
        tool->write("<div itemscope itemtype=\"http://schema.org/Recipe\"><h1 itemprop=\"name\">"
                    "Stew</h1><p itemprop=\"recipeIngredient\">meat</p></div>");
        // Closing the channel gives the tool its end of input once the written bytes have gone
        // out. Without it a tool that reads to the end would go on waiting.
        tool->closeWriteChannel();
        BatchRun::Result run = BatchRun::finish(*tool);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("2 recipes and 1 chapters added.\n"));
        // The titles stand in the order of the sources on the command line, with standard input in
        // its place among the files.
        QCOMPARE(readBack(book).titles(), (QStringList{"Soup", "Stew"}));
        // A page without a recipe: its message, and exit status 1.
        run = BatchRun::run({QStringLiteral("import"), book, news, soup});
        // One bad page makes the exit status 1 but doesn't keep the next source from being
        // imported: the titles checked below have a further "Soup". A title already in the
        // cookbook is added again, not merged or refused.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("1 page without a recipe: ") + news),
                 qPrintable(run.err));
        QCOMPARE(readBack(book).titles(), (QStringList{"Soup", "Stew", "Soup"}));
        // Alone on the command line, the same page gets a different message, a full sentence
        // saying which form is read, in place of the count and name given among several pages.
        run = BatchRun::run({QStringLiteral("import"), book, news});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(news + QStringLiteral(" holds no recipe in a form this program "
                                                        "reads (schema.org Recipe data).")),
                 qPrintable(run.err));
        // Several files of another type are wrong usage.
        QCOMPARE(BatchRun::run({QStringLiteral("import"), book, QStringLiteral("a.mmf"),
                                QStringLiteral("b.mmf")})
                     .exitCode,
                 2);
    }

    // Fetches pages from a local server: first through a chain of redirects, then one that is
    // missing.
    void webAddresses()
    {
        for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "all_proxy"})
            qunsetenv(name);
        TestEnvironment env;
        const QString book = newBook(env);
        // The server answers from a thread of its own while the tool runs.
        QThread thread;
        // The constructor already listens, so the port in url() is known before the thread runs.
        // The server has no parent, because Qt refuses to move an object that has one to another
        // thread.
        auto* server = new TinyHttpServer;
        server->moveToThread(&thread);
        thread.start();
        // The guard also runs when a failed QCOMPARE leaves the function early. It is declared
        // after the thread and so runs before the thread's destructor, which aborts the program if
        // the thread is still running; wait() makes sure that it has ended.
        const auto stop = qScopeGuard([&] {
            QMetaObject::invokeMethod(server, &QObject::deleteLater);
            thread.quit();
            thread.wait();
        });
        // The tool must follow two steps here, "/redirect" to "/cookie" and "/cookie" to "/page",
        // before it gets a recipe.
        BatchRun::Result run =
            BatchRun::run({QStringLiteral("import"), book, server->url("/redirect")});
        QCOMPARE(run.exitCode, 0);
        const Stored stored = readBack(book);
        // The page has the single byte E8 for "è", and only its Content-Type header names
        // ISO-8859-1. Read as UTF-8 the title would come out damaged.
        QCOMPARE(stored.titles(), QStringList{QStringLiteral("Crème")});
        // The notes hold the address where the recipe was found at the end of the redirects, not
        // the one typed by the user.
        QCOMPARE(stored.recipes.first().Notes, server->url("/page"));
        run = BatchRun::run({QStringLiteral("import"), book, server->url("/missing")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("The page %1 could not be fetched: the server "
                                                 "answered 404 Not Found.")
                                      .arg(server->url("/missing"))),
                 qPrintable(run.err));
    }

    // One input that imports without a fault and one that fails. The err column is used for
    // failing rows only, so it is empty in the first.
    void standardInput_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QFile dips(QStringLiteral(QUELBO_OWN_TESTDATA "/Dips.mmf"));
        if (!dips.open(QIODevice::ReadOnly))
            qFatal("tests/data/Dips.mmf is missing");
        const QByteArray text = dips.readAll();
        QTest::newRow("a Meal-Master file") << text << 0 << QString();
        // The title has 120 characters where 100 are allowed. The expected text stops before the
        // line number, so it checks just that the source is called "standard input" and that a
        // line is given.
        QTest::newRow("a title too long")
            << QByteArray("MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: ") +
                   QByteArray(120, 'x') +
                   "\r\n Categories: Soups\r\n      Yield: 1\r\n\r\n  1 c  water\r\n"
                   "\r\nMMMMM\r\n"
            << 1 << "(standard input, line ";
    }
    // Gives the tool the input through a pipe. A good import is then repeated from a file with the
    // same bytes, and a failed one is checked for how it names its source.
    void standardInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        TestEnvironment env;
        const QString book = newBook(env);
        const QString copy = env.path(QStringLiteral("dips.mmf"));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();
        // "-" has no ending to tell the type, so --type is given, here in its form with an equals
        // sign; other tests pass the value as a separate argument.
        std::unique_ptr<QProcess> tool = BatchRun::start(
            {QStringLiteral("import"), book, QStringLiteral("-"), QStringLiteral("--type=mmf")});
        QVERIFY(tool->waitForStarted());
        tool->write(input);
        tool->closeWriteChannel();
        const BatchRun::Result run = BatchRun::finish(*tool);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            // The same recipes as from the file itself.
            const QString byFile = env.path(QStringLiteral("byfile.qcb"));
            QCOMPARE(batch({QStringLiteral("new"), byFile}).exitCode, 0);
            QCOMPARE(batch({QStringLiteral("import"), byFile, copy}).exitCode, 0);
            // Two empty lists would be equal as well, so first it must be certain that something
            // was imported.
            QVERIFY(!readBack(book).titles().isEmpty());
            QCOMPARE(readBack(book).titles(), readBack(byFile).titles());
        } else {
            // The message may not show a path in the system's temporary folder, which would mean
            // nothing to a user who piped the data in.
            QVERIFY2(run.err.contains(err) && !run.err.contains(QDir::tempPath()),
                     qPrintable(run.err));
        }
    }

    // The source has three recipes and the second is at fault. "stop" keeps the first, stored
    // before the failure; "continue" goes on to the third too.
    void onError_data()
    {
        QTest::addColumn<QString>("onError");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("stop") << "stop" << QStringList{"First"};
        QTest::newRow("continue") << "continue" << QStringList{"First", "Third"};
    }
    void onError()
    {
        QFETCH(QString, onError);
        QFETCH(QStringList, titles);
        TestEnvironment env;
        const QString book = newBook(env);
        const QString source = env.path(QStringLiteral("three.mmf"));
        // The 120 letters of the second title are over the limit of 100 that the expected message
        // names. The recipes around it are good, so what is stored shows where the import ended.
        writeMealMaster(source, {{"First", "Soups", "water"},
                                 {QString(120, u'x'), "Soups", "salt"},
                                 {"Third", "Soups", "pepper"}});
        // With logging on, the log keeps the whole report; stderr has its one line.
        const QString config = env.path(QStringLiteral("config"));
        Settings(config + QStringLiteral("/QuelboRcpFl/QuelboRcpFl.ini"))
            .save(QStringLiteral("LogOptions"), QStringLiteral("LogOn"), QStringLiteral("True"));
        // The log goes to the user's data folder, made for it; a log an
        // earlier version left beside the program is not touched.
        QFile log(env.path(QStringLiteral("data/QuelboRcpFl/LogFile.Txt")));
        // There may be no such file. Its time is then an invalid QDateTime, and two invalid ones
        // compare equal, so the later check also works without a file.
        const QFileInfo besideTool(QFileInfo(QStringLiteral(QUELBO_BATCH_TOOL)).absolutePath() +
                                   QStringLiteral("/LogFile.Txt"));
        const QDateTime besideToolChanged = besideTool.lastModified();
        QProcessEnvironment environment = BatchRun::withConfigHome(config);
        // Sends the user's data folder into the test's own folder, so the log of whoever runs the
        // tests is neither read nor written.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), env.path(QStringLiteral("data")));
        const BatchRun::Result run = BatchRun::run(
            {QStringLiteral("import"), book, source, QStringLiteral("--on-error"), onError}, 120000,
            environment);
        // The status is 1 in both rows: going on after a failure does not make the import a
        // success.
        QCOMPARE(run.exitCode, 1);
        // The failure's line names the source file and line.
        QVERIFY2(run.err.startsWith(
                     QStringLiteral("quelbo-batch: %1 (Field 'Recipes.RecipeName' holds at most "
                                    "100 characters.) (%2, line 21) (3163)\n")
                         .arg(ErrorNumbers::description(ErrorNumbers::FieldTooSmall), source)),
                 qPrintable(run.err));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // QFileInfo keeps the values it has read, so a new object is made to get the time from the
        // disk again.
        QCOMPARE(QFileInfo(besideTool.filePath()).lastModified(), besideToolChanged);
        const QString entry = QString::fromUtf8(log.readAll());
        QVERIFY2(
            entry.contains(QLatin1String("Module: ImportForm.ImportMMF\r\nError Number: 3163")),
            qPrintable(entry));
        QCOMPARE(readBack(book).titles(), titles);
        // The printed line has the singular for one recipe, "1 recipe" after "stop", and the
        // plural for "continue", "2 recipes". The good recipes share the category Soups, hence one
        // chapter in both rows.
        const QString recipes = titles.size() == 1
                                    ? QStringLiteral("1 recipe")
                                    : QStringLiteral("%1 recipes").arg(titles.size());
        QVERIFY2(run.out.startsWith((recipes + QStringLiteral(" and 1 chapter added.")).toUtf8()),
                 run.out.constData());
    }

    // "BOOK" stands for the cookbook's path, which is not known until the test has its folder. The
    // named sources are not created, so the tool must find the usage error without reading one.
    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no source") << QStringList{"import", "BOOK"};
        QTest::newRow("unknown ending") << QStringList{"import", "BOOK", "recipes.txt"};
        QTest::newRow("unknown type") << QStringList{"import", "BOOK", "x.mmf", "--type", "doc"};
        QTest::newRow("unknown encoding")
            << QStringList{"import", "BOOK", "x.mmf", "--encoding", "latin-9"};
        QTest::newRow("on-error without value")
            << QStringList{"import", "BOOK", "x.mmf", "--on-error"};
    }
    // Status 2 is kept for wrong usage, apart from the 1 of a failed import. The cookbook must
    // keep the same bytes, not just the same recipes.
    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        TestEnvironment env;
        const QString book = newBook(env);
        arguments.replaceInStrings(QStringLiteral("BOOK"), book);
        const QByteArray before = fileBytes(book);
        QCOMPARE(batch(arguments).exitCode, 2);
        QCOMPARE(fileBytes(book), before);
    }

    // The same contents under two names: .OTM tells the type by itself, while .db needs --type.
    void cookworksFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("by its ending") << "MENU.OTM" << QStringList{};
        QTest::newRow("named by --type") << "menu.db" << QStringList{"--type", "otm"};
    }
    void cookworksFile()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        TestEnvironment env;
        const QString book = newBook(env);
        const QString source = env.path(name);
        // The rows refer to each other by keys: the recipe's 7 leads to the chapter "Breads", and
        // the unit "C" to the word "cups". The texts expected below come out right only if these
        // links are followed.
        OtmSource(source)
            .cookbook(7, "Breads")
            .ingredient(1, "flour")
            .misc("U", "C", "cups")
            .recipe(1, "Bread", "Knead.", 7, "Plain", "Daily")
            .quantity(1, "C", "I", 1, 3, 3, "");
        const Outcome run = batch(QStringList{QStringLiteral("import"), book, source} + options);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.out.startsWith(QLatin1String("1 recipe and 1 chapter added.")));
        const Stored stored = readBack(book);
        QCOMPARE(stored.titles(), QStringList{"Bread"});
        QCOMPARE(stored.recipes.first().chapter, QStringLiteral("Breads"));
        // The ingredient lines come first and the directions after them, in one text. The blank
        // before the line break is part of the expected result.
        QCOMPARE(stored.recipes.first().Recipe.toString(),
                 QStringLiteral("3 cups flour \r\nKnead."));
        QCOMPARE(stored.recipes.first().Notes.toString(), QStringLiteral("Plain\r\nDaily"));
    }

    // Damaged Access files through the whole tool: a reported failure and
    // exit 1, never a signal, and the cookbook as it was.
    void damagedJetFiles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("amount");
        // Two types with four cuts and three patterns of changed bytes make 14 rows. Both types
        // get the same source file, so each reader meets the same damage.
        for (const char* type : {"qcb", "otm"}) {
            for (const int size : {100, 3000, 9000, 30000})
                QTest::addRow("%s, cut to %d bytes", type, size) << type << "cut" << size;
            for (const int every : {7, 61, 4093})
                QTest::addRow("%s, every %dth byte changed", type, every)
                    << type << "flip" << every;
        }
    }
    void damagedJetFiles()
    {
        QFETCH(QString, type);
        QFETCH(QString, how);
        QFETCH(int, amount);
        TestEnvironment env;
        const QString book = newBook(env);
        QFile whole(QStringLiteral(QUELBO_OWN_TESTDATA "/jet/testV1997.mdb"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        // A cut keeps the first bytes. Otherwise the first 2048 bytes stay whole and changes start
        // at 2048 + amount / 2: for 7 at 2051, 2058 and so on, for 4093 at 4094 and 8187. XOR with
        // a value other than zero is certain to change a byte.
        if (how == QLatin1String("cut"))
            bytes.truncate(amount);
        else
            for (qsizetype i = 2048 + amount / 2; i < bytes.size(); i += amount)
                bytes[i] = char(bytes[i] ^ 0x5a);
        const QString source = env.path(QStringLiteral("damaged.mdb"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The cookbook's contents are compared as dumped text, so a difference in the file that
        // leaves its contents alone would not fail the test.
        const QString before = batch({QStringLiteral("dump"), book}).out;

        // The process is run here and not through batch(), so that a hang of over a minute fails
        // this one row; batch() would end the whole test program.
        QProcess process;
        process.start(QStringLiteral(QUELBO_BATCH_TOOL),
                      {QStringLiteral("import"), book, source, QStringLiteral("--type"), type});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        // A failure, one line "quelbo-batch: <description> (<number>)" naming the file,
        // or the one message for a copy that kept no tables of the kind.
        const QString err = QString::fromUtf8(process.readAllStandardError());
        // Without the multiline option "^" matches only at the start of the output, and [^\n]*
        // keeps the match on one line, so the first line must hold both path and number. The path
        // is escaped because its dots would match any character.
        QVERIFY2(QRegularExpression(QStringLiteral("^quelbo-batch: [^\n]*%1[^\n]* \\(\\d+\\)\n")
                                        .arg(QRegularExpression::escape(source)))
                         .match(err)
                         .hasMatch() ||
                     err.contains(QLatin1String("damaged.mdb is not a ")),
                 qPrintable(err));
        // "Error Number" occurs in the long report that goes to the log; stderr gets the short
        // line.
        QVERIFY(!err.contains(QLatin1String("Error Number")));
        QCOMPARE(batch({QStringLiteral("dump"), book}).out, before);
        QCOMPARE(fileBytes(source), bytes);
    }

    void notACookbookLeavesBothFiles()
    {
        TestEnvironment env;
        const QString book = newBook(env);
        const QString source = env.path(QStringLiteral("fake.qcb"));
        {
            // The block closes the file, and so writes out its buffer, before the tool opens it.
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a database\n");
        }
        const Outcome run = batch({QStringLiteral("import"), book, source,
                                   QStringLiteral("--on-error"), QStringLiteral("stop")});
        QCOMPARE(run.exitCode, 1);
        // The start and the end of the whole output are checked, so the text with 3343 must come
        // last. What stands between them is left open.
        QVERIFY2(run.err.startsWith(QLatin1String("quelbo-batch: Unrecognized database format")) &&
                     run.err.endsWith(QLatin1String(" (3343)\n")),
                 qPrintable(run.err));
        QCOMPARE(fileBytes(source), QByteArray("not a database\n"));
        QVERIFY(readBack(book).recipes.isEmpty());
    }
};

// Runs the test with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBatchImport)
#include "tst_batchimport.moc"
