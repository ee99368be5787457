// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRun.h"
#include "ExportFixture.h"
#include "ShortBusyTimeout.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <optional>
#include <sys/mount.h>

using namespace ExportFixture;

namespace {
// Every stored field of every recipe with its chapter's name.
const QString EveryField =
    QStringLiteral("SELECT r.RecipeName, r.RecipeID, quote(r.Source), quote(r.Servings), "
                   "quote(r.Recipe), quote(r.Notes), "
                   "quote(r.DateModified), c.Chapter FROM Recipes r LEFT JOIN Chapters c "
                   "ON c.ChapterID = r.ChapterID ORDER BY r.RecipeName");
} // namespace

// quelbo-batch export run as a process, with the preferences of its settings store.
class TestExportBatch : public QObject {
    Q_OBJECT

    struct Run {
        // Set to -1 so that a Run nobody filled in matches none of the exit codes 0, 1 and 2 that
        // the tests expect.
        int exitCode = -1;
        QString err;
        QByteArray out;
    };

    // Shared by the whole class: initTestCase() writes book_ into env_ once, and the tests that
    // use book_ only export from it. A test that deletes from a cookbook, restores into it or
    // changes its rows makes a TestEnvironment of its own, so the order of the tests does not
    // matter.
    TestEnvironment env_;
    QString book_;

    // The tool's own settings store lives under XDG_CONFIG_HOME.
    QString configHome() const { return env_.path(QStringLiteral("config")); }
    // Opens the same ini file that the child process reads, because tool() and withTrash() both
    // pass configHome() on. A value saved here is therefore a preference of the next run, and it
    // stays in force for later tests until it is saved again.
    Settings toolSettings() const
    {
        return Settings(configHome() + QStringLiteral("/QuelboRcpFl/QuelboRcpFl.ini"));
    }

    // quelbo-batch with the tool's settings and its trash (in XDG_DATA_HOME) under env.
    BatchRun::Result withTrash(TestEnvironment& env, const QStringList& arguments)
    {
        // Only the data folder comes from the caller's env. The preferences still come from the
        // shared configHome(), so each test has a trash of its own but the same separator.
        QProcessEnvironment environment = BatchRun::withConfigHome(configHome());
        environment.insert("XDG_DATA_HOME", env.path("data"));
        return BatchRun::run(arguments, 60000, environment);
    }

    // Runs the export command only. Tests that need another command or a data folder of their own
    // go through withTrash() or call BatchRun::run() themselves.
    Run tool(const QStringList& arguments)
    {
        const BatchRun::Result run = BatchRun::run(QStringList{"export"} + arguments, 60000,
                                                   BatchRun::withConfigHome(configHome()));
        // The values follow the member order of Run, where err comes before out.
        return {run.exitCode, run.err, run.out};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The IDs used in the scopes follow from this order: breakfast() supplies Pancakes and
        // Toast in chapter 1, then Pea becomes recipe 3 in chapter 2, Soups.
        writeBook(env_, QStringLiteral("book.qcb"),
                  breakfast() + QList<RecipeRow>{{"Soups", "Pea", {}, {}, "Peas", {}}});
        book_ = env_.path(QStringLiteral("book.qcb"));
        Settings settings = toolSettings();
        // The expected texts are built with Separator, and scopesAndChapterNames() finds the
        // recipes by it, so the tool has to write the same line.
        settings.save("Preferences", "SepText", Separator);
    }

