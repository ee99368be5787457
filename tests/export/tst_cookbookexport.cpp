// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFixture.h"
#include "export/CookbookExporter.h"
#include "export/ExportEnding.h"
#include "store/RecipeTrash.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <sys/mount.h>
#include <unistd.h>

using namespace ExportFixture;

// Export into another cookbook file: creating it, filing recipes under
// chapters of the same name, deleting after transfer, and targets that cannot
// take the recipes.
class TestCookbookExport : public QObject {
    Q_OBJECT

    static QList<RecipeRow> soupsAndBread()
    {
        // writeBook numbers chapters in order of first use, so Soups gets ChapterID 1 and Bread 2,
        // and the recipes are stored as Pea, Leek, Rye. The tests count on this: chapter(1)
        // selects Pea and Leek, and RecipeID 2 is Leek. Leek is also the only row with a Null
        // Servings and stands in the middle, so a target that refuses it does so after one recipe
        // was stored and before the last.
        return {{"Soups", "Pea", "Mom's", "4", "Peas\r\nWater", "Hot"},
                {"Soups", "Leek", {}, {}, "Leeks", {}},
                {"Bread", "Rye", {}, "1 loaf", "Flour", {}}};
    }

    // Makes the empty cookbook at target refuse a recipe without servings,
    // resolving the conflict by onConflict (ABORT: the row; ROLLBACK: the
    // whole transaction, as a failing disk does). The file keeps the fields
    // of a cookbook and holds no trigger, which the export would refuse.
    static void refuseRecipesWithoutServings(const QString& target, const char* onConflict)
    {
        SqliteConnection raw(target, SqliteConnection::ReadWrite);
        // The sort key is 0 for the table and 1 for an index, so the CREATE TABLE text comes
        // first. Indexes that SQLite makes by itself have a Null sql and are left out; they come
        // back with the table.
        SqliteStatement schema = raw.prepare(QStringLiteral(
            "SELECT sql FROM sqlite_master WHERE tbl_name = 'Recipes' AND sql IS NOT NULL "
            "ORDER BY type = 'index'"));
        // The texts are all collected before the DROP below, which removes these very rows from
        // sqlite_master.
        QStringList statements;
        while (schema.step())
            statements << schema.text(0);
        QVERIFY(!statements.isEmpty());
        const QString servings = QStringLiteral("\"Servings\" VARCHAR(50)");
        // replace() does nothing when the text is not found, and the target would then accept
        // every recipe. This check fails instead if the column is ever declared in another way.
        QVERIFY(statements.constFirst().contains(servings));
        // The column becomes "Servings" VARCHAR(50) NOT NULL ON CONFLICT ABORT (or ROLLBACK). With
        // ABORT, SQLite undoes the one failing statement and the transaction stays open; with
        // ROLLBACK, it ends the transaction and undoes the rows stored earlier in it.
        statements.first().replace(servings, servings + QStringLiteral(" NOT NULL ON CONFLICT ") +
                                                 QLatin1String(onConflict));
        // Dropping the table drops its indexes too, so their names are free again when the
        // statements are run. The table has to be made first, as the indexes refer to it. Rows
        // would be lost here, which is why the target must be empty.
        raw.exec(QStringLiteral("DROP TABLE Recipes"));
        for (const QString& statement : statements)
            raw.exec(statement);
    }

    // Exports the selection with one CreateQCBFile call. The options are, in order, whether to
    // delete after transfer and whether to confirm that first; left out, nothing is deleted.
    // Answers to the expected messages must be queued before the call, because the prompts come up
    // while it runs.
    static CookbookExporter::Result run(TestEnvironment& env, const QString& target,
                                        Recordset& selection,
                                        CookbookExporter::DeleteAfter options = {},
                                        RecordingProgress* progress = nullptr)
    {
        // Takes the progress calls when the test does not look at them; it lives until the export
        // has returned.
        RecordingProgress own;
        return CookbookExporter(*env.context, progress ? *progress : own)
            .CreateQCBFile(target, selection, options);
    }

