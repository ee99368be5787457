// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "ShortBusyTimeout.h"
#include "StoreFixture.h"
#include "frame/ErrorNumbers.h"
#include "store/BackupCopy.h"
#include "store/BatchedTransaction.h"
#include "store/SqliteConnection.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace StoreFixture;

// Cookbook files under faults: stale journals, locks held by another
// program, full disks, named pipes, query texts wide and deep. Most run the
// batch tool as a user's script would.
class TestStoreFaults : public QObject {
    Q_OBJECT

    // The first column of every row of sql, read with a connection of our own.
    static QStringList sqlite(const QString& path, const char* sql)
    {
        // SQLite can leave the handle null when it has no memory for it; starting from null keeps
        // the sqlite3_close() below valid in that case too.
        sqlite3* db = nullptr;
        QStringList rows;
        // Without SQLITE_OPEN_CREATE a missing file gives "<cannot open>" instead of a new empty
        // database. Read-write is needed for two reasons: some tests change a cookbook through
        // this helper, and SQLite can play a hot journal back only where it may write.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still hands out a handle, which has to be closed like a good
            // one.
            sqlite3_close(db);
            return {QStringLiteral("<cannot open>")};
        }
        sqlite3_stmt* statement = nullptr;
        // Only the first statement of the text is compiled, because the tail pointer is null;
        // callers that need two statements call twice. An error becomes a row of its own, so a
        // failed comparison prints SQLite's message next to the expected value.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
            rows << QString::fromUtf8(sqlite3_errmsg(db));
        } else {
            int rc;
            // Statements that return no rows, such as UPDATE or CREATE TRIGGER, reach SQLITE_DONE
            // at the first step and give an empty list. A step that fails midway adds its message
            // after the rows already read.
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
                rows << QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            if (rc != SQLITE_DONE)
                rows << QString::fromUtf8(sqlite3_errmsg(db));
        }
        // The statement goes before the connection: sqlite3_close() refuses to close while a
        // statement is still open. After a failed prepare the pointer is null, which
        // sqlite3_finalize() accepts.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // The failure body throws; number 0 when it throws none.
    template <class Body> static QuelboError failureFrom(Body&& body)
    {
        // Only QuelboError is caught. An exception of another type passes through and fails the
        // test instead of looking like the expected failure.
        try {
            body();
        } catch (const QuelboError& e) {
            return e;
        }
        return QuelboError(0, QString());
    }

    // Mounts a small tmpfs at a new folder; false where that is not allowed
    // (not root). unmountAtEnd() takes it away when its guard goes.
    static bool mountSmallFileSystem(const QString& folder, unsigned long flags,
                                     const char* options)
    {
        // QDir::mkdir() is false for a folder that already exists, so nothing is mounted over one
        // in use. The flags and options go straight to mount(2), for example MS_RDONLY or
        // "size=64k".
        return QDir().mkdir(folder) && ::mount("tmpfs", QFile::encodeName(folder).constData(),
                                               "tmpfs", flags, options) == 0;
    }
    // The result has to be kept in a local variable, since a discarded guard would unmount at
    // once. The tests declare it after their TestEnvironment, so it goes first and the folder is
    // unmounted before the environment is destroyed.
    static auto unmountAtEnd(const QString& folder)
    {
        // The folder is captured by value, so the guard doesn't depend on the caller's string.
        // MNT_DETACH takes the mount out of the tree even if a file on it is still open, as can
        // happen when a failed check returns early.
        return qScopeGuard(
            [folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
    }

    // Counts through the raw SQLite helper, so the number doesn't depend on the store code under
    // test. An error text in place of the number converts to 0, so only a count above 0 proves
    // that the table was read.
    static int recipeCount(const QString& path)
    {
        return sqlite(path, "SELECT count(*) FROM Recipes").value(0).toInt();
    }

    // Leaves a hot journal beside path, as a program killed in the middle of a
    // long transaction does: a child process changes many pages in a
    // transaction that spills to the file, and dies before it commits.
    static void leaveHotJournal(const QString& path)
    {
        // The name is encoded before the fork, and the child opens its own connection after it: a
        // SQLite connection must not be carried across a fork.
        const QByteArray file = QFile::encodeName(path);
        const pid_t child = fork();
        if (child == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(file.constData(), &db);
            // With a cache of 4 pages SQLite has to write changed pages into the file before any
            // commit, and it syncs their old content to the journal first. Pages that are new in
            // the transaction need no journal copy, so it is the UPDATE over the existing recipes
            // that makes the journal grow. The 4000 filler rows of 1000 bytes add about 4 MB to
            // the file.
            sqlite3_exec(db,
                         "PRAGMA cache_size = 4; BEGIN; "
                         "CREATE TABLE Filler (x); "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 4000) INSERT INTO Filler SELECT randomblob(1000) FROM n; "
                         "UPDATE Recipes SET Recipe = hex(randomblob(2000));",
                         nullptr, nullptr, nullptr);
            _exit(0); // no COMMIT, no close: the journal stays hot
        }
        // The child must be gone before anyone looks at the file: while its locks are held SQLite
        // takes the journal for one in use, not for one to play back.
        int status = 0;
        waitpid(child, &status, 0);
        // Callers pass a book of 200 recipes with bodies of 400 characters, 80000 bytes of old
        // text, so a journal of original pages passes 50000 easily. A failed check leaves this
        // helper only; the test goes on but is recorded as failed.
        QVERIFY(QFileInfo(path + QStringLiteral("-journal")).size() > 50000);
    }

    // A Meal-Master file of count recipes filed under ten chapters.
    static QString mealMasterFile(TestEnvironment& env, const QString& name, int count,
                                  int bodyLines = 3)
    {
        QFile file(env.path(name));
        // An empty name tells the caller that no file was written.
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        QByteArray text;
        // The chapter is the recipe number modulo ten: recipe 37 goes under "Chapter 7". Ten
        // recipes or more therefore give exactly ten chapters, which the test of two imports at
        // once counts on.
        for (int i = 0; i < count; ++i) {
            text += "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n      Title: Recipe " +
                    QByteArray::number(i) + "\r\n Categories: Chapter " +
                    QByteArray::number(i % 10) + "\r\n   Servings: 4\r\n\r\n";
            for (int line = 0; line < bodyLines; ++line)
                text += "  1 cup flour, line " + QByteArray::number(line) +
                        " of a body long enough to fill pages\r\n";
            text += "MMMMM\r\n\r\n";
        }
        // The QFile is closed, and its buffer written out, when it goes out of scope at the
        // return, so the caller gets the name of a complete file.
        file.write(text);
        return file.fileName();
    }

    // Makes a cookbook with the chapter Soups and the recipes "Soup 0", "Soup 1" and so on, each
    // with a body of bodyLength times 'b'. The chapter is made for a count of 0 too: tests that
    // later add rows with the chapter ID 1 need it there.
    static QString bookWithRecipes(TestEnvironment& env, const QString& name, int count,
                                   int bodyLength = 4)
    {
        auto db = newCookbook(env, name);
        const qint32 chapter = addChapter(*db, QStringLiteral("Soups"));
        for (int i = 0; i < count; ++i)
            addRecipe(*db, chapter, QStringLiteral("Soup %1").arg(i),
                      QString(bodyLength, QLatin1Char('b')));
        // Closed before the name is returned, so that no connection of this process holds the file
        // when the batch tool, a forked child or a raw connection opens it.
        db->close();
        return env.path(name);
    }

private Q_SLOTS:
    // A journal left by a killed program beside a cookbook's name is never
    // played into the new file that takes the name.
    void staleJournalIsNeverPlayedIntoANewFile_data()
    {
        // The expected count shows whose content the target holds: 0 for a new cookbook, 3 for the
        // recipes exported from source.qcb. If the old journal were played back, the 200 recipes
        // of the earlier book would show.
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("recipes");
        QTest::newRow("new after the file was deleted") << "deleted" << 0;
        QTest::newRow("new --overwrite") << "overwrite" << 0;
        QTest::newRow("export creates a missing target") << "export" << 3;
    }

    // Each row puts a large book with a hot journal at the target's name, lets the tool make a new
    // file there and checks that nothing of the old one appears in it.
    void staleJournalIsNeverPlayedIntoANewFile()
    {
        QFETCH(QString, how);
        QFETCH(int, recipes);
        TestEnvironment env;
        const QString target = bookWithRecipes(env, QStringLiteral("T.qcb"), 200, 400);
        const QString source = bookWithRecipes(env, QStringLiteral("source.qcb"), 3);
        leaveHotJournal(target);
        BatchRun::Result run;
        if (how == QLatin1String("deleted")) {
            // Only the cookbook is removed. Its journal stays beside the free name, where SQLite
            // would take it for the journal of whatever file comes next.
            QVERIFY(QFile::remove(target));
            run = BatchRun::run({"new", target});
        } else if (how == QLatin1String("overwrite")) {
            // Here the old cookbook and its journal are both still in place when the tool starts,
            // so the tool has to deal with the pair.
            run = BatchRun::run({"new", target, "--overwrite"});
        } else {
            QVERIFY(QFile::remove(target));
            run = BatchRun::run({"export", source, "--scope", "file", "--cookbook", target});
        }
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The tool opens the file first, as a user's next step would, and the raw connection looks
        // at it afterwards. Either of them would play back a journal that still counted as hot, so
        // its effect would be visible in the checks below.
        const BatchRun::Result dump = BatchRun::run({"dump", target});
        QVERIFY2(dump.exitCode == 0, qPrintable(dump.err));
        QCOMPARE(sqlite(target, "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(recipeCount(target), recipes);
        // The killed transaction had about 4 MB of filler, so a file below 100000 bytes can't hold
        // its pages.
        QVERIFY(QFileInfo(target).size() < 100000);
        // Playing a journal back deletes it as well, so this check means something only together
        // with the count and the size above.
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
    }

    // The backup copy taken at File > Open replaces the old copy together
    // with any journal beside it.
    void backupCopyTakesNoStaleJournal()
    {
        TestEnvironment env;
        const QString book = bookWithRecipes(env, QStringLiteral("book.qcb"), 2);
        // The old backup has 200 recipes and the book has 2, so the count at the end tells which
        // content the copy holds.
        const QString backup = bookWithRecipes(env, QStringLiteral("Backup.QCB"), 200, 400);
        leaveHotJournal(backup);
        BackupCopy::take(book, backup);
        // Looked at before the raw connection opens the copy, because opening it would play back a
        // hot journal and delete it, and hide that it had been left there.
        QVERIFY(!QFileInfo::exists(backup + QStringLiteral("-journal")));
        QCOMPARE(sqlite(backup, "PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(recipeCount(backup), 2);
    }

    // A backup copy into a full data folder is said as a full disk naming
    // the copy; the earlier copy stays whole.
    void backupCopyOntoAFullDisk()
    {
        TestEnvironment env;
        const QString book = bookWithRecipes(env, QStringLiteral("book.qcb"), 200, 400);
        const QString folder = env.path(QStringLiteral("small"));
        // The book's texts alone are 200 times 400, or 80000 bytes, and 64k is 65536, so the copy
        // can't fit whatever the database adds to them.
        if (!mountSmallFileSystem(folder, 0, "size=64k"))
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        const auto unmount = unmountAtEnd(folder);
        const QString backup = folder + QStringLiteral("/Backup.QCB");
        {
            // The earlier copy is plain text on purpose: its exact bytes can be compared
            // afterwards. The inner scope closes the file, which writes it out before the backup
            // is taken.
            QFile old(backup);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the earlier copy");
        }
        try {
            BackupCopy::take(book, backup);
            QFAIL("a copy larger than the disk was taken");
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), ErrorNumbers::DiskFull);
            QVERIFY2(e.description().startsWith(QStringLiteral("The disk is full: '") + backup +
                                                QStringLiteral("' could not be written.")),
                     qPrintable(e.description()));
        }
        QFile old(backup);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the earlier copy"));
        // Hidden files are listed too, so a partial copy left under a temporary or a dot name
        // would also fail this.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Backup.QCB"});
    }

    // A named pipe blocks whoever opens it until a writer comes: it is
    // refused before anything opens it.
    void namedPipeIsRefusedAtOnce_data()
    {
        // The real paths exist only once a row runs and makes its TestEnvironment, so the table
        // holds the words PIPE and BOOK and the test puts the paths in. The rows cover the pipe as
        // something to read (dump, query, import) and as something to write (export).
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("dump") << QStringList{"dump", "PIPE"};
        QTest::newRow("query") << QStringList{"query", "PIPE", "SELECT * FROM Recipes"};
        QTest::newRow("import mmf") << QStringList{"import", "BOOK", "PIPE", "--type", "mmf"};
        QTest::newRow("import mxp") << QStringList{"import", "BOOK", "PIPE", "--type", "mxp"};
        QTest::newRow("import qcb") << QStringList{"import", "BOOK", "PIPE", "--type", "qcb"};
        QTest::newRow("export text")
            << QStringList{"export", "BOOK", "--scope", "file", "--text", "PIPE"};
        QTest::newRow("export cookbook")
            << QStringList{"export", "BOOK", "--scope", "file", "--cookbook", "PIPE"};
        QTest::newRow("export clipboard text")
            << QStringList{"export", "BOOK", "--scope", "file", "--clipboard-text", "PIPE"};
    }

    // Runs one command with a pipe that nobody holds open at its other end. A plain open for
    // reading or for writing would wait there forever, so an exit code with a message shows that
    // the tool checked the kind of file first.
    void namedPipeIsRefusedAtOnce()
    {
        QFETCH(QStringList, arguments);
        TestEnvironment env;
        const QString book = bookWithRecipes(env, QStringLiteral("book.qcb"), 2);
        const QString pipe = env.path(QStringLiteral("pipe.qcb"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Replacement works on parts of strings and respects case: the option --cookbook and the
        // file name pipe.qcb stay as they are, only the capital words change.
        arguments.replaceInStrings(QStringLiteral("PIPE"), pipe);
        arguments.replaceInStrings(QStringLiteral("BOOK"), book);
        const BatchRun::Result run = BatchRun::run(arguments, 20000);
        QVERIFY2(run.exitCode == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("is not an ordinary file")), qPrintable(run.err));
        QCOMPARE(BatchRun::failureLines(run.err), 1);
        // An import that is refused must leave the two recipes as they were, and the export rows
        // must not change their source either.
        QCOMPARE(recipeCount(book), 2);
    }

    // One clear message for each cause, and only one.
    void oneClearMessagePerCause_data()
    {
        // The exit code separates the two kinds of failure: 2 for a command line that can't be
        // right, 1 for a file that can't be used.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // 2147483648 is one more than 2147483647, the highest signed 32-bit number, so this is the
        // smallest ID that is out of range.
        QTest::newRow("recipe ID out of range")
            << QStringList{"export", "BOOK", "--scope", "recipe:2147483648", "--text", "OUT"} << 2
            << "the ID 2147483648 in --scope recipe:2147483648 is out of range";
        QTest::newRow("text target is a folder")
            << QStringList{"export", "BOOK", "--scope", "file", "--text", "FOLDER"} << 1
            << "' is a folder, not a file.";
        QTest::newRow("cookbook target is a folder")
            << QStringList{"export", "BOOK", "--scope", "file", "--cookbook", "FOLDER"} << 1
            << "' is a folder, not a file.";
        QTest::newRow("folder as cookbook")
            << QStringList{"dump", "FOLDER"} << 1 << "' is a folder, not a file.";
        QTest::newRow("missing Meal-Master source")
            << QStringList{"import", "BOOK", "MISSING", "--type", "mmf"} << 1 << "File not found";
        QTest::newRow("missing MasterCook source")
            << QStringList{"import", "BOOK", "MISSING", "--type", "mxp"} << 1 << "File not found";
        // A missing cookbook gets another wording than a missing text source in the two rows
        // above, so the expected message is set per row.
        QTest::newRow("missing cookbook source")
            << QStringList{"import", "BOOK", "MISSING", "--type", "qcb"} << 1
            << "Couldn't find file";
    }

    // Fills the placeholders, runs the command once and checks the exit code, the message and that
    // neither the book nor the folder was changed.
    void oneClearMessagePerCause()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestEnvironment env;
        const QString book = bookWithRecipes(env, QStringLiteral("book.qcb"), 2);
        QVERIFY(QDir().mkdir(env.path(QStringLiteral("folder"))));
        arguments.replaceInStrings(QStringLiteral("BOOK"), book);
        arguments.replaceInStrings(QStringLiteral("FOLDER"), env.path(QStringLiteral("folder")));
        arguments.replaceInStrings(QStringLiteral("MISSING"), env.path(QStringLiteral("gone")));
        arguments.replaceInStrings(QStringLiteral("OUT"), env.path(QStringLiteral("out.txt")));
        const BatchRun::Result run = BatchRun::run(arguments);
        QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(BatchRun::failureLines(run.err) <= 1);
        QCOMPARE(recipeCount(book), 2);
        // An export aimed at the folder must not have put a file in its place.
        QVERIFY(QFileInfo(env.path(QStringLiteral("folder"))).isDir());
    }

    // A name whose bytes are not UTF-8 is refused, never read or written
    // under a changed name.
    void fileNameThatIsNotUtf8IsRefused()
    {
        TestEnvironment env;
        QProcess shell;
        shell.setWorkingDirectory(env.folder());
        // The shell builds the name because a QString can't carry the byte: printf turns \377 into
        // 0xFF, which never occurs in UTF-8. The backslash is doubled for the C++ literal. The
        // tool's path is passed as $0, so it needs no quoting inside the script.
        shell.start(QStringLiteral("sh"), {"-c", "\"$0\" new \"$(printf 'bad\\377.qcb')\"",
                                           QStringLiteral(QUELBO_BATCH_TOOL)});
        QVERIFY(shell.waitForFinished(20000));
        QCOMPARE(shell.exitCode(), 2);
        QVERIFY(shell.readAllStandardError().contains("is not valid UTF-8"));
        // The folder was empty before, so an empty list rules out a file under the raw name as
        // well as one under a changed name.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{});
        // A name that came through with its bad bytes replaced names no file.
        const QString changed = env.path(QStringLiteral("bad\uFFFD.qcb"));
        // U+FFFD is the character that decoders put in place of bytes they can't read. Opening
        // gives the same error as creating although no such file exists, so the name is judged
        // before the file is looked for.
        QCOMPARE(failureOf([&] { Workspace().createDatabase(changed); }),
                 int(ErrorNumbers::FileNameNotUtf8));
        QCOMPARE(failureOf([&] { Workspace().openDatabase(changed); }),
                 int(ErrorNumbers::FileNameNotUtf8));
    }

    // A cookbook made in a folder that cannot be written: the message names
    // the folder (a read-only file system, where one can be mounted).
    void readOnlyFolderIsNamed()
    {
        TestEnvironment env;
        const QString mountPoint = env.path(QStringLiteral("readonly"));
        // Mounting needs root, and root isn't stopped by permission bits, so the folder has to be
        // unwritable by its file system.
        if (!mountSmallFileSystem(mountPoint, MS_RDONLY, "size=64k"))
            QSKIP("a read-only tmpfs cannot be mounted here (needs root)");
        const auto unmount = unmountAtEnd(mountPoint);
        const BatchRun::Result run = BatchRun::run({"new", mountPoint + "/new.qcb"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(
            run.err.contains(QStringLiteral("the folder '%1' cannot be written").arg(mountPoint)),
            qPrintable(run.err));
        QCOMPARE(BatchRun::failureLines(run.err), 1);
    }

    // Query texts as wide as a search over hundreds of chapters and as deep
    // or as large as a hostile text: wide ones run, the others get one
    // syntax error that says which limit they pass.
    void deepAndWideQueryTexts_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("rows"); // -1: refused
        QTest::addColumn<QString>("refusal");
        // These two texts repeat the program's messages with their limits in them; a changed limit
        // needs a change here and in the rows next to it.
        const QString tooDeep =
            QStringLiteral("it nests too deeply (parentheses at most 24 levels deep)");
        const QString tooMany = QStringLiteral(
            "it has too many terms (at most 10000 comparisons, of which at most 1000 with LIKE)");
        QStringList ors;
        // The terms ask for the IDs 1 to 3000 and the book has five recipes, so the answer is 5
        // rows.
        for (int id = 1; id <= 3000; ++id)
            ors << QStringLiteral("RecipeID = %1").arg(id);
        QTest::newRow("3000 ORs") << ors.join(QStringLiteral(" OR ")) << 5 << QString();
        // Each term matches the name of every recipe in the book, so joining them with AND still
        // selects all five; only the number of terms varies.
        const auto likes = [](int count) {
            QStringList terms;
            for (int i = 0; i < count; ++i)
                terms << QStringLiteral("RecipeName LIKE '*Soup*'");
            return terms.join(QStringLiteral(" AND "));
        };
        // 1000 is the last count that runs and 1001 the first that is refused. The 3000 of the
        // third row are far below 10000 comparisons, so it is the limit on LIKE that stops them.
        QTest::newRow("1000 LIKE ANDs") << likes(1000) << 5 << QString();
        QTest::newRow("1001 LIKE ANDs") << likes(1001) << -1 << tooMany;
        QTest::newRow("3000 LIKE ANDs") << likes(3000) << -1 << tooMany;
        const QString accented(1000, QChar(0x00E9));
        // The star and 999 letters make exactly 1000 characters. Each é takes two bytes in UTF-8,
        // 1999 bytes in all, so the row also shows that the limit counts characters. No body
        // contains such a run, hence 0 rows.
        QTest::newRow("LIKE pattern of 1000 characters")
            << "Recipe LIKE '*" + accented.left(999) + "'" << 0 << QString();
        // The star and all 1000 letters make 1001 characters, one too many.
        QTest::newRow("LIKE pattern of 1001 characters")
            << "Recipe LIKE '*" + accented + "'" << -1
            << "a LIKE pattern is too long (at most 1000 characters)";
        // An even number of NOTs cancels out and leaves RecipeID = 1, one row. The odd 7801 of the
        // next row negate it and leave the other four of the five recipes. Neither chain counts as
        // nesting, which is limited for parentheses.
        QTest::newRow("7800 NOTs")
            << QStringLiteral("NOT ").repeated(7800) + "RecipeID = 1" << 1 << QString();
        QTest::newRow("7801 NOTs")
            << QStringLiteral("NOT ").repeated(7801) + "RecipeID = 1" << 4 << QString();
        QTest::newRow("4300 parentheses") << QStringLiteral("(").repeated(4300) + "RecipeID = 1" +
                                                 QStringLiteral(")").repeated(4300)
                                          << -1 << tooDeep;
        QTest::newRow("4300 NOT (") << QStringLiteral("NOT (").repeated(4300) + "RecipeID = 1" +
                                           QStringLiteral(")").repeated(4300)
                                    << -1 << tooDeep;
        // Twenty levels are below the limit of 24, so ordinary nesting still runs.
        QTest::newRow("20 parentheses")
            << QStringLiteral("(").repeated(20) + "RecipeID = 1" + QStringLiteral(")").repeated(20)
            << 1 << QString();
        // The closing parentheses are missing as well, but the report has to be about the depth.
        QTest::newRow("unclosed 4300")
            << QStringLiteral("(").repeated(4300) + "RecipeID = 1" << -1 << tooDeep;
    }

    // Sends the same text through the two ways a query comes in, the query command and the query
    // scope of an export, and expects both to agree: either both are refused, or both find the
    // given number of recipes.
    void deepAndWideQueryTexts()
    {
        QFETCH(QString, where);
        QFETCH(int, rows);
        QFETCH(QString, refusal);
        TestEnvironment env;
        const QString book = bookWithRecipes(env, QStringLiteral("book.qcb"), 5);
        const QString query = QStringLiteral("SELECT * FROM Recipes WHERE ") + where;
        const BatchRun::Result found = BatchRun::run({"query", book, query});
        const QString out = env.path(QStringLiteral("out.txt"));
        const BatchRun::Result exported =
            BatchRun::run({"export", book, "--scope", "query:" + query, "--text", out});
        if (rows < 0) {
            for (const BatchRun::Result& run : {found, exported}) {
                QCOMPARE(run.exitCode, 1);
                QVERIFY2(run.err.contains(QStringLiteral(" (3075)\n")),
                         qPrintable(run.err.left(2000)));
                // The text may repeat a clause thousands of times, yet it must lead to one failure
                // line. Messages are cut to 2000 characters when printed, to keep the test log
                // readable.
                QCOMPARE(BatchRun::failureLines(run.err), 1);
            }
            QVERIFY2(exported.err.contains(refusal), qPrintable(exported.err.left(2000)));
            return;
        }
        QVERIFY2(found.exitCode == 0, qPrintable(found.err.left(2000)));
        // The query command writes one line per recipe, and the bodies made here have no line
        // breaks, so counting line ends counts recipes.
        QCOMPARE(found.out.count('\n'), rows);
        if (rows == 0)
            return; // an empty selection writes nothing
        QVERIFY2(exported.exitCode == 0, qPrintable(exported.err.left(2000)));
        // The blank after "Soup" matters: it matches the names "Soup 0" to "Soup 4" but not the
        // chapter "Soups".
        QCOMPARE(fileBytes(out).count("Soup "), rows);
    }

    // 10,000 terms (too long for one command-line argument) through the store.
    void tenThousandTermsRun()
    {
        TestEnvironment env;
        const QString path = bookWithRecipes(env, QStringLiteral("book.qcb"), 5);
        auto db = Workspace().openDatabase(path);
        for (const char* op : {" OR ", " AND "}) {
            QStringList terms;
            // With OR the terms are RecipeID = 1 to RecipeID = 10000 and match all five recipes.
            // With AND they are RecipeID <= 1 to RecipeID <= 10000, and only the recipe with ID 1
            // meets all of them.
            for (int id = 1; id <= 10000; ++id)
                terms << (QLatin1String(op) == QLatin1String(" OR ")
                              ? QStringLiteral("RecipeID = %1").arg(id)
                              : QStringLiteral("RecipeID <= %1").arg(id));
            auto rows = db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE ") +
                                          terms.join(QLatin1String(op)));
            rows->moveLast();
            QCOMPARE(rows->recordCount(), QLatin1String(op) == QLatin1String(" OR ") ? 5 : 1);
            // One term more, or a text longer than a million characters, is refused.
            const QuelboError tooMany = failureFrom([&] {
                // The same 10000 terms plus one: 10001 is the first count that is refused.
                db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE ") +
                                  terms.join(QLatin1String(op)) + QLatin1String(op) +
                                  QStringLiteral("RecipeID = 1"));
            });
            QCOMPARE(tooMany.number(), int(ErrorNumbers::SyntaxErrorInQuery));
            QVERIFY2(tooMany.description().contains(QStringLiteral("it has too many terms")),
                     qPrintable(tooMany.description().left(300)));
        }
        // The quoted name alone has a million characters, so the SELECT in front of it takes the
        // text past the limit. It is a single comparison, so the limit on terms plays no part.
        const QuelboError tooLong = failureFrom([&] {
            db->openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE RecipeName = '") +
                              QString(1000000, QLatin1Char('x')) + QStringLiteral("'"));
        });
        QCOMPARE(tooLong.number(), int(ErrorNumbers::SyntaxErrorInQuery));
        QVERIFY2(tooLong.description().endsWith(
                     QStringLiteral("': it is too long (at most 1000000 characters).")),
                 qPrintable(tooLong.description().left(300)));
    }

    // A lock that another program holds past the busy timeout: one clear
    // message naming the cookbook, and nothing half stored.
    void lockHeldPastTheTimeoutSaysInUse()
    {
        TestEnvironment env;
        const QString path = bookWithRecipes(env, QStringLiteral("book.qcb"), 1);
        auto first = Workspace().openDatabase(path);
        auto second = Workspace().openDatabase(path);
        // Only the connection that has to wait gets the short timeout, and it gets it before the
        // first contested write; otherwise the test would sit out the full wait at every refusal.
        second->connection().setBusyTimeout(50);
        BatchedTransaction holding(*first);
        addRecipe(*first, 1, QStringLiteral("held"));
        // The first connection has a row written but not committed at this point, so it holds the
        // write lock that this row needs.
        const QuelboError locked =
            failureFrom([&] { addRecipe(*second, 1, QStringLiteral("waiting")); });
        QCOMPARE(locked.number(), int(ErrorNumbers::RecordLocked));
        QVERIFY2(locked.description().contains(QStringLiteral("is in use by another program")),
                 qPrintable(locked.description()));
        QVERIFY(locked.description().contains(path));
        // The constructor of a batch already asks for the write lock, so the refusal comes before
        // any row is added.
        QCOMPARE(failureOf([&] { BatchedTransaction waiting(*second); }),
                 int(ErrorNumbers::RecordLocked));
        // The commit lets go of the lock, and the second connection can write again without being
        // reopened: a refusal must not leave it unusable.
        holding.finish();
        addRecipe(*second, 1, QStringLiteral("after"));
        second->close();
        first->close();
        // The three are "Soup 0", "held" and "after". The refused "waiting" isn't among them.
        QCOMPARE(recipeCount(path), 3);
    }

    // Another program writes to the cookbook, or to the source cookbook, and
    // holds its lock for longer than the busy timeout when an import starts:
    // the import ends at the first wait with one report that names the file
    // and the count stored, instead of waiting again at every recipe.
    void importEndsAtTheFirstLockThatOutlastsTheTimeout_data()
    {
        // Decides which of the two files the other program holds; the other file stays free, so
        // the report can only be about the one named.
        QTest::addColumn<bool>("sourceLocked");
        QTest::newRow("the cookbook imported into") << false;
        QTest::newRow("the cookbook imported from") << true;
    }

    // Holds a lock through a raw connection while the tool runs as another process, then checks
    // for a single report, a count of 0 and two files with unchanged contents.
    void importEndsAtTheFirstLockThatOutlastsTheTimeout()
    {
        QFETCH(bool, sourceLocked);
        const ShortBusyTimeout lockHeldBelow;
        TestEnvironment env;
        // The target starts empty and either source has 40 recipes, so one stored recipe or one
        // repeated report would show in the counts below.
        const QString book = bookWithRecipes(env, QStringLiteral("book.qcb"), 0);
        const QString source = bookWithRecipes(env, QStringLiteral("source.qcb"), 40);
        const QString mmf = mealMasterFile(env, QStringLiteral("many.mmf"), 40);
        const QString locked = sourceLocked ? source : book;
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(locked).constData(), &other), SQLITE_OK);
        // Closing a connection rolls back its open transaction, so the lock also goes when a
        // failed check returns early.
        const auto closeOther = qScopeGuard([&] { sqlite3_close(other); });
        // A writer keeps a reserved lock; only an exclusive one keeps readers out.
        QCOMPARE(sqlite3_exec(other,
                              sourceLocked ? "BEGIN EXCLUSIVE;"
                                           : "BEGIN IMMEDIATE; DELETE FROM Chapters WHERE 0;",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const BatchRun::Result run = sourceLocked
                                         ? BatchRun::run({"import", book, source, "--type", "qcb"})
                                         : BatchRun::run({"import", book, mmf, "--type", "mmf"});
        QCOMPARE(run.exitCode, 1);
        // Forty recipes were waiting, so an import that tried each of them would report the lock
        // up to forty times.
        QCOMPARE(run.err.count(QStringLiteral("in use by another program")), 1);
        QVERIFY2(run.err.contains(QStringLiteral("The import has stopped; 0 of its recipes are "
                                                 "stored in ") +
                                  book),
                 qPrintable(run.err));
        // Where the source is locked the report names two files: the locked source here and, in
        // the check before, the cookbook with its count.
        QVERIFY(run.err.contains(locked));
        QCOMPARE(run.out, QByteArray("0 recipes and 0 chapters added.\n"));
        // The lock has to go before the counting: recipeCount() sets no busy timeout, and under an
        // exclusive lock its read of the source would fail at once.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        QCOMPARE(recipeCount(book), 0);
        QCOMPARE(recipeCount(source), 40);
    }

    // A commit that cannot get the file (a reader of another program holds
    // it) rolls the batch back once, says what is kept and begins nothing
    // new; the rows of earlier commits stay.
    void failedCommitRollsTheBatchBackOnce()
    {
        TestEnvironment env;
        const QString path = bookWithRecipes(env, QStringLiteral("book.qcb"), 0);
        auto db = Workspace().openDatabase(path);
        db->connection().setBusyTimeout(50);
        QList<qint64> rollbacks;
        // With a batch of 10, the fifteen rows below give one commit after the tenth and leave
        // five in an open transaction.
        BatchedTransaction batch(*db, 10);
        // The callback receives the number of rows that earlier commits keep. Collecting the
        // values in a list shows how often it ran as well as what it was told.
        batch.onRollback([&](qint64 committed) { rollbacks << committed; });
        for (int i = 0; i < 15; ++i) {
            addRecipe(*db, 1, QStringLiteral("R%1").arg(i));
            batch.rowStored();
        }
        QCOMPARE(batch.committedRows(), 10);

        sqlite3* reader = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &reader);
        // BEGIN alone takes no lock; the SELECT takes the shared one, and the open transaction
        // keeps it after the rows are read. A writer can go on changing pages beside it but can't
        // get the exclusive lock that a commit needs.
        QCOMPARE(
            sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Recipes;", nullptr, nullptr, nullptr),
            SQLITE_OK);
        const QuelboError locked = failureFrom([&] { batch.finish(); });
        QCOMPARE(locked.number(), int(ErrorNumbers::RecordLocked));
        QVERIFY(locked.description().contains(QStringLiteral("in use by another program")));
        // The reader lets go before the later calls, so if finish() below tried the commit again
        // it would no longer be stopped by the lock, and the checks would show it.
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(reader);
        QVERIFY(batch.failed());
        // One rollback, told that 10 rows are kept; the five uncommitted ones are gone.
        QCOMPARE(rollbacks, QList<qint64>{10});
        QVERIFY(!db->inTransaction());
        // A failed batch takes further calls without starting a transaction or calling back again.
        // An import loop may therefore run on to its normal end after a failure.
        batch.rowStored();
        batch.finish(); // nothing more happens
        QCOMPARE(rollbacks.size(), 1);
        db->close();
        QCOMPARE(recipeCount(path), 10);
        QCOMPARE(sqlite(path, "PRAGMA integrity_check"), QStringList{"ok"});
    }

    // The file cannot grow (SQLite's page limit stands in for a full disk):
    // the failure says the disk is full and names the cookbook; abandon()
    // leaves what was committed whole.
    void fullDiskSaysSoAndKeepsTheCommittedRows_data()
    {
        QTest::addColumn<bool>("abandoned");
        // After the failed row the caller either gives the batch up with abandon(), or reaches
        // beforeQuestion(), which would normally commit. Both must end in the same state.
        QTest::newRow("the failed row abandons the batch") << true;
        // The reader commits before its question about the failure.
        QTest::newRow("noticed at the next commit point") << false;
    }

    void fullDiskSaysSoAndKeepsTheCommittedRows()
    {
        QFETCH(bool, abandoned);
        TestEnvironment env;
        const QString path = bookWithRecipes(env, QStringLiteral("book.qcb"), 0);
        auto db = Workspace().openDatabase(path);
        // The page limit belongs to this connection and isn't stored in the file, so the raw
        // connection that checks the file later isn't bound by it.
        db->connection().exec(QStringLiteral("PRAGMA max_page_count = 40"));
        // A count of committed rows can't be negative, so a value other than -1 shows that the
        // callback ran.
        qint64 rolledBackTo = -1;
        BatchedTransaction batch(*db, 5);
        batch.onRollback([&](qint64 committed) { rolledBackTo = committed; });
        const QString body(3000, QLatin1Char('x'));
        int stored = 0;
        try {
            // The loop has no end of its own: it runs until the 40 pages are used up and an
            // exception leaves it. The counter goes up only after both calls succeeded, so the row
            // that failed isn't counted.
            for (;; ++stored) {
                addRecipe(*db, 1, QStringLiteral("R%1").arg(stored), body);
                batch.rowStored();
            }
        } catch (const QuelboError& e) {
            QCOMPARE(e.number(), int(ErrorNumbers::DiskFull));
            QVERIFY2(e.description().startsWith(QStringLiteral("The disk is full: '") + path),
                     qPrintable(e.description()));
            if (abandoned)
                batch.abandon(e);
            else
                batch.beforeQuestion(); // throws nothing: the disk-full report stands
        }
        // More than five rows means that at least one batch was committed, so there is something
        // that the rollback must keep.
        QVERIFY(stored > 5);
        QVERIFY(batch.failed());
        QCOMPARE(rolledBackTo, batch.committedRows());
        // Integer division cuts to whole batches of 5: if 23 rows went in before the failure, 23 /
        // 5 * 5 is 20, and the last three are rolled back.
        QCOMPARE(batch.committedRows(), qint64(stored / 5 * 5));
        db->close();
        QCOMPARE(recipeCount(path), int(stored / 5 * 5));
        QCOMPARE(sqlite(path, "PRAGMA integrity_check"), QStringList{"ok"});
    }

    // A real full file system (a small tmpfs, where it can be mounted): the
    // import reports the full disk once, naming the cookbook, and the file
    // stays whole.
    void importIntoAFullFileSystem()
    {
        TestEnvironment env;
        const QString mountPoint = env.path(QStringLiteral("small"));
        // Large enough for the first batch of an import, too small for all.
        if (!mountSmallFileSystem(mountPoint, 0, "size=5m"))
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        const auto unmount = unmountAtEnd(mountPoint);
        const QString book = mountPoint + QStringLiteral("/full.qcb");
        QCOMPARE(BatchRun::run({"new", book}).exitCode, 0);
        constexpr int Count = 30000;
        // The source lies outside the small file system, so only the cookbook and the files SQLite
        // puts beside it use up its space.
        const QString source = mealMasterFile(env, QStringLiteral("many.mmf"), Count);
        const BatchRun::Result run =
            BatchRun::run({"import", book, source, "--type", "mmf", "--on-error", "stop"});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count(QStringLiteral("The disk is full: '") + book + "'"), 1);
        QVERIFY(!run.err.contains(QStringLiteral("System resource exceeded")));
        QCOMPARE(sqlite(book, "PRAGMA integrity_check"), QStringList{"ok"});
        const int stored = recipeCount(book);
        // Above 0 shows that a batch was committed before the disk filled up, and below Count that
        // it did fill up. If either fails, the size of the file system and the number of recipes
        // no longer fit each other.
        QVERIFY2(stored > 0 && stored < Count, qPrintable(QString::number(stored)));
        // The count reported is the count stored.
        QVERIFY2(run.err.contains(QString::number(stored)), qPrintable(run.err.left(2000)));
    }

    // A cookbook of count recipes with bodies of bodyLength characters,
    // written in one statement.
    static QString bigBook(TestEnvironment& env, const QString& name, int count, int bodyLength)
    {
        const QString path = bookWithRecipes(env, name, 0);
        // hex() writes two digits for each zero byte, so substr() cuts the text to length: for
        // 300, zeroblob(300) gives 600 digits, of which 300 stay. A single statement is a single
        // transaction, which makes thousands of rows quick. The recursion starts with one row, so
        // count has to be at least 1.
        sqlite(path, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                    "FROM n WHERE i < %1) INSERT INTO Recipes (RecipeName, "
                                    "Recipe, ChapterID) SELECT 'Soup ' || i, substr(hex(zeroblob("
                                    "%2)), 1, %2), 1 FROM n")
                         .arg(count)
                         .arg(bodyLength)
                         .toUtf8()
                         .constData());
        return path;
    }

    // Exports onto a full file system: one report that says the disk is full
    // and how many recipes the target holds; no half text file, the old one
    // kept; no empty cookbook left that the export made.
    void exportOntoAFullFileSystem_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("oldFile");
        // The size goes to the mount as its option. 256k is too little for any of the outputs,
        // while 6m leaves room for part of a cookbook, which must then be kept.
        QTest::newRow("new text file") << "--text"
                                       << "size=256k" << false;
        QTest::newRow("over a text file") << "--text"
                                          << "size=256k" << true;
        QTest::newRow("new cookbook, nothing fits") << "--cookbook"
                                                    << "size=256k" << false;
        QTest::newRow("new cookbook, a batch fits") << "--cookbook"
                                                    << "size=6m" << false;
    }

    // Exports one big book to each kind of target. A text file is all or nothing, while a cookbook
    // keeps the batches that were committed, so the checks part after the common ones.
    void exportOntoAFullFileSystem()
    {
        QFETCH(QString, kind);
        QFETCH(QString, size);
        QFETCH(bool, oldFile);
        TestEnvironment env;
        const QString mountPoint = env.path(QStringLiteral("small"));
        if (!mountSmallFileSystem(mountPoint, 0, size.toLatin1().constData()))
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        const auto unmount = unmountAtEnd(mountPoint);
        // 25000 bodies of 300 characters are 7.5 million bytes, more than even the 6 MB file
        // system holds, so no row of the table can succeed.
        constexpr int Count = 25000;
        const QString book = bigBook(env, QStringLiteral("book.qcb"), Count, 300);
        const QString target =
            mountPoint + (kind == QLatin1String("--text") ? "/out.txt" : "/out.qcb");
        if (oldFile) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old text");
        }
        const BatchRun::Result run =
            BatchRun::run({"export", book, "--scope", "file", kind, target});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(BatchRun::failureLines(run.err), 1);
        QVERIFY2(run.err.contains(QStringLiteral("The disk is full: '") + target + "'"),
                 qPrintable(run.err.left(2000)));
        QVERIFY(!run.err.contains(QStringLiteral("Unknown error")));
        // Hidden files are included, so temporary files and journals left behind would show as
        // well.
        QStringList left = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden);
        if (kind == QLatin1String("--text")) {
            // A new text file that couldn't be finished is gone, and an old one is still there;
            // the next check compares its bytes.
            QCOMPARE(left, oldFile ? QStringList{"out.txt"} : QStringList());
            if (oldFile)
                QCOMPARE(fileBytes(target), QByteArray("the old text"));
            return;
        }
        // The path is escaped because its dots would otherwise match any character. The captured
        // number is compared with what the cookbook really holds.
        const QRegularExpression count(QStringLiteral("The export has stopped; (\\d+) recipes "
                                                      "were exported to ") +
                                       QRegularExpression::escape(target));
        const QRegularExpressionMatch reported = count.match(run.err);
        QVERIFY2(reported.hasMatch(), qPrintable(run.err.left(2000)));
        const int stored = reported.captured(1).toInt();
        QVERIFY(stored < Count);
        // With nothing committed, the cookbook that the export itself made must be removed again.
        // With a committed batch it must stay, whole and with the reported count.
        if (stored == 0) {
            QCOMPARE(left, QStringList());
        } else {
            QCOMPARE(recipeCount(target), stored);
            QCOMPARE(sqlite(target, "PRAGMA integrity_check"), QStringList{"ok"});
        }
        QCOMPARE(recipeCount(book), Count);
    }

    // File > New's procedure on a full disk: one report that says so, and no file.
    void newCookbookOnAFullDisk()
    {
        TestEnvironment env;
        const QString mountPoint = env.path(QStringLiteral("small"));
        if (!mountSmallFileSystem(mountPoint, 0, "size=64k"))
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        const auto unmount = unmountAtEnd(mountPoint);
        QFile filler(mountPoint + QStringLiteral("/filler"));
        // Unbuffered, so each write goes to the file system and a full disk shows in its result. A
        // buffered file would accept blocks that have no room.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Ends at the first block that is refused or written only in part; 64k holds at most 16
        // blocks of 4096 bytes.
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        const QString book = mountPoint + QStringLiteral("/new.qcb");
        const BatchRun::Result run = BatchRun::run({"new", book});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(BatchRun::failureLines(run.err) == 1, qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("The disk is full")), qPrintable(run.err));
        // Neither an empty new.qcb nor a journal may stay beside the filler.
        QCOMPARE(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
    }

    // A journal left by a killed program beside a cookbook in a folder that
    // cannot be written: reading it needs the journal played back, and the
    // message says so, naming the file, the journal and the folder.
    void hotJournalInAReadOnlyFolder()
    {
        TestEnvironment env;
        const QString mountPoint = env.path(QStringLiteral("journal"));
        // Room is needed for the cookbook with its roughly 4 MB of spilled filler and for the
        // journal.
        if (!mountSmallFileSystem(mountPoint, 0, "size=32m"))
            QSKIP("a tmpfs cannot be mounted here (needs root)");
        const auto unmount = unmountAtEnd(mountPoint);
        const QString book = mountPoint + QStringLiteral("/book.qcb");
        // The book is made and its writer killed outside the mount. Nothing may open the original
        // before both files are copied, as that would play the journal back.
        const QString original = bookWithRecipes(env, QStringLiteral("book.qcb"), 200, 400);
        leaveHotJournal(original);
        // SQLite finds a journal by the cookbook's name with "-journal" added, so the two files
        // are copied as a pair under matching names.
        for (const QString& suffix : {QString(), QStringLiteral("-journal")})
            QVERIFY(QFile::copy(original + suffix, book + suffix));
        // Made read-only only now, after the copies are in place. From here on the journal can be
        // neither played into the cookbook nor deleted.
        QCOMPARE(::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs",
                         MS_REMOUNT | MS_RDONLY, nullptr),
                 0);
        const BatchRun::Result run = BatchRun::run({"dump", book});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(BatchRun::failureLines(run.err), 1);
        QVERIFY2(run.err.contains(QStringLiteral("The cookbook '%1' needs recovery from its "
                                                 "journal '%1-journal'")
                                      .arg(book)),
                 qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("its folder '%1' is read-only").arg(mountPoint)));
    }

    // Two imports into one cookbook at once, with dumps meanwhile: the
    // writers queue for the file, the readers wait, every recipe is stored.
    void twoImportsAtOnceStoreEveryRecipe()
    {
        TestEnvironment env;
        const QString book = env.path(QStringLiteral("shared.qcb"));
        QCOMPARE(BatchRun::run({"new", book}).exitCode, 0);
        // Both source files have the same titles and the same ten chapter names. The recipes are
        // all stored, 12000 in total, while the chapters must be shared by the two imports.
        constexpr int Count = 6000;
        const QString first = mealMasterFile(env, QStringLiteral("first.mmf"), Count);
        const QString second = mealMasterFile(env, QStringLiteral("second.mmf"), Count);
        auto one = BatchRun::start({"import", book, first, "--type", "mmf"});
        auto two = BatchRun::start({"import", book, second, "--type", "mmf"});
        QVERIFY(one->waitForStarted() && two->waitForStarted());
        int dumps = 0;
        // Dumps run one after another as long as at least one import is still going, and each must
        // succeed: a reader may have to wait for a writer but must not fail.
        while (one->state() != QProcess::NotRunning || two->state() != QProcess::NotRunning) {
            const BatchRun::Result dump = BatchRun::run({"dump", book});
            QVERIFY2(dump.exitCode == 0, qPrintable(dump.err));
            ++dumps;
            // The short waits also let QProcess notice that a tool has ended. No event loop runs
            // here, so without them state() would stay at Running and the loop would not end.
            one->waitForFinished(10);
            two->waitForFinished(10);
        }
        const BatchRun::Result a = BatchRun::finish(*one);
        const BatchRun::Result b = BatchRun::finish(*two);
        QVERIFY2(a.exitCode == 0, qPrintable(a.err.left(2000)));
        QVERIFY2(b.exitCode == 0, qPrintable(b.err.left(2000)));
        // At least one dump was made beside the imports; without it the test would say nothing
        // about readers.
        QVERIFY(dumps > 0);
        QCOMPARE(recipeCount(book), 2 * Count);
        QCOMPARE(sqlite(book, "PRAGMA integrity_check"), QStringList{"ok"});
        // Chapters are looked up again in each batch: no name is doubled.
        QCOMPARE(sqlite(book, "SELECT Chapter FROM Chapters").size(), 10);
    }

    // The counter of RecipeID has reached the highest Long: the row is
    // refused with a message that says so, and nothing is stored.
    void exhaustedRecipeIdSaysSo()
    {
        TestEnvironment env;
        const QString path = bookWithRecipes(env, QStringLiteral("book.qcb"), 1);
        // sqlite_sequence holds the last number given out for the table. The next would be
        // 2147483648, which SQLite itself would allow with its 64-bit row IDs, so the refusal has
        // to come from the program.
        sqlite(path, "UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = 'Recipes'");
        auto db = Workspace().openDatabase(path);
        const QuelboError refused =
            failureFrom([&] { addRecipe(*db, 1, QStringLiteral("one too many")); });
        QCOMPARE(refused.number(), int(ErrorNumbers::NumbersExhausted));
        QVERIFY2(refused.description().contains(QStringLiteral("used up its record numbers")),
                 qPrintable(refused.description()));
        db->close();
        QCOMPARE(recipeCount(path), 1);
    }

    // A cookbook holding triggers is refused wherever it comes in (opened,
    // imported from, exported into, or as the trash), with one message that
    // names them; nothing is written to it or through it.
    void aCookbookWithTriggersIsRefused_data()
    {
        QTest::addColumn<QString>("role");
        QTest::newRow("opened") << "open";
        QTest::newRow("import source") << "source";
        QTest::newRow("export target") << "target";
        QTest::newRow("trash") << "trash";
    }
    // Puts two triggers into the cookbook that plays the given role, runs the command that would
    // use it, and checks that the command stops with both files unchanged.
    void aCookbookWithTriggersIsRefused()
    {
        QFETCH(QString, role);
        TestEnvironment env;
        // The data and configuration folders point into the test's own folder, so the trash is
        // made there and the user's real one isn't touched.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), env.path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.path(QStringLiteral("config")));
        const auto tool = [&](const QStringList& arguments) {
            return BatchRun::run(arguments, 60000, environment);
        };
        const auto makeBook = [&](const QString& name) {
            auto db = newCookbook(env, name);
            const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
            addRecipe(*db, soups, QStringLiteral("Pea"), QStringLiteral("Peas"));
            addRecipe(*db, soups, QStringLiteral("Leek"), QStringLiteral("Leeks"));
            db->close();
            return env.path(name);
        };
        const QString book = makeBook(QStringLiteral("book.qcb"));
        // When the book itself is opened, it is the one with triggers; the source and target roles
        // need a second cookbook beside it.
        QString trapped = role == "open" ? book : makeBook(QStringLiteral("trapped.qcb"));
        if (role == "trash") {
            // A real trash is needed, so one recipe is exported and deleted first. The file's name
            // isn't predicted: the folder is new, so the only file in it must be the trash.
            const BatchRun::Result kept =
                tool({"export", book, "--scope", "recipe:1", "--cookbook",
                      env.path(QStringLiteral("out.qcb")), "--delete-after", "--confirm", "yes"});
            QVERIFY2(kept.exitCode == 0, qPrintable(kept.err));
            const QDir trashFolder(env.path(QStringLiteral("data/QuelboRcpFl/Trash")));
            const QStringList files = trashFolder.entryList(QDir::Files);
            QCOMPARE(files.size(), 1);
            trapped = trashFolder.filePath(files.constFirst());
        }
        // The first trigger empties the table on any insert, and that delete sets off the second,
        // which removes the chapters. Even one row written into this file would leave plain
        // damage.
        sqlite(trapped, "CREATE TRIGGER wipe AFTER INSERT ON Recipes BEGIN DELETE FROM Recipes; "
                        "END");
        sqlite(trapped, "CREATE TRIGGER more AFTER DELETE ON Recipes BEGIN DELETE FROM Chapters; "
                        "END");
        // Read only now, because preparing the trash role has already deleted recipe 1 from the
        // book.
        const QStringList bookBefore =
            sql(book, "SELECT RecipeID, RecipeName FROM Recipes ORDER BY 1");
        const QByteArray trappedBefore = fileBytes(trapped);
        BatchRun::Result run;
        if (role == "open")
            run = tool({"dump", book});
        else if (role == "source")
            run = tool({"import", book, trapped, "--type", "qcb"});
        else if (role == "target")
            run = tool({"export", book, "--scope", "file", "--cookbook", trapped});
        else
            run = tool({"export", book, "--scope", "file", "--cookbook",
                        env.path(QStringLiteral("out.qcb")), "--delete-after", "--confirm", "yes"});
        QCOMPARE(run.exitCode, 1);
        // The triggers are named in alphabetical order, although "wipe" was made first.
        QVERIFY2(run.err.contains(QDir::toNativeSeparators(trapped) +
                                  QStringLiteral(" holds these triggers: \"more\", \"wipe\".")),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(QStringLiteral(" holds these triggers")), 1);
        QCOMPARE(sql(book, "SELECT RecipeID, RecipeName FROM Recipes ORDER BY 1"), bookBefore);
        QCOMPARE(fileBytes(trapped), trappedBefore);
    }

    // A cookbook of three recipes whose second holds a body of 70 MB, more
    // than the program reads of one field (written by another program).
    static QString bookWithAHugeRecipe(TestEnvironment& env)
    {
        auto db = newCookbook(env, QStringLiteral("huge.qcb"));
        const qint32 soups = addChapter(*db, QStringLiteral("Soups"));
        // A new cookbook numbers its recipes from 1, so "Huge" gets the ID 2, which the report is
        // checked for.
        for (const char* name : {"Pea", "Huge", "Leek"})
            addRecipe(*db, soups, QLatin1String(name), QStringLiteral("Body of ") + name);
        db->close();
        const QString path = env.path(QStringLiteral("huge.qcb"));
        // 36700160 zero bytes become 73400320 hex digits, 70 times 1048576, and replace() turns
        // them into letters. SQLite builds the text itself, so the test never holds it.
        sqlite(path, "UPDATE Recipes SET Recipe = replace(hex(zeroblob(36700160)), '0', 'x') "
                     "WHERE RecipeName = 'Huge'");
        // A failed QCOMPARE returns without a value, which a function returning a QString can't
        // do, so the check runs in a lambda. The 23 are the lengths of "Body of Pea" (11) and
        // "Body of Leek" (12).
        [&] {
            QCOMPARE(sqlite(path, "SELECT sum(length(Recipe)) FROM Recipes"),
                     QStringList{QString::number(73400320 + 23)});
        }();
        return path;
    }

    // A field larger than the program reads is refused before it is held in
    // memory: the report names that recipe, and every other one is written.
    void aRecipeTooLargeToReadIsLeftOutAndTheRestGoesOn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Tells where the command's result is found: in the file put in for <out>, or on standard
        // output.
        QTest::addColumn<bool>("toFile");
        QTest::newRow("dump") << QStringList{"dump", "<book>"} << false;
        QTest::newRow("query") << QStringList{"query", "<book>", "SELECT * FROM Recipes"} << false;
        QTest::newRow("text export")
            << QStringList{"export", "<book>", "--scope", "file", "--text", "<out>"} << true;
        QTest::newRow("clipboard text")
            << QStringList{"export", "<book>", "--scope", "file", "--clipboard-text", "<out>"}
            << true;
        // The pages of the other two are checked where poppler is at hand (print tests).
        QTest::newRow("print") << QStringList{"print", "<book>", "--scope",
                                              "file",  "--pdf",  "<out>"}
                               << true;
    }
    // Runs each way of writing recipes over a book with one unreadable field, and expects exit
    // code 1 with a single report, but output for the recipes on both sides of it.
    void aRecipeTooLargeToReadIsLeftOutAndTheRestGoesOn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, toFile);
        TestEnvironment env;
        const QString book = bookWithAHugeRecipe(env);
        const QString out = env.path(QStringLiteral("out.txt"));
        arguments.replaceInStrings(QStringLiteral("<book>"), book);
        arguments.replaceInStrings(QStringLiteral("<out>"), out);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.path(QStringLiteral("config")));
        const BatchRun::Result run = BatchRun::run(arguments, 120000, environment);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(BatchRun::failureLines(run.err), 1);
        // The recipe is identified by its key: "Huge" was added second, so the report has to end
        // the key with 2.
        QVERIFY2(run.err.contains(QStringLiteral("holds a text larger than 64 MB")) &&
                     run.err.contains(QStringLiteral("RecipeID")) &&
                     run.err.contains(QStringLiteral(" 2)")),
                 qPrintable(run.err));
        const QByteArray written = toFile ? fileBytes(out) : run.out;
        if (arguments.constFirst() == QLatin1String("print")) {
            // The text inside a PDF can't be searched for as plain bytes, so only the file's
            // signature is checked here.
            QVERIFY(written.startsWith("%PDF"));
            return;
        }
        // Two short recipes need far less than 10000 bytes, so no part of the 70 MB text worth
        // mentioning was written.
        QVERIFY2(written.size() < 10000, written.left(200).constData());
        for (const char* kept : {"Body of Pea", "Body of Leek"})
            QVERIFY2(written.contains(kept), written.constData());
        // The recipe is left out as a whole: its name must not appear without its body.
        QVERIFY(!written.contains("Huge"));
    }

    // Every connection runs in SQLite's defensive mode: the schema cannot be
    // written as a table, so no statement can corrupt the file that way.
    void theSchemaCannotBeWrittenDirectly()
    {
        TestEnvironment env;
        newCookbook(env, QStringLiteral("b.qcb"))->close();
        const QString path = env.path(QStringLiteral("b.qcb"));
        SqliteConnection connection(path, SqliteConnection::ReadWrite);
        const QuelboError refused = failureFrom([&] {
            connection.exec(QStringLiteral("PRAGMA writable_schema = ON"));
            connection.exec(QStringLiteral(
                "UPDATE sqlite_master SET sql = 'CREATE TABLE Recipes(x)' WHERE name = 'Recipes'"));
        });
        QVERIFY2(refused.description().contains(QStringLiteral("may not be modified")),
                 qPrintable(refused.description()));
    }
};

// The guiless main makes a QCoreApplication, so the tests need no display. The .moc include after
// it is required because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