    void workedExample_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("expected");
        // What follows the name Pancakes, one entry per line, with "" for an empty line. The name
        // is left out because each row puts its own opening before it.
        const QStringList recipe{"",     "Source: Grandma", "Servings: 4", "", "2 eggs",
                                 "Mix.", "Notes: Good"};
        // The two forms differ only at their edges. --text opens with the separator and has one
        // more empty entry after Bread, while --clipboard-text opens with an empty line and ends
        // at Bread. Toast has no Source or Servings label, just three empty entries before its
        // ingredient.
        QTest::newRow("text") << "--text"
                              << lines(
                                     QStringList{Separator, "Pancakes"} + recipe +
                                     QStringList{"", Separator, "Toast", "", "", "", "Bread", ""});
        QTest::newRow("clipboard text")
            << "--clipboard-text"
            << lines(QStringList{"", Separator, "Pancakes"} + recipe +
                     QStringList{"", Separator, "Toast", "", "", "", "Bread"});
    }

    void workedExample()
    {
        QFETCH(QString, flag);
        QFETCH(QString, expected);
        const QString out = env_.path(QStringLiteral("example.txt"));
        // Chapter 1 holds Pancakes and Toast, so Pea must not show up in the output.
        const Run run = tool({book_, "--scope", "chapter:1", flag, out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // Compared as bytes, so that line ends and the empty lines at both edges count too.
        QCOMPARE(StoreFixture::fileBytes(out), expected.toUtf8());
    }

    // "-" writes to stdout what the file would hold, byte for byte.
    void toStandardOutput_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("text") << "--text";
        QTest::newRow("clipboard text") << "--clipboard-text";
    }
    void toStandardOutput()
    {
        QFETCH(QString, flag);
        const QString out = env_.path(QStringLiteral("stdout.txt"));
        const Run toFile = tool({book_, "--scope", "file", flag, out});
        QVERIFY2(toFile.exitCode == 0, qPrintable(toFile.err));
        // Uses the "=" spelling of both options where the first run gives the values as separate
        // arguments. The comparison below thus also shows that the two spellings mean the same.
        const Run toStdout = tool({book_, "--scope=file", flag + "=-"});
        QVERIFY2(toStdout.exitCode == 0, qPrintable(toStdout.err));
        // Two empty outputs would be equal as well, so some content is checked first.
        QVERIFY(toStdout.out.contains("Pancakes"));
        QCOMPARE(toStdout.out, StoreFixture::fileBytes(out));
        QVERIFY(!QFile::exists(QDir(env_.folder()).filePath("-")));
    }

    // A clipboard text is written beside its target and takes its place when
    // whole: the file is replaced, and no scratch file stays behind.
    void clipboardTextReplacesItsTargetWhole()
    {
        // A folder of its own, since the listing at the end must hold nothing but old.txt, while
        // env_ also holds the book and the output of other tests.
        TestEnvironment env;
        const QString out = env.path(QStringLiteral("old.txt"));
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older export\n");
        old.close();
        const Run run = tool({book_, "--scope", "recipe:3", "--clipboard-text", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(StoreFixture::fileBytes(out).contains("Pea"));
        // The word comes only from the old content, so it would still be found if the export had
        // been appended or had overwritten just the start.
        QVERIFY(!StoreFixture::fileBytes(out).contains("older"));
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{"old.txt"});
    }

    void scopesAndChapterNames_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("file") << "file" << QStringList({"Pancakes", "Toast", "Pea"});
        QTest::newRow("recipe") << "recipe:3" << QStringList{"Pea"};
        // In SQLite's own LIKE the * is an ordinary character, so this row passes only if the tool
        // treats it as a wildcard. P* then takes in Pancakes and Pea and leaves out Toast.
        QTest::newRow("query")
            << "query:SELECT * FROM Recipes WHERE RecipeName LIKE 'P*' ORDER BY RecipeName"
            << QStringList({"Pancakes", "Pea"});
    }

    void scopesAndChapterNames()
    {
        QFETCH(QString, scope);
        QFETCH(QStringList, names);
        Settings settings = toolSettings();
        // Turns on the chapter headings for this one run.
        settings.save("Preferences", "ChapterCheck", "1");
        const QString out = env_.path(QStringLiteral("scope.txt"));
        const Run run = tool({book_, "--scope", scope, "--clipboard-text", out});
        // Switched back before the first check, because a failing QVERIFY2 returns from the
        // function at once. Left on, the setting would add headings to the texts that
        // workedExample() compares.
        settings.save("Preferences", "ChapterCheck", "0");
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString text = QString::fromUtf8(StoreFixture::fileBytes(out));
        QStringList found;
        const QStringList lines = text.split("\r\n");
        // A recipe's name is the line after its separator, so for recipe:3 the one separator leads
        // to Pea. The bound i + 1 keeps a separator on the last line from reading past the end.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines.at(i) == Separator)
                found << lines.at(i + 1);
        QCOMPARE(found, names);
        // With the preference on, the heading comes first of all. With it off the same format
        // opens with an empty line, as in workedExample().
        QVERIFY(text.startsWith("Chapter: "));
    }

    // A recipe filed under a chapter row that is missing is headed as a
    // chapter of no name, like one without a chapter, and the rest follows.
    void aMissingChapterIsAChapterOfNoName_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("heading");
        // The line end right after "Chapter: " makes the search match only a heading without a
        // name; "Chapter: Soups" does not fit it.
        QTest::newRow("text") << "--text"
                              << "\r\nChapter: \r\n\r\n";
        QTest::newRow("clipboard text") << "--clipboard-text"
                                        << "Chapter: \r\n";
    }
    void aMissingChapterIsAChapterOfNoName()
    {
        QFETCH(QString, flag);
        QFETCH(QString, heading);
        TestEnvironment env;
        writeBook(env, QStringLiteral("dangling.qcb"),
                  breakfast() + QList<RecipeRow>{{"Soups", "Pea", {}, {}, "Peas", {}}});
        const QString book = env.path(QStringLiteral("dangling.qcb"));
        // No chapter has the ID 77. It is also higher than 1 and 2, which puts Toast after the
        // recipes of the real chapters.
        fileUnderMissingChapter(book, QStringLiteral("Toast"), 77);
        Settings settings = toolSettings();
        settings.save("Preferences", "ChapterCheck", "1");
        const QString out = env.path(QStringLiteral("dangling.txt"));
        const Run run = tool({book, "--scope", "file", flag, out});
        // Reset before the checks, which may leave the function early.
        settings.save("Preferences", "ChapterCheck", "0");
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The missing chapter is not an error: the run must not report it as a failure either.
        QCOMPARE(BatchRun::failureLines(run.err), 0);
        const QString text = QString::fromUtf8(StoreFixture::fileBytes(out));
        // In ChapterID order: Breakfast (1), Soups (2), then the missing 77.
        const qsizetype pancakes = text.indexOf(QStringLiteral("Pancakes"));
        // With the line end the search finds the name Pea and not the ingredient Peas.
        const qsizetype pea = text.indexOf(QStringLiteral("Pea\r\n"));
        const qsizetype noName = text.indexOf(heading);
        const qsizetype toast = text.indexOf(QStringLiteral("Toast"));
        // indexOf() gives -1 for text that is not found. Pancakes is checked against 0 and each
        // later position must be greater than the one before, so the chain also proves that all
        // four were found.
        QVERIFY2(pancakes >= 0 && pancakes < pea && pea < noName && noName < toast,
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Chapter: Soups")));
    }

    void cookbookWithDeleteAfter_data()
    {
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QStringList>("remaining");
        // The answer decides only about the deletion. Both rows export the same two recipes and
        // end with exit 0; after "no" they simply stay in the book as well.
        QTest::newRow("confirmed") << "yes" << QStringList{"Pea"};
        QTest::newRow("refused") << "no" << QStringList({"Pancakes", "Toast", "Pea"});
    }

    void cookbookWithDeleteAfter()
    {
        QFETCH(QString, confirm);
        QFETCH(QStringList, remaining);
        TestEnvironment env;
        writeBook(env, "book.qcb",
                  breakfast() + QList<RecipeRow>{{"Soups", "Pea", {}, {}, "x", {}}});
        const QString target = env.path("target.qcb");
        const Run run = tool({env.path("book.qcb"), "--scope", "chapter:1", "--cookbook", target,
                              "--delete-after", "--confirm", confirm});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(run.err.contains("Export completed successfully."));
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList({"Pancakes", "Toast"}));
        // Only the chapter of the exported recipes is carried over; Soups, which has none in this
        // scope, is not created in the target.
        QCOMPARE(column(target, "Chapters", "Chapter"), QStringList{"Breakfast"});
        QCOMPARE(column(env.path("book.qcb"), "Recipes", "RecipeName"), remaining);
    }

    // From a cookbook that cannot be written the recipes are exported but
    // not deleted: the run says which was done and ends with exit 1.
    void deleteAfterFromAReadOnlyCookbookFails()
    {
        TestEnvironment env;
        writeBook(env, "book.qcb", breakfast());
        const QString book = env.path("book.qcb");
        QVERIFY(QFile::setPermissions(book, QFileDevice::ReadOwner));
        const QString target = env.path("target.qcb");
        const Run run = tool(
            {book, "--scope", "file", "--cookbook", target, "--delete-after", "--confirm", "yes"});
        QCOMPARE(run.exitCode, 1);
        // One message has to give both halves of the result: the count and the target of what was
        // exported, and the book that still holds the recipes.
        QVERIFY2(run.err.contains("2 recipes were exported to " + target +
                                  "; they could not be deleted from " + book),
                 qPrintable(run.err));
        QVERIFY(!run.err.contains("Export completed successfully."));
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList({"Pancakes", "Toast"}));
        QCOMPARE(column(book, "Recipes", "RecipeName"), QStringList({"Pancakes", "Toast"}));
    }

    // The recipes deleted after the transfer are in the book's trash, and
    // come back from there.
    void deletedAfterTransferComeBackThroughTrashAndRestore()
    {
        TestEnvironment env;
        writeBook(env, "book.qcb",
                  breakfast() + QList<RecipeRow>{{"Soups", "Pea", {}, {}, "x", {}}});
        const QString book = env.path("book.qcb");
        // Taken before the deletion to compare with after the restore. quote() turns NULL into the
        // word NULL and an empty text into '', so a field that came back as the wrong one of the
        // two would be noticed.
        const QStringList before = StoreFixture::sql(book, EveryField);
        // Binds env, so that export, trash and restore all work on the same trash.
        const auto batch = [&](const QStringList& arguments) { return withTrash(env, arguments); };
        BatchRun::Result run =
            batch({"export", book, "--scope", "chapter:1", "--cookbook", env.path("target.qcb"),
                   "--delete-after", "--confirm", "yes"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(column(book, "Recipes", "RecipeName"), QStringList{"Pea"});

        run = batch({"trash", book});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QStringList ids, names;
        // The listing has one JSON object per line. Its last newline leaves an empty piece after
        // split(), which is skipped.
        for (const QByteArray& line : run.out.split('\n')) {
            if (line.isEmpty())
                continue;
            // A line that is not JSON gives an empty object, and the comparison of the chapter
            // then fails.
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            QCOMPARE(entry.value("chapter").toString(), QStringLiteral("Breakfast"));
            QVERIFY(QDateTime::fromString(entry.value("deletedOn").toString(), Qt::ISODateWithMs)
                        .isValid());
            ids << QString::number(entry.value("id").toInteger());
            names << entry.value("name").toString();
        }
        // The order in which the trash lists its entries is not part of this test.
        names.sort();
        QCOMPARE(names, QStringList({"Pancakes", "Toast"}));
        QVERIFY(QDir(env.path("data/QuelboRcpFl/Trash")).exists());

        // Two good IDs and one unknown: the unknown one must cost the run its exit 0 without
        // holding back the other two.
        run = batch(QStringList{"restore", book} + ids + QStringList{"999999"});
        QCOMPARE(run.exitCode, 1); // one ID is not in the trash
        QCOMPARE(run.out, QByteArray("2 recipes restored.\n"));
        // EveryField includes the ID, the modification date and the chapter name, so the recipes
        // have to return as they were and not as new ones.
        QCOMPARE(StoreFixture::sql(book, EveryField), before);
        run = batch({"trash", book});
        QCOMPARE(run.exitCode, 0);
        // Restored recipes leave the trash, and an empty trash prints nothing at all.
        QCOMPARE(run.out, QByteArray());
    }

    // A data folder that cannot hold the trash: nothing is deleted unless
    // --without-trash says so.
    // A restore that fails (another program holds the cookbook's write lock,
    // the disk is full) gives its one cause, not that the IDs are missing
    // from the trash, and the recipes stay in the trash.
    void aFailedRestoreGivesItsOneCause_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        QTest::newRow("locked") << "locked"
                                << "is in use by another program";
        QTest::newRow("full disk") << "full disk"
                                   << "The disk is full";
    }
    void aFailedRestoreGivesItsOneCause()
    {
        QFETCH(QString, how);
        QFETCH(QString, cause);
        TestEnvironment env;
        const QString folder = env.path("small");
        // Only the cookbook goes into this folder. The target and the trash stay outside it, so
        // filling the small disk leaves them room.
        QVERIFY(QDir().mkdir(folder));
        // Empty in the "locked" row, where nothing is mounted. The guard is declared after env and
        // before the connection to the book, so at the end the connection closes first, then the
        // disk is unmounted, and env goes last.
        std::optional<QScopeGuard<std::function<void()>>> unmount;
        if (how == "full disk") {
            // Mounting needs privileges. QSKIP leaves the function for this row only, so the
            // "locked" row still counts.
            if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
                QSKIP("a small tmpfs cannot be mounted here (needs root)");
            // MNT_DETACH takes the mount out of the folder tree even if something still has a file
            // open on it.
            unmount.emplace(
                [folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        }
        // The long text gives the restore several database pages to write back.
        writeBook(env, "small/book.qcb",
                  breakfast() +
                      QList<RecipeRow>{{"Soups", "Pea", {}, {}, QString(20000, 'x'), {}}});
        const QString book = env.path("small/book.qcb");
        const auto batch = [&](const QStringList& arguments) { return withTrash(env, arguments); };
        BatchRun::Result run =
            batch({"export", book, "--scope", "file", "--cookbook", env.path("target.qcb"),
                   "--delete-after", "--confirm", "yes"});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        run = batch({"trash", book});
        QStringList ids;
        for (const QByteArray& line : run.out.split('\n'))
            if (!line.isEmpty())
                ids << QString::number(QJsonDocument::fromJson(line)["id"].toInteger());
        // More than one ID is needed here: the checks below show that a single cause is not
        // repeated for each recipe.
        QCOMPARE(ids.size(), 3);
        // The state after the deletion, with no recipes left in the book. A failed restore must
        // leave exactly these bytes.
        const QByteArray before = StoreFixture::fileBytes(book);

        const ShortBusyTimeout shortWait;
        SqliteConnection other(book, SqliteConnection::ReadWrite);
        if (how == "locked") {
            // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until the
            // first statement, and the restore would go through.
            other.exec("BEGIN IMMEDIATE");
        } else {
            // Uses up the rest of the small disk. QFile buffers what it is given, so write() may
            // succeed with no room left; flush() after each block is what shows the failure and
            // ends the loop. The file stays in place, which keeps the disk full during the
            // restore.
            QFile filler(folder + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        run = batch(QStringList{"restore", book} + ids);
        // Lifts the lock before the checks and before the trash is listed again. Nothing was
        // written in the transaction, so the book is unchanged by it.
        if (how == "locked")
            other.exec("ROLLBACK");
        QCOMPARE(run.exitCode, 1);
        // Exactly once, although three IDs were asked for.
        QCOMPARE(run.err.count(cause), 1);
        QVERIFY2(!run.err.contains("not in the trash"), qPrintable(run.err));
        QCOMPARE(BatchRun::failureLines(run.err), 1);
        QCOMPARE(StoreFixture::fileBytes(book), before);
        run = batch({"trash", book});
        // One line for each recipe: all three are still in the trash.
        QCOMPARE(run.out.count('\n'), 3);
    }

    // A text or Meal-Master export onto a full disk says the one cause, naming
    // the file, and neither that it completed nor how many recipes it wrote.
    void anExportOntoAFullDiskSaysOnlyThat_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("text") << "--text";
        QTest::newRow("Meal-Master") << "--mealmaster";
    }
    void anExportOntoAFullDiskSaysOnlyThat()
    {
        QFETCH(QString, option);
        TestEnvironment env;
        const QString folder = env.path("small");
        QVERIFY(QDir().mkdir(folder));
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        // Set up directly after the mount, so that a failing check further down still unmounts the
        // disk.
        const auto unmount =
            qScopeGuard([folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        QList<RecipeRow> rows;
        // 40 recipes of 4000 characters make 160000 characters, well over the 64k of the disk, so
        // the output cannot fit. The book itself is written outside the mount.
        for (int i = 0; i < 40; ++i)
            rows.append(
                {"Soups", QStringLiteral("Soup %1").arg(i), {}, {}, QString(4000, 'x'), {}});
        writeBook(env, "book.qcb", rows);
        const QString target = folder + "/out";
        const BatchRun::Result run =
            BatchRun::run({"export", env.path("book.qcb"), "--scope", "file", option, target},
                          60000, BatchRun::withConfigHome(configHome()));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(BatchRun::failureLines(run.err), 1);
        QVERIFY2(run.err.contains("full") && run.err.contains(target), qPrintable(run.err));
        QVERIFY2(!run.err.contains("completed"), qPrintable(run.err));
        QVERIFY2(!run.out.contains("recipes written"), run.out.constData());
        // What had been written before the disk filled up must not remain as a file that looks
        // like an export.
        QVERIFY(!QFileInfo::exists(target));
    }

    void deleteAfterWithoutAWritableTrash_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("remaining");
        // --confirm yes is given in both rows and is not enough by itself: without the extra flag
        // all three recipes stay and the run ends with exit 1.
        QTest::newRow("kept") << QStringList{} << 1 << QStringList({"Pancakes", "Toast", "Pea"});
        QTest::newRow("--without-trash")
            << QStringList{"--without-trash"} << 0 << QStringList{"Pea"};
    }
    void deleteAfterWithoutAWritableTrash()
    {
        QFETCH(QStringList, flags);
        QFETCH(int, exitCode);
        QFETCH(QStringList, remaining);
        TestEnvironment env;
        writeBook(env, "book.qcb",
                  breakfast() + QList<RecipeRow>{{"Soups", "Pea", {}, {}, "x", {}}});
        // An ordinary file stands where the data folder should be, so no folder can be created
        // below that path, whatever the user's permissions.
        QFile blocker(env.path("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcessEnvironment environment = BatchRun::withConfigHome(configHome());
        environment.insert("XDG_DATA_HOME", env.path("data"));
        const BatchRun::Result run = BatchRun::run(
            QStringList{"export", env.path("book.qcb"), "--scope", "chapter:1", "--cookbook",
                        env.path("target.qcb"), "--delete-after", "--confirm", "yes"} +
                flags,
            60000, environment);
        QCOMPARE(run.exitCode, exitCode);
        // The question is printed in both rows, also when --without-trash has answered it.
        QVERIFY2(run.err.contains("Delete them without keeping a copy?"), qPrintable(run.err));
        QCOMPARE(column(env.path("book.qcb"), "Recipes", "RecipeName"), remaining);
        // The copy in the target is complete either way; only the deletion depends on the trash.
        QCOMPARE(column(env.path("target.qcb"), "Recipes", "RecipeName"),
                 QStringList({"Pancakes", "Toast"}));
    }

    // --mealmaster writes Windows-1252 unless --encoding names another set,
    // and counts the characters it wrote as "?".
    void mealMaster_data()
    {
        QTest::addColumn<QStringList>("encoding");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("summary");
        // The ingredient line is "Crème € ─ ½". Windows-1252 has è (E8), € (80) and ½ (BD) but not
        // the line character ─, so one "?" is counted. IBM437 has è (8A), ─ (C4) and ½ (AB) but
        // not €, which again makes one. UTF-8 holds them all and the count is 0.
        QTest::newRow("windows-1252 by default")
            << QStringList{} << QByteArray("Cr\xE8me \x80 ? \xBD")
            << QByteArray("2 recipes written, 1 character written as \"?\".\n");
        QTest::newRow("ibm437") << QStringList{"--encoding", "ibm437"}
                                << QByteArray("Cr\x8Ame ? \xC4 \xAB")
                                << QByteArray("2 recipes written, 1 character written as \"?\".\n");
        QTest::newRow("utf-8") << QStringList{"--encoding", "UTF-8"}
                               << QStringLiteral("Crème € ─ ½").toUtf8()
                               << QByteArray("2 recipes written, 0 characters written as \"?\".\n");
    }

    void mealMaster()
    {
        QFETCH(QStringList, encoding);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, summary);
        TestEnvironment env;
        // The è in the name exists in all three sets and so adds nothing to the count. Fudge
        // brings the number of recipes to 2.
        writeBook(env, QStringLiteral("sweets.qcb"),
                  {{"Sweets", "Crème", {}, "4", "Crème € ─ ½", {}},
                   {"Sweets", "Fudge", {}, "8", "Sugar", {}}});
        const QString out = env.path("out.mmf");
        const BatchRun::Result run = BatchRun::run(
            QStringList{"export", env.path("sweets.qcb"), "--scope", "file", "--mealmaster", out} +
                encoding,
            60000, BatchRun::withConfigHome(configHome()));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, summary);
        const QByteArray file = StoreFixture::fileBytes(out);
        // The line ends on both sides make sure that the body is a whole line, with nothing before
        // or after it.
        QVERIFY2(file.contains("\r\n" + body + "\r\n"), file.constData());
        QVERIFY(file.startsWith("MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"));
    }

    // No text output replaces another cookbook: the question about it is
    // answered No, as every question whose default is No.
    void anotherCookbookIsNotReplaced_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("text") << "--text";
        QTest::newRow("Meal-Master") << "--mealmaster";
        QTest::newRow("clipboard text") << "--clipboard-text";
    }
    void anotherCookbookIsNotReplaced()
    {
        QFETCH(QString, flag);
        TestEnvironment env;
        // A cookbook other than the one being exported; writing over the source itself is covered
        // by refusedAndWrongRuns().
        writeBook(env, QStringLiteral("other.qcb"), breakfast());
        const QString other = env.path(QStringLiteral("other.qcb"));
        const QByteArray before = StoreFixture::fileBytes(other);
        const Run run = tool({book_, "--scope", "file", flag, other});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(other + QStringLiteral(" is a cookbook.")), qPrintable(run.err));
        QCOMPARE(StoreFixture::fileBytes(other), before);
    }

    void refusedAndWrongRuns_data()
    {
        // Exit 1 stands for a well-formed command that is refused because its target is the book
        // being exported, exit 2 for a command line that is wrong in itself. Each row with <book>
        // expects 1, the others 2.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Even with the deletion confirmed in advance, the book must keep its recipes when it is
        // its own target.
        QTest::newRow("the cookbook itself")
            << QStringList{"--scope",        "file",      "--cookbook", "<book>",
                           "--delete-after", "--confirm", "yes"}
            << 1;
        QTest::newRow("text over the cookbook")
            << QStringList{"--scope", "file", "--text", "<book>"} << 1;
        QTest::newRow("no target") << QStringList{"--scope", "file"} << 2;
        QTest::newRow("two targets")
            << QStringList{"--scope", "file", "--text", "a.txt", "--cookbook", "b.qcb"} << 2;
        QTest::newRow("bad scope") << QStringList{"--scope", "chapter:x", "--text", "a.txt"} << 2;
        QTest::newRow("delete after a text")
            << QStringList{"--scope", "file", "--text", "a.txt", "--delete-after"} << 2;
        QTest::newRow("Meal-Master over the cookbook")
            << QStringList{"--scope", "file", "--mealmaster", "<book>"} << 1;
        QTest::newRow("delete after a Meal-Master file")
            << QStringList{"--scope", "file", "--mealmaster", "a.mmf", "--delete-after"} << 2;
        QTest::newRow("unknown encoding")
            << QStringList{"--scope", "file", "--mealmaster", "a.mmf", "--encoding", "koi8-r"} << 2;
        QTest::newRow("automatic encoding")
            << QStringList{"--scope", "file", "--mealmaster", "a.mmf", "--encoding", "auto"} << 2;
        // The name utf-8 is valid, as mealMaster() shows; the option is wrong here only because
        // the output is a text file.
        QTest::newRow("encoding of a text file")
            << QStringList{"--scope", "file", "--text", "a.txt", "--encoding", "utf-8"} << 2;
    }

    void refusedAndWrongRuns()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const QByteArray before = StoreFixture::fileBytes(book_);
        // The "./" in the path spells the same file differently from book_, so comparing the two
        // paths as plain strings would not reveal that the target is the source. Rows without
        // <book> are unchanged.
        arguments.replaceInStrings("<book>", QDir(env_.folder()).filePath("./book.qcb"));
        const Run run = tool(QStringList{book_} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Holds for each row: neither a refused run nor a wrong one may change a byte of the book.
        QCOMPARE(StoreFixture::fileBytes(book_), before);
    }
};

// Runs without a display, as the tool is started as a separate process. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExportBatch)
#include "tst_exportbatch.moc"