    // Reads through the cookbook that is open in the context, so it works only while that database
    // is open. Tests that close it read the file by its path with column() instead.
    static QStringList sourceNames(TestEnvironment& env)
    {
        return column(*env.context->database, QStringLiteral("Recipes"),
                      QStringLiteral("RecipeName"));
    }

private Q_SLOTS:
    // Selects Soups alone, so both what is copied and what must stay out of the new file can be
    // seen.
    void chapterIntoANewFile()
    {
        TestEnvironment env;
        openBook(env, soupsAndBread());
        const QString target = env.path(QStringLiteral("new.qcb"));
        RecordingProgress progress;
        env.prompts.answerMessage(Prompts::Ok);
        Recordset& soups = select(env, Selections::chapter(1));
        const auto result = run(env, target, soups, {}, &progress);
        QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
        QCOMPARE(result.exported, 2);
        QCOMPARE(env.prompts.messages(),
                 QStringList{"Export completed successfully. 2 recipes were written to " + target +
                             '.'});
        QCOMPARE(env.prompts.shown().at(0).style, 0);
        QCOMPARE(progress.texts,
                 QStringList({"Processing recipe 1 of 2", "Processing recipe 2 of 2"}));
        // shown is also false before started(), so this line only proves something together with
        // the texts above, which show that the export did report its recipes.
        QVERIFY(!progress.shown);

        auto db = Workspace().openDatabase(target);
        // Bread is missing because a chapter is made in the target only when an exported recipe
        // needs it.
        QCOMPARE(column(*db, "Chapters", "Chapter"), QStringList{"Soups"});
        // The Version row holds the final path, although the file was filled under another name.
        QCOMPARE(column(*db, "Version", "Name"), QStringList{target});
        auto rows = db->openRecordset(QStringLiteral("Recipes"));
        rows->moveFirst();
        QCOMPARE(rows->field("RecipeName").toString(), QStringLiteral("Pea"));
        QCOMPARE(rows->field("Source").toString(), QStringLiteral("Mom's"));
        QCOMPARE(rows->field("Servings").toString(), QStringLiteral("4"));
        QCOMPARE(rows->field("Recipe").toString(), QStringLiteral("Peas\r\nWater"));
        QCOMPARE(rows->field("Notes").toString(), QStringLiteral("Hot"));
        // The copy is dated today; the source row carries the 2020-01-02 that RecipeRow sets by
        // default.
        QCOMPARE(rows->field("DateModified").toDate(), QDate::currentDate());
        QCOMPARE(rows->field("RecipeID").toInt(), 1);
        rows->moveNext();
        QCOMPARE(rows->field("RecipeName").toString(), QStringLiteral("Leek"));
        // Leek has no source or notes in the cookbook. They must arrive as Null, not as empty
        // texts, which toString() alone would not tell apart.
        QVERIFY(rows->field("Source").isNull());
        QVERIFY(rows->field("Notes").isNull());
        QCOMPARE(sourceNames(env), QStringList({"Pea", "Leek", "Rye"}));
    }

    // A new cookbook is filled under a hidden name of its own and takes its
    // name once the copy is over, before anything is deleted after transfer;
    // nothing else is left in the folder.
    void aNewCookbookTakesItsNameWhenComplete_data()
    {
        QTest::addColumn<bool>("deleteAfter");
        QTest::newRow("copy") << false;
        QTest::newRow("delete after transfer") << true;
    }

    // Runs the same export with and without deletion, as the file must take its name before the
    // deletion in the one case and at the end in the other.
    void aNewCookbookTakesItsNameWhenComplete()
    {
        QFETCH(bool, deleteAfter);
        // Looks at the disk during the export: each recipe() call adds "target" if the final file
        // already exists, or an empty text if it does not.
        struct WatchingProgress : RecordingProgress {
            QString target;
            QStringList seen;
            void recipe(qint64 number, qint64 count) override
            {
                RecordingProgress::recipe(number, count);
                seen << (QFileInfo::exists(target) ? QStringLiteral("target") : QString());
            }
        };
        TestEnvironment env;
        // The target gets a folder of its own, so that the listing below shows what the export
        // left there and not the open cookbook beside it.
        QVERIFY(QDir().mkdir(env.path(QStringLiteral("out"))));
        openBook(env, soupsAndBread());
        WatchingProgress progress;
        progress.target = env.path(QStringLiteral("out/new.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        const auto result = run(env, progress.target, select(env), {deleteAfter, false}, &progress);
        QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
        QCOMPARE(result.exported, 3);
        QCOMPARE(result.deleted, deleteAfter ? 3 : 0);
        // One empty entry for each of the three recipes: the target did not exist at any of the
        // calls.
        QCOMPARE(progress.seen, QStringList({{}, {}, {}}));
        // Hidden entries are listed too, because a leftover temporary file would have a hidden
        // name.
        QCOMPARE(QDir(env.path(QStringLiteral("out")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"new.qcb"});
        QCOMPARE(column(progress.target, "Recipes", "RecipeName"),
                 QStringList({"Pea", "Leek", "Rye"}));
        QCOMPARE(sourceNames(env),
                 deleteAfter ? QStringList() : QStringList({"Pea", "Leek", "Rye"}));
    }

    // A new cookbook on a disk that fills up before its first commit: the
    // batch is undone, no recipe counts as exported or is deleted, and
    // neither the target nor its temporary file or journal is left.
    void aNewCookbookOnAFullDiskLeavesNoFile()
    {
        TestEnvironment env;
        const QString folder = env.path(QStringLiteral("small"));
        QVERIFY(QDir().mkdir(folder));
        // Mounting a file system of 1 MiB gives a disk that really fills up. It needs root on
        // Linux, so the test is skipped elsewhere.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
            QSKIP("a small tmpfs cannot be mounted here (needs root)");
        // Unmounts on every way out, also when a failed QCOMPARE returns early. The guard is
        // declared after env and so runs before env is destroyed. MNT_DETACH takes the folder out
        // of the tree even if a file on it is still in use.
        const auto unmount =
            qScopeGuard([folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        // Four recipes of 400000 characters need at least 1600000 bytes, more than the 1048576 of
        // the disk, so the copy cannot fit. The open cookbook lies outside the small disk and has
        // room for them.
        QList<RecipeRow> rows;
        for (const char* name : {"Pea", "Leek", "Rye", "Oat"})
            rows.append({"Soups", name, {}, "4", QString(400000, u'x'), {}});
        openBook(env, rows);
        // Yes asks to go on after the report, yet the outcome below is Stopped: with the batch
        // undone there is nothing to continue.
        env.prompts.answerMessage(Prompts::Yes);
        const auto result =
            run(env, folder + QStringLiteral("/new.qcb"), select(env), {true, false});
        QCOMPARE(result.outcome, CookbookExporter::Result::Stopped);
        QCOMPARE(result.exported, 0);
        QCOMPARE(result.deleted, 0);
        QVERIFY2(env.prompts.messages().constFirst().contains("The disk is full"),
                 qPrintable(env.prompts.messages().join('\n')));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(sourceNames(env).size(), 4);
    }

    // Exports twice into a cookbook that already has chapters, to show that chapters are matched
    // by name without regard to case, while recipes are added each time, even under a name the
    // target already holds.
    void intoAnExistingCookbookFilesByName()
    {
        TestEnvironment env;
        // O'Brien's is passed as an extra chapter and is made first, so it gets ChapterID 1 and
        // SOUPS gets 2. The apostrophe would break a chapter lookup that pasted the name into SQL
        // unquoted.
        writeBook(env, QStringLiteral("old.qcb"), {{"SOUPS", "Old soup", {}, {}, "x", {}}},
                  {"O'Brien's"});
        openBook(env, soupsAndBread() + QList<RecipeRow>{{"o'brien's", "Stew", {}, {}, "y", {}}});
        const QString target = env.path(QStringLiteral("old.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        QCOMPARE(run(env, target, select(env)).outcome, CookbookExporter::Result::Completed);
        env.prompts.answerMessage(Prompts::Ok);
        // The second run copies Pea alone. It has to add a second Pea and find SOUPS again instead
        // of making another Soups.
        QCOMPARE(run(env, target, select(env, Selections::recipe(1))).outcome,
                 CookbookExporter::Result::Completed);
        auto db = Workspace().openDatabase(target);
        QCOMPARE(column(*db, "Chapters", "Chapter"), QStringList({"O'Brien's", "SOUPS", "Bread"}));
        QCOMPARE(column(*db, "Recipes", "RecipeName"),
                 QStringList({"Old soup", "Pea", "Leek", "Rye", "Stew", "Pea"}));
        // In target order: Old soup, Pea and Leek in SOUPS (2), Rye in Bread (3, newly made), Stew
        // in O'Brien's (1), and the second Pea in SOUPS (2).
        QCOMPARE(column(*db, "Recipes", "ChapterID"), QStringList({"2", "2", "2", "3", "1", "2"}));
        // The recipe that was there before keeps its date; only the copies are dated anew.
        QCOMPARE(column(*db, "Recipes", "DateModified").constFirst(), QStringLiteral("2020-01-02"));
    }

    void deleteAfterTransfer_data()
    {
        QTest::addColumn<bool>("deleteCheck");
        QTest::addColumn<bool>("confirmCheck");
        QTest::addColumn<int>("answer"); // 0: no question
        QTest::addColumn<QStringList>("remaining");
        // The confirm option is on here but has no effect, since nothing is to be deleted and so
        // no question comes up.
        QTest::newRow("delete off") << false << true << 0 << QStringList({"Pea", "Leek", "Rye"});
        QTest::newRow("delete, not confirmed") << true << false << 0 << QStringList{"Rye"};
        QTest::newRow("delete, confirmed Yes")
            << true << true << int(Prompts::Yes) << QStringList{"Rye"};
        QTest::newRow("delete, confirmed No")
            << true << true << int(Prompts::No) << QStringList({"Pea", "Leek", "Rye"});
    }

    // Covers the delete and confirm options, the wording and order of the messages, and what
    // becomes of the source rows, the chapters, the current recipe and the trash.
    void deleteAfterTransfer()
    {
        QFETCH(bool, deleteCheck);
        QFETCH(bool, confirmCheck);
        QFETCH(int, answer);
        QFETCH(QStringList, remaining);
        TestEnvironment env;
        const QString book = openBook(env, soupsAndBread());
        // Leek is made the current recipe because it is in Soups and so among those deleted; the
        // check of CurrentRecipeID below depends on it.
        env.context->CurrentRecipeID = 2;
        const QString target = env.path(QStringLiteral("new.qcb"));
        // The answers are queued in the order of the prompts: the delete question, if there is
        // one, comes before the closing message.
        if (answer)
            env.prompts.answerMessage(answer);
        env.prompts.answerMessage(Prompts::Ok);
        const auto result =
            run(env, target, select(env, Selections::chapter(1)), {deleteCheck, confirmCheck});
        QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
        QStringList expectedMessages{ExportEnding::text(2, target)};
        // The question names both files, so the expected text is built from the paths of this run.
        // It goes in front of the closing message, which is the same whether the recipes were
        // deleted or kept.
        if (answer) {
            expectedMessages.prepend("Delete the 2 recipes just exported to " + target + " from " +
                                     book + "? They go to the trash.");
            // Enter keeps them.
            QCOMPARE(env.prompts.shown().at(0).style,
                     Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2);
        }
        QCOMPARE(env.prompts.messages(), expectedMessages);
        // The recordset is released before its database is closed; after that, the checks read
        // what is really in the files, through new connections.
        env.context->mainRecordset.reset();
        env.context->database->close();
        QCOMPARE(column(book, "Recipes", "RecipeName"), remaining);
        // Soups stays as an empty chapter even when both of its recipes were deleted.
        QCOMPARE(column(book, "Chapters", "Chapter"), QStringList({"Soups", "Bread"}));
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList({"Pea", "Leek"}));
        // One remaining recipe means that Pea and Leek were deleted. The current recipe then no
        // longer exists and its ID becomes -1; otherwise it stays 2.
        QCOMPARE(env.context->CurrentRecipeID, remaining.size() == 1 ? -1 : 2);
        // What was deleted is in the cookbook's trash.
        std::unique_ptr<Database> reopened = Workspace().openDatabase(book);
        QStringList trashed;
        for (const RecipeTrash::Entry& entry :
             RecipeTrash(*reopened, env.context->trashFolder).entries())
            trashed << entry.name + u'|' + entry.chapter;
        // Sorted so that the comparison does not depend on the order in which the trash lists its
        // entries.
        trashed.sort();
        QCOMPARE(trashed,
                 remaining.size() == 1 ? QStringList({"Leek|Soups", "Pea|Soups"}) : QStringList());
    }

    void deleteAfterTransferWithATrashThatCannotBeWritten_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("No keeps them") << int(Prompts::No) << QStringList({"Pea", "Leek", "Rye"});
        QTest::newRow("Yes deletes them") << int(Prompts::Yes) << QStringList{"Rye"};
    }
    // When no copy can be put in the trash, the user decides: Yes deletes for good, No keeps the
    // recipes and ends with NotDeleted.
    void deleteAfterTransferWithATrashThatCannotBeWritten()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, remaining);
        TestEnvironment env;
        const QString book = openBook(env, soupsAndBread());
        // A plain file stands where the trash needs a parent folder, so blocker/Trash cannot be
        // created. Unlike a folder without write permission, this also stops root.
        QFile blocker(env.path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        env.context->trashFolder = env.path(QStringLiteral("blocker/Trash"));
        // The first answer is for the question about deleting without a copy, the second for the
        // closing message. The confirm option is off below, so the usual delete question does not
        // come in between.
        env.prompts.answerMessage(answer);
        env.prompts.answerMessage(Prompts::Ok);
        const QString target = env.path(QStringLiteral("new.qcb"));
        const auto result = run(env, target, select(env, Selections::chapter(1)), {true, false});
        QCOMPARE(result.deleted, answer == Prompts::Yes ? 2 : 0);
        QCOMPARE(env.prompts.messages().size(), 2);
        QVERIFY(env.prompts.messages().at(0).endsWith("Delete them without keeping a copy?"));
        if (answer == Prompts::Yes) {
            QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
            QCOMPARE(env.prompts.messages().at(1), ExportEnding::text(2, target));
        } else {
            // The one message says that they are still there, and is no success.
            QCOMPARE(result.outcome, CookbookExporter::Result::NotDeleted);
            QCOMPARE(env.prompts.messages().at(1),
                     "2 recipes were exported to " + target + "; they could not be deleted from " +
                         book +
                         ": the trash of deleted recipes could not keep a copy, so every one "
                         "of them is still in the cookbook.");
        }
        env.context->mainRecordset.reset();
        env.context->database->close();
        QCOMPARE(column(book, "Recipes", "RecipeName"), remaining);
    }

    // Even when the whole recipe file is exported and deleted, its chapters stay.
    void recipeFileDeletedLeavesTheChapters()
    {
        TestEnvironment env;
        const QString book = openBook(env, soupsAndBread());
        env.prompts.answerMessage(Prompts::Ok);
        const auto result = run(env, env.path("all.qcb"), select(env), {true, false});
        QCOMPARE(result.deleted, 3);
        QVERIFY(sourceNames(env).isEmpty());
        QCOMPARE(column(*env.context->database, "Chapters", "Chapter"),
                 QStringList({"Soups", "Bread"}));
    }

    // Only what the target has really stored may be deleted from the source. Leek is refused with
    // ABORT, so Pea before it and Rye after it are still copied, and Leek must survive in the open
    // cookbook.
    void onlyRecipesStoredInTheTargetAreDeleted()
    {
        TestEnvironment env;
        const QString book = openBook(env, soupsAndBread());
        const QString target = env.path(QStringLiteral("picky.qcb"));
        writeBook(env, QStringLiteral("picky.qcb"), {});
        refuseRecipesWithoutServings(target, "ABORT"); // Leek has none
        env.prompts.answerMessage(Prompts::Yes);       // the report of the refused recipe: go on
        env.prompts.answerMessage(Prompts::Ok);
        const auto result = run(env, target, select(env), {true, false});
        QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
        // The first message is the report on Leek, which names the place of the error.
        QVERIFY(env.prompts.messages().constFirst().contains("ExportForm.CreateQCBFile"));
        QCOMPARE(result.exported, 2);
        QCOMPARE(result.deleted, 2);
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList({"Pea", "Rye"}));
        QCOMPARE(sourceNames(env), QStringList{"Leek"});
    }

    // Rows changed by another program after the selection was listed: a
    // deleted one is passed over quietly, an added one is not exported, and
    // the others are copied as they stand now, in the selection's order.
    void rowsChangedSinceTheSelectionWasListed_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("exported");
        // In this order the rows are Leek, Pea, Rye, Spelt. Oat would come between Leek and Pea,
        // so an added row shifts the positions of those after it.
        const QString byName = QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeName");
        const QString deleteLeek = QStringLiteral("DELETE FROM Recipes WHERE RecipeName = 'Leek'");
        const QString addOat = QStringLiteral(
            "INSERT INTO Recipes (RecipeName, Recipe, ChapterID) VALUES ('Oat', 'o', 1)");
        QTest::newRow("a row deleted")
            << Selections::recipeFile() << deleteLeek << QStringList({"Pea", "Rye", "Spelt"});
        // One row less and one more leaves the count at four, so a comparison of row counts alone
        // would not notice the change.
        QTest::newRow("a row deleted, one added in its place")
            << Selections::recipeFile() << deleteLeek + u';' + addOat
            << QStringList({"Pea", "Rye", "Spelt"});
        QTest::newRow("a row added")
            << Selections::recipeFile() << addOat << QStringList({"Pea", "Leek", "Rye", "Spelt"});
        QTest::newRow("by name, a row deleted")
            << byName << deleteLeek << QStringList({"Pea", "Rye", "Spelt"});
        QTest::newRow("by name, a row added")
            << byName << addOat << QStringList({"Leek", "Pea", "Rye", "Spelt"});
    }

    void rowsChangedSinceTheSelectionWasListed()
    {
        QFETCH(QString, query);
        QFETCH(QString, change);
        QFETCH(QStringList, exported);
        TestEnvironment env;
        // Spelt adds a row after Rye, so that a deletion in the middle is followed by more than
        // one recipe.
        QList<RecipeRow> rows = soupsAndBread();
        rows.append({"Bread", "Spelt", {}, {}, "Spelt flour", {}});
        const QString book = openBook(env, rows);
        // The selection must be opened before the change below; otherwise it would simply list the
        // new state.
        Recordset& selection = select(env, query);
        {
            SqliteConnection other(book, SqliteConnection::ReadWrite);
            // The changes are separated by semicolons, so none of them may contain one in its
            // text.
            for (const QString& statement : change.split(u';'))
                other.exec(statement);
            // Done in every case, so that the check at the end shows that Rye was read when it was
            // copied and not when it was listed.
            other.exec("UPDATE Recipes SET Recipe = 'Rye flour' WHERE RecipeName = 'Rye'");
        }
        const QString target = env.path(QStringLiteral("new.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        const auto result = run(env, target, selection);
        QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
        QCOMPARE(result.exported, exported.size());
        QCOMPARE(column(target, "Recipes", "RecipeName"), exported);
        // Both columns are read in the same key order, so the place of Rye among the names is also
        // the place of its text.
        QCOMPARE(column(target, "Recipes", "Recipe").at(exported.indexOf("Rye")),
                 QStringLiteral("Rye flour"));
    }

    // A recipe the target refuses in a way that makes SQLite undo the whole
    // transaction (as a failing disk does): the recipes stored before it in
    // the batch are gone, so they do not count as exported and are not
    // deleted; the export ends with one report of what the target holds.
    void aBatchThatSqliteUndidEndsTheExportAndDeletesNothing_data()
    {
        QTest::addColumn<bool>("waitsForAnswers");
        QTest::newRow("a person answers") << true;
        QTest::newRow("a script answers") << false;
    }

    // Pea is stored first, then Leek triggers the ROLLBACK that also removes Pea. A count kept per
    // stored recipe would say 1 here, and deleting by it would lose Pea from both cookbooks.
    void aBatchThatSqliteUndidEndsTheExportAndDeletesNothing()
    {
        QFETCH(bool, waitsForAnswers);
        TestEnvironment env;
        env.prompts.waits = waitsForAnswers;
        openBook(env, soupsAndBread());
        const QString target = env.path(QStringLiteral("undoing.qcb"));
        writeBook(env, QStringLiteral("undoing.qcb"), {});
        refuseRecipesWithoutServings(target, "ROLLBACK"); // Leek has none
        // A single answer is queued for the single report. Even a Yes does not carry on, with or
        // without a person at the prompts, so Rye is not stored either.
        env.prompts.answerMessage(Prompts::Yes);
        const auto result = run(env, target, select(env), {true, false});
        QCOMPARE(result.outcome, CookbookExporter::Result::Stopped);
        QCOMPARE(result.exported, 0);
        QCOMPARE(result.deleted, 0);
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY2(env.prompts.messages().constFirst().contains(
                     "The export has stopped; 0 recipes were exported to"),
                 qPrintable(env.prompts.messages().constFirst()));
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList());
        QCOMPARE(sourceNames(env), QStringList({"Pea", "Leek", "Rye"}));
    }

    // A recipe whose ChapterID is Null or names no chapter (a cookbook-file
    // import makes such rows) is exported without a chapter, and counted.
    void recipesWithoutAChapterAreExported()
    {
        TestEnvironment env;
        // The file is written first and opened later, because its rows are changed behind the back
        // of the program in between.
        writeBook(env, QStringLiteral("open.qcb"), soupsAndBread());
        {
            SqliteConnection raw(env.path("open.qcb"), SqliteConnection::ReadWrite);
            // With foreign keys enforced, SQLite could refuse ChapterID 99, which no chapter has.
            raw.exec("PRAGMA foreign_keys = OFF");
            raw.exec("UPDATE Recipes SET ChapterID = NULL WHERE RecipeName = 'Leek'");
            raw.exec("UPDATE Recipes SET ChapterID = 99 WHERE RecipeName = 'Rye'");
        }
        env.context->CookbookPath = env.path("open.qcb");
        CookbookFiles(*env.context).OpenDB();
        const QString target = env.path(QStringLiteral("new.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        const auto result = run(env, target, select(env), {true, false});
        QCOMPARE(result.outcome, CookbookExporter::Result::Completed);
        QCOMPARE(result.exported, 3);
        QCOMPARE(result.deleted, 3);
        QCOMPARE(env.prompts.messages(), QStringList{ExportEnding::text(3, target)});
        // No chapter is made up for 99, and Bread is missing because Rye no longer belongs to it.
        QCOMPARE(column(target, "Chapters", "Chapter"), QStringList{"Soups"});
        // coalesce shows a Null ChapterID as '-', so 99 must have become Null in the target
        // instead of being copied. The order fits a sort by the old ChapterID: Null comes first in
        // SQLite, then 1, then 99.
        QCOMPARE(StoreFixture::sql(target, "SELECT RecipeName || ':' || coalesce(ChapterID, '-') "
                                           "FROM Recipes ORDER BY RecipeID"),
                 QStringList({"Leek:-", "Pea:1", "Rye:-"}));
    }

    // Delete after transfer from a cookbook that cannot be written: the
    // recipes are exported, nothing is deleted, and one message says what was
    // done and what was not, instead of a success.
    void deleteAfterFromAReadOnlyCookbook()
    {
        TestEnvironment env;
        writeBook(env, QStringLiteral("open.qcb"), soupsAndBread());
        const QString book = env.path("open.qcb");
        // The permission is taken away before OpenDB, since the cookbook has to be opened
        // read-only from the start. The isReadOnly() check confirms that the setup worked before
        // anything is exported.
        QVERIFY(QFile::setPermissions(book, QFileDevice::ReadOwner));
        env.context->CookbookPath = book;
        CookbookFiles(*env.context).OpenDB();
        QVERIFY(env.context->database->isReadOnly());
        const QString target = env.path(QStringLiteral("new.qcb"));
        env.prompts.answerMessage(Prompts::Ok);
        // Confirmation is asked for as well, but only one answer is queued: with nothing that can
        // be deleted, the delete question must not appear.
        const auto result = run(env, target, select(env), {true, true});
        QCOMPARE(result.outcome, CookbookExporter::Result::NotDeleted);
        QCOMPARE(result.exported, 3);
        QCOMPARE(result.deleted, 0);
        QCOMPARE(env.prompts.messages(),
                 QStringList{"3 recipes were exported to " + target +
                             "; they could not be deleted from " + book +
                             ": the cookbook is read-only (opened from a file that cannot be "
                             "written)."});
        QCOMPARE(sourceNames(env), QStringList({"Pea", "Leek", "Rye"}));
        QCOMPARE(column(target, "Recipes", "RecipeName"), QStringList({"Pea", "Leek", "Rye"}));
    }

    void unusableTargets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        // A text the report must contain. It tells the read-only case from the files that are not
        // cookbooks.
        QTest::addColumn<QString>("reported");
        QTest::newRow("read-only cookbook, Yes") << "read-only" << int(Prompts::Yes) << "read-only";
        QTest::newRow("read-only cookbook, No") << "read-only" << int(Prompts::No) << "read-only";
        QTest::newRow("not a cookbook") << "text" << int(Prompts::Yes) << "3343";
        QTest::newRow("other SQLite database") << "sqlite" << int(Prompts::Yes) << "3343";
    }

    // Whatever is wrong with the target, there is one report, the target keeps its bytes and the
    // source its recipes. The answer only decides the outcome: Yes gives Unusable, No gives
    // Stopped.
    void unusableTargets()
    {
        QFETCH(QString, kind);
        QFETCH(int, answer);
        QFETCH(QString, reported);
        TestEnvironment env;
        const QString book = openBook(env, soupsAndBread());
        const QString target = env.path(QStringLiteral("target.qcb"));
        if (kind == "read-only") {
            writeBook(env, QStringLiteral("target.qcb"), {{"Soups", "Mine", {}, {}, "x", {}}});
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        } else if (kind == "text") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Chapters and Recipes, but not a database\r\n");
        } else {
            // A valid database without the tables of a cookbook: opening it succeeds, so it has to
            // be refused for its content. The connection closes at the end of the block, before
            // the bytes are read.
            SqliteConnection raw(target, SqliteConnection::Create);
            raw.exec("CREATE TABLE Notes (Text)");
        }
        const QByteArray before = StoreFixture::fileBytes(target);
        env.prompts.answerMessage(answer);
        RecordingProgress progress;
        const auto result = run(env, target, select(env), {true, false}, &progress);
        QCOMPARE(result.outcome, answer == Prompts::Yes ? CookbookExporter::Result::Unusable
                                                        : CookbookExporter::Result::Stopped);
        QCOMPARE(env.prompts.messages().size(), 1); // the report; no success message
        QVERIFY2(env.prompts.messages().constFirst().contains(reported),
                 qPrintable(env.prompts.messages().constFirst()));
        QCOMPARE(StoreFixture::fileBytes(target), before);
        QCOMPARE(sourceNames(env), QStringList({"Pea", "Leek", "Rye"}));
        // Not one recipe was announced, so the target was turned down before the copying began.
        QVERIFY(progress.texts.isEmpty());
    }

    void targetInAMissingFolderDeletesNothing()
    {
        TestEnvironment env;
        openBook(env, soupsAndBread());
        // CreateDB's report alone: the file it could not make is not reported again.
        env.prompts.answerMessage(Prompts::Yes);
        const auto result =
            run(env, env.path(QStringLiteral("missing/new.qcb")), select(env), {true, false});
        QCOMPARE(result.outcome, CookbookExporter::Result::Unusable);
        // The queued answer was used up, and the next check shows that no further message followed
        // it.
        QCOMPARE(env.prompts.pendingAnswers(), 0);
        QCOMPARE(env.prompts.messages().size(), 1);
        QCOMPARE(sourceNames(env), QStringList({"Pea", "Leek", "Rye"}));
    }

    void theOpenCookbookItselfIsRefused_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("same path") << "open.qcb";
        QTest::newRow("another spelling") << "sub/../open.qcb";
        QTest::newRow("hard link") << "link.qcb";
        QTest::newRow("symbolic link") << "symlink.qcb";
    }

    // Exporting a cookbook into itself with deletion on could lose its recipes, so the target must
    // be recognised as the same file however its path is written.
    void theOpenCookbookItselfIsRefused()
    {
        QFETCH(QString, spelling);
        TestEnvironment env;
        const QString book = openBook(env, soupsAndBread());
        // The folder must exist, or the system could not resolve sub/../open.qcb to the open
        // cookbook.
        QVERIFY(QDir(env.folder()).mkdir(QStringLiteral("sub")));
        // A hard link is a second name for the same file, and resolving paths does not reveal it:
        // open.qcb and link.qcb stay different even in canonical form. Only the identity of the
        // file shows that they are one.
        QCOMPARE(::link(QFile::encodeName(book).constData(),
                        QFile::encodeName(env.path("link.qcb")).constData()),
                 0);
        QVERIFY(QFile::link(book, env.path(QStringLiteral("symlink.qcb"))));
        const QByteArray before = StoreFixture::fileBytes(book);
        env.prompts.answerMessage(Prompts::Ok);
        const auto result = run(env, env.path(spelling), select(env), {true, false});
        QCOMPARE(result.outcome, CookbookExporter::Result::Refused);
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(
            env.prompts.messages().constFirst().contains(QStringLiteral("is the open cookbook")));
        QCOMPARE(sourceNames(env), QStringList({"Pea", "Leek", "Rye"}));
        // The database is closed first, so that the bytes are compared once the program has let go
        // of the file.
        env.context->mainRecordset.reset();
        env.context->database->close();
        QCOMPARE(StoreFixture::fileBytes(book), before);
    }

    void largeSelectionIsExportedAndDeleted()
    {
        // More rows than a 16-bit count holds, over several commit batches.
        TestEnvironment env;
        QList<RecipeRow> rows;
        // Names run from R0 to R32999, with the even numbers in the first chapter and the odd ones
        // in the second, 16500 each. The count of 33000 lies above 32767, the largest signed
        // 16-bit value.
        for (int i = 0; i < 33000; ++i)
            rows.append({i % 2 ? "Odd" : "Even", QStringLiteral("R%1").arg(i), {}, {}, "b", {}});
        openBook(env, rows);
        env.prompts.answerMessage(Prompts::Ok);
        RecordingProgress progress;
        const QString target = env.path(QStringLiteral("big.qcb"));
        const auto result = run(env, target, select(env), {true, false}, &progress);
        QCOMPARE(result.exported, 33000);
        QCOMPARE(result.deleted, 33000);
        // The last text shows that both the number and the total reach 33000 without wrapping
        // round.
        QCOMPARE(progress.texts.constLast(), QStringLiteral("Processing recipe 33000 of 33000"));
        QCOMPARE(Workspace().openDatabase(target)->openRecordset("Recipes")->recordCount(), 33000);
        QCOMPARE(env.context->database->openRecordset("Recipes")->recordCount(), 0);
    }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCookbookExport)
#include "tst_cookbookexport.moc"
