// SPDX-License-Identifier: GPL-3.0-or-later
// The trash of deleted recipes: what it keeps, how long, and what comes back.
#include "ShortBusyTimeout.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "frame/ErrorNumbers.h"
#include "store/CookbookSchema.h"
#include "store/RecipeTrash.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace StoreFixture;

namespace {

// Every stored field of every recipe with its chapter's name and the types
// SQLite holds, by name: what a restore must bring back unchanged.
const QString EveryField =
    QStringLiteral("SELECT r.RecipeName, r.RecipeID, quote(r.Source), quote(r.Servings), "
                   "quote(r.Recipe), quote(r.Notes), "
                   "quote(r.DateModified), c.Chapter FROM Recipes r LEFT JOIN Chapters c "
                   "ON c.ChapterID = r.ChapterID ORDER BY r.RecipeName, r.RecipeID");

// The rest holds Source, Servings, Recipe, Notes and DateModified in that order. A shorter list
// leaves the last parameters unbound, which SQLite stores as NULL, so {} gives a recipe with only
// a name and a chapter.
qint64 insertRecipe(Database& db, qint32 chapter, const QString& name, const QVariantList& rest)
{
    SqliteStatement insert = db.connection().prepare(
        QStringLiteral("INSERT INTO Recipes (RecipeName, ChapterID, Source, Servings, Recipe, "
                       "Notes, DateModified) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    insert.bind(1, name);
    insert.bind(2, chapter);
    // Parameters count from 1 and the first two are the name and the chapter, so rest.at(0) goes
    // to parameter 3 and rest.at(4) to parameter 7.
    for (int i = 0; i < rest.size(); ++i)
        insert.bind(i + 3, rest.at(i));
    insert.run();
    // SQLite keeps this value for the connection's latest insert, so it has to be read before
    // another one is made.
    return db.connection().lastInsertRowId();
}

// Goes straight to the connection, because the tests need DELETE, INSERT and UPDATE, which the
// query dialect of openRecordset refuses.
void run(Database& db, const QString& statement)
{
    db.connection().exec(statement);
}

} // namespace

class TestRecipeTrash : public QObject {
    Q_OBJECT

    // A cookbook with odd and ordinary recipes in two chapters.
    struct Book {
        TestEnvironment env;
        std::unique_ptr<Database> db;
        qint32 soups = 0, grandmas = 0;
        QList<qint64> ids;
        Book()
        {
            db = newCookbook(env, QStringLiteral("family.qcb"));
            soups = addChapter(*db, QStringLiteral("Soups"));
            grandmas = addChapter(*db, QStringLiteral("Grandma's"));
            ids << insertRecipe(*db, soups, QStringLiteral("Leek soup"),
                                {QStringLiteral("Aunt Mary"), QStringLiteral("4"),
                                 QStringLiteral("2 leeks\r\n1 l water\r\n\r\nBoil."),
                                 QStringLiteral("Good cold, too."), QStringLiteral("1998-03-04")});
            ids << insertRecipe(*db, soups, QStringLiteral("Nothing but a name"),
                                {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
            ids << insertRecipe(*db, grandmas, QStringLiteral("Crème brûlée ½"),
                                {QString(), QString(),
                                 QStringLiteral("Zucker\u00a0und\u2028Sahne ⇥ 🍮"), QString(),
                                 QStringLiteral("2024-12-31")});
            insertRecipe(*db, grandmas, QStringLiteral("Stays"), {});
        }
        RecipeTrash trash() { return RecipeTrash(*db, env.context->trashFolder); }
        // Deletes the odd and ordinary recipes, kept in the trash; their entries.
        QList<qint64> deleteThroughTrash()
        {
            trash().keep(ids);
            for (qint64 id : ids)
                run(*db, QStringLiteral("DELETE FROM Recipes WHERE RecipeID = %1").arg(id));
            QList<qint64> entries;
            for (const RecipeTrash::Entry& entry : trash().entries())
                entries << entry.id;
            return entries;
        }
    };

private Q_SLOTS:
    void restoreBringsBackEveryStoredField()
    {
        Book book;
        const QStringList before = sql(book.db->name(), EveryField);
        // Has to come before the DELETE, since the recipes and their chapter names are read from
        // the cookbook.
        book.trash().keep(book.ids);
        run(*book.db, QStringLiteral("DELETE FROM Chapters")); // the recipes go with them
        QCOMPARE(sql(book.db->name(), EveryField), QStringList());

        RecipeTrash trash = book.trash();
        QList<qint64> entries;
        for (const RecipeTrash::Entry& entry : trash.entries())
            entries << entry.id;
        QCOMPARE(entries.size(), 3);
        QCOMPARE(trash.restore(entries), 3);
        QStringList expected = before;
        // "Stays" was deleted with its chapter but never kept, so it cannot come back. The rows
        // are fields joined by a bar, which is why the name is matched with one after it.
        expected.removeIf([](const QString& row) { return row.startsWith(u"Stays|"); });
        // Their keys were free again, so each recipe has its own back.
        QCOMPARE(sql(book.db->name(), EveryField), expected);
        // Each chapter came back once, under its name as spelled.
        QCOMPARE(sql(book.db->name(), QStringLiteral("SELECT Chapter FROM Chapters ORDER BY 1")),
                 QStringList({QStringLiteral("Grandma's"), QStringLiteral("Soups")}));
        // A restored recipe leaves the trash, so it cannot be restored twice.
        QVERIFY(trash.entries().isEmpty());
    }

    // A restore killed in the middle of its commit (here while it waits for
    // another program that reads the trash to let go) leaves each recipe in
    // one of the two files, so the next restore stores each once.
    void aKilledRestoreLeavesEachRecipeOnce()
    {
        Book book;
        const QStringList before = sql(book.db->name(), EveryField);
        const QList<qint64> entries = book.deleteThroughTrash();
        const QString cookbook = book.db->name();
        const QString trashFile = book.trash().path();
        const QString trashFolder = book.env.context->trashFolder;
        book.db->close(); // no connection of this process crosses the fork

        int go[2];
        QVERIFY(::pipe(go) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            char byte = 0;
            if (::read(go[0], &byte, 1) != 1)
                ::_exit(2);
            try {
                std::unique_ptr<Database> db = Workspace().openDatabase(cookbook);
                RecipeTrash(*db, trashFolder).restore(entries);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(go[0]);
        // This side's looks at the cookbook must not wait out the restore's lock.
        const ShortBusyTimeout shortWait;
        int status = 0;
        bool ended = false;
        {
            SqliteConnection reader(trashFile, SqliteConnection::ReadOnly);
            reader.exec(QStringLiteral("BEGIN"));
            SqliteStatement count = reader.prepare(QStringLiteral("SELECT count(*) FROM Recipes"));
            QVERIFY(count.step());
            count.reset();
            QVERIFY(::write(go[1], "g", 1) == 1);
            ::close(go[1]);
            // Under way: the recipes are in the cookbook, or the restore has
            // written both files and waits to commit them.
            const auto underWay = [&] {
                if (QFile::exists(cookbook + QStringLiteral("-journal")) &&
                    QFile::exists(trashFile + QStringLiteral("-journal")))
                    return true;
                try {
                    return sql(cookbook, QStringLiteral("SELECT count(*) FROM Recipes")) !=
                           QStringList{QStringLiteral("1")};
                } catch (const QuelboError&) {
                    return false; // locked by the restore
                }
            };
            const auto childEnded = [&] {
                ended = ended || ::waitpid(child, &status, WNOHANG) == child;
                return ended;
            };
            QVERIFY(QTest::qWaitFor([&] { return underWay() || childEnded(); }, 60000));
            ::kill(child, SIGKILL);
            if (!ended)
                QCOMPARE(::waitpid(child, &status, 0), child);
            reader.exec(QStringLiteral("ROLLBACK"));
        }
        QVERIFY2(WIFSIGNALED(status), "the restore ended before it was killed");

        book.db = Workspace().openDatabase(cookbook);
        RecipeTrash trash = book.trash();
        QList<qint64> left;
        for (const RecipeTrash::Entry& entry : trash.entries())
            left << entry.id;
        trash.restore(left);
        QCOMPARE(sql(cookbook, EveryField), before);
        QVERIFY(trash.entries().isEmpty());
    }

    // A recipe that is back under its key with every stored field as kept
    // was restored by a restore whose removal from the trash was lost (a
    // trash put back from a copy, a cookbook in WAL mode, where SQLite
    // commits the two files one after the other): it is not stored twice.
    void aRecipeBackUnderItsKeyIsNotRestoredTwice()
    {
        Book book;
        const QStringList before = sql(book.db->name(), EveryField);
        const QList<qint64> entries = book.deleteThroughTrash();
        const QString trashFile = book.trash().path();
        const QByteArray kept = fileBytes(trashFile);
        QCOMPARE(book.trash().restore(entries), 3);
        QFile copy(trashFile);
        QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
        copy.write(kept);
        copy.close();
        QCOMPARE(book.trash().entries().size(), 3);
        QCOMPARE(book.trash().restore(entries), 3);
        QCOMPARE(sql(book.db->name(), EveryField), before);
        QVERIFY(book.trash().entries().isEmpty());
    }

    void restoreFilesUnderTheChapterOfTheSameName()
    {
        Book book;
        book.trash().keep({book.ids.at(0)});
        // Frees the key of the leek soup, so that the next statement can give it to another
        // recipe.
        run(*book.db,
            QStringLiteral("DELETE FROM Recipes WHERE RecipeID = %1").arg(book.ids.at(0)));
        // Another recipe took the key meanwhile: the restored one gets a new key.
        run(*book.db, QStringLiteral("INSERT INTO Recipes (RecipeID, RecipeName, ChapterID) "
                                     "VALUES (%1, 'Newcomer', %2)")
                          .arg(book.ids.at(0))
                          .arg(book.grandmas));
        // Only the case of the name changes, so the chapter noted in the trash is "Soups" while
        // the cookbook now has "SOUPS".
        run(*book.db, QStringLiteral("UPDATE Chapters SET Chapter = 'SOUPS' WHERE ChapterID = %1")
                          .arg(book.soups));
        RecipeTrash trash = book.trash();
        QCOMPARE(trash.restore({trash.entries().first().id}), 1);
        // The target chapter rule: the name compares without regard to case.
        QCOMPARE(sql(book.db->name(), QStringLiteral("SELECT c.Chapter FROM Recipes r JOIN "
                                                     "Chapters c USING (ChapterID) WHERE "
                                                     "r.RecipeName = 'Leek soup'")),
                 QStringList{QStringLiteral("SOUPS")});
        // The inserts of Book used keys 1 to 4, and the newcomer took 1 again. The restored soup
        // therefore gets 5, the next after the largest.
        QCOMPARE(sql(book.db->name(),
                     QStringLiteral("SELECT RecipeID FROM Recipes WHERE RecipeName = 'Leek soup'")),
                 QStringList{QStringLiteral("5")});
        // A third chapter here would mean that "Soups" had been created again beside "SOUPS".
        QCOMPARE(sql(book.db->name(), QStringLiteral("SELECT count(*) FROM Chapters")),
                 QStringList{QStringLiteral("2")});
    }

    void theCopyIsCommittedBeforeTheDeleteAndTheCookbookIsOnlyRead()
    {
        Book book;
        // Taken before keep(), so that the comparison at the end shows that copying a recipe
        // writes nothing to the cookbook's file.
        const QByteArray cookbookBytes = fileBytes(book.db->name());
        book.trash().keep({book.ids.at(0), book.ids.at(2)});
        // Another program (or the next start after a crash) sees the copy at once.
        const QString trashFile = book.trash().path();
        // The recipes have keys of their own in the trash file, and FormerRecipeID holds the key
        // each had in the cookbook. A restore needs it to give the old key back.
        QCOMPARE(sql(trashFile, QStringLiteral("SELECT r.RecipeName, c.Chapter, d.FormerRecipeID "
                                               "FROM DeletedRecipes d JOIN Recipes r USING "
                                               "(RecipeID) JOIN Chapters c USING (ChapterID) "
                                               "ORDER BY 1")),
                 QStringList({QStringLiteral("Crème brûlée ½|Grandma's|%1").arg(book.ids.at(2)),
                              QStringLiteral("Leek soup|Soups|%1").arg(book.ids.at(0))}));
        QCOMPARE(fileBytes(book.db->name()), cookbookBytes);
        // The trash is a cookbook like any other.
        std::unique_ptr<Database> asCookbook = Workspace().openDatabase(trashFile);
        CookbookSchema::requireCookbook(*asCookbook);
    }

    void entriesAreNewestFirstAndKeptNinetyDays()
    {
        Book book;
        // Read once and used for all three entries, so that their ages differ by exact amounts and
        // the time of the newest can be compared to the millisecond.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // One day past the limit already when it is kept; the next keep() is what clears it out.
        book.trash().keep({book.ids.at(0)}, now.addDays(-RecipeTrash::KeptDays - 1));
        book.trash().keep({book.ids.at(1)}, now.addDays(-3));
        book.trash().keep({book.ids.at(2)}, now.addSecs(-60));
        const QList<RecipeTrash::Entry> entries = book.trash().entries();
        QCOMPARE(entries.size(), 2); // the oldest went when the next was kept
        QCOMPARE(entries.at(0).name, QStringLiteral("Crème brûlée ½"));
        QCOMPARE(entries.at(0).chapter, QStringLiteral("Grandma's"));
        // Compared as text with milliseconds, which also shows a difference in time zone: a UTC
        // time ends in Z.
        QCOMPARE(entries.at(0).deletedOn.toString(Qt::ISODateWithMs),
                 now.addSecs(-60).toString(Qt::ISODateWithMs));
        QCOMPARE(entries.at(1).name, QStringLiteral("Nothing but a name"));
        // The expired recipe's own row must be gone as well, not just its place in the list.
        QCOMPARE(sql(book.trash().path(), QStringLiteral("SELECT count(*) FROM Recipes")),
                 QStringList{QStringLiteral("2")});
    }

    void atMostTwentyThousandRecipesOldestGoFirst()
    {
        Book book;
        // One transaction around all the inserts, as each would otherwise be committed by itself
        // and the test would take far longer.
        book.db->beginTrans();
        QList<qint64> many;
        for (qint64 i = 0; i < RecipeTrash::MostRecipes; ++i)
            many << insertRecipe(*book.db, book.soups, QStringLiteral("Bulk %1").arg(i), {});
        book.db->commitTrans();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The three calls keep 1, MostRecipes and 1 recipes, two more than the limit. The leek
        // soup is the oldest and goes first, then one of the bulk recipes.
        book.trash().keep({book.ids.at(0)}, now.addDays(-2));
        book.trash().keep(many, now.addDays(-1));
        book.trash().keep({book.ids.at(2)}, now);
        const QList<RecipeTrash::Entry> entries = book.trash().entries();
        QCOMPARE(entries.size(), RecipeTrash::MostRecipes);
        QCOMPARE(entries.first().name, QStringLiteral("Crème brûlée ½"));
        for (const RecipeTrash::Entry& entry : entries)
            QVERIFY(entry.name != QStringLiteral("Leek soup"));
        QCOMPARE(sql(book.trash().path(), QStringLiteral("SELECT count(*) FROM Recipes")),
                 QStringList{QString::number(RecipeTrash::MostRecipes)});
    }

    void aMovedOrRenamedCookbookKeepsItsTrash()
    {
        Book book;
        book.trash().keep({book.ids.at(0)});
        const QString trashFile = book.trash().path();
        // Closed before the rename, so that the file is not moved under an open connection.
        book.db->close();
        QDir().mkpath(book.env.path(QStringLiteral("elsewhere")));
        const QString moved = book.env.path(QStringLiteral("elsewhere/renamed.qcb"));
        QVERIFY(QFile::rename(book.env.path(QStringLiteral("family.qcb")), moved));
        book.db = Workspace().openDatabase(moved);
        // The path of the trash does not follow the cookbook's file name or folder, so the entry
        // kept before the move is found again.
        QCOMPARE(book.trash().path(), trashFile);
        QCOMPARE(book.trash().entries().size(), 1);

        // Another cookbook has a trash of its own.
        std::unique_ptr<Database> other = newCookbook(book.env, QStringLiteral("other.qcb"));
        QVERIFY(RecipeTrash(*other, book.env.context->trashFolder).path() != trashFile);
        QVERIFY(RecipeTrash(*other, book.env.context->trashFolder).entries().isEmpty());
    }

    void aCookbookWithoutVersionRowGoesByItsPath()
    {
        Book book;
        // Without this row the cookbook has nothing of its own to be known by, and its file path
        // decides which trash belongs to it.
        run(*book.db, QStringLiteral("DELETE FROM Version"));
        const QString before = book.trash().path();
        book.trash().keep({book.ids.at(0)});
        QCOMPARE(book.trash().entries().size(), 1);
        book.db->close();
        const QString copy = book.env.path(QStringLiteral("copy.qcb"));
        QVERIFY(QFile::copy(book.env.path(QStringLiteral("family.qcb")), copy));
        book.db = Workspace().openDatabase(copy);
        // The copy has the same contents but another path, so it must not see the entry kept for
        // the original.
        QVERIFY(book.trash().path() != before);
        QVERIFY(book.trash().entries().isEmpty());
    }

    void emptyRemovesEveryEntry()
    {
        Book book;
        book.trash().keep(book.ids);
        book.trash().empty();
        QVERIFY(book.trash().entries().isEmpty());
        // Adds both counts in one row: the chapters copied along with the recipes must go too.
        QCOMPARE(sql(book.trash().path(), QStringLiteral("SELECT (SELECT count(*) FROM Recipes) + "
                                                         "(SELECT count(*) FROM Chapters)")),
                 QStringList{QStringLiteral("0")});
        // Emptying frees the pages that held the texts.
        QVERIFY(!fileBytes(book.trash().path()).contains("Good cold, too."));
    }

    void listingAnEmptyTrashMakesNoFile()
    {
        Book book;
        QVERIFY(book.trash().entries().isEmpty());
        // Restoring a key when there is no trash yet restores nothing and returns 0; it is not an
        // error.
        QCOMPARE(book.trash().restore({1}), 0);
        // Tests the folder and not just the file: neither listing nor restoring may create it.
        QVERIFY(!QFileInfo::exists(book.env.context->trashFolder));
    }

    void anUnwritableTrashAsksOnceWithNoAsDefault_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleteGoesOn");
        QTest::newRow("No") << int(Prompts::No) << false;
        QTest::newRow("Yes") << int(Prompts::Yes) << true;
    }
    void anUnwritableTrashAsksOnceWithNoAsDefault()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleteGoesOn);
        Book book;
        book.env.context->database = std::move(book.db);
        // A file where the folder should be: no folder can be made there,
        // whoever runs the test.
        QFile blocker(book.env.path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        book.env.context->trashFolder = book.env.path(QStringLiteral("blocker/Trash"));
        book.env.prompts.answerMessage(answer);
        QCOMPARE(RecipeTrash::keepOrAsk(*book.env.context, {book.ids.at(0)}), deleteGoesOn);
        QCOMPARE(book.env.prompts.shown().size(), size_t(1));
        const auto& asked = book.env.prompts.shown().front();
        QVERIFY2(asked.text.contains(QStringLiteral("Delete them without keeping a copy?")),
                 qPrintable(asked.text));
        QVERIFY(asked.text.contains(QStringLiteral("blocker")));
        QCOMPARE(asked.style, Prompts::YesNo + Prompts::Exclamation + Prompts::DefaultButton2 +
                                  Prompts::WithoutCopy);
    }

    // The trash is a file of its own: a symbolic link in its place (here to
    // another cookbook's trash) is refused and never followed, so no delete
    // writes into another file and no other cookbook's recipes come back.
    void aLinkInPlaceOfTheTrashIsRefused_data()
    {
        QTest::addColumn<QString>("operation");
        for (const char* operation : {"keep", "list", "restore", "empty"})
            QTest::newRow(operation) << QString::fromLatin1(operation);
    }
    void aLinkInPlaceOfTheTrashIsRefused()
    {
        QFETCH(QString, operation);
        Book book;
        std::unique_ptr<Database> other = newCookbook(book.env, QStringLiteral("other.qcb"));
        const qint64 theirs = insertRecipe(*other, addChapter(*other, QStringLiteral("Theirs")),
                                           QStringLiteral("Their recipe"), {});
        RecipeTrash otherTrash(*other, book.env.context->trashFolder);
        otherTrash.keep({theirs});
        const qint64 theirEntry = otherTrash.entries().first().id;
        const QByteArray otherBytes = fileBytes(otherTrash.path());
        const QString ours = book.trash().path();
        QVERIFY(QFile::link(otherTrash.path(), ours));
        const QStringList before = sql(book.db->name(), EveryField);

        const int failure = failureOf([&] {
            RecipeTrash trash = book.trash();
            if (operation == QLatin1String("keep"))
                trash.keep(book.ids);
            else if (operation == QLatin1String("list"))
                trash.entries();
            else if (operation == QLatin1String("restore"))
                trash.restore({theirEntry});
            else
                trash.empty();
        });
        QCOMPARE(failure, ErrorNumbers::PathFileAccess);
        QCOMPARE(fileBytes(otherTrash.path()), otherBytes);
        QCOMPARE(sql(book.db->name(), EveryField), before);
        QVERIFY(QFileInfo(ours).isSymLink());
    }

    // The trash keeps the texts of deleted recipes: its folder is its
    // owner's alone, also one that an earlier version made open to others.
    void theTrashFolderIsItsOwnersAlone()
    {
        Book book;
        book.trash().keep({book.ids.at(0)});
        const QString folder = book.env.context->trashFolder;
        const auto mode = [&] {
            struct stat info {};
            return ::stat(QFile::encodeName(folder).constData(), &info) == 0
                       ? int(info.st_mode & 07777)
                       : -1;
        };
        QCOMPARE(mode(), 0700);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QCOMPARE(book.trash().entries().size(), 1);
        QCOMPARE(mode(), 0700);
    }

    // A trash file that is damaged is named as the cookbook's trash, not as a
    // cookbook of its own, in what is listed and in what is kept.
    void aDamagedTrashIsNamedAsTheTrash_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << QByteArray("just some text, no SQLite header");
        QTest::newRow("a database of other tables") << QByteArray();
    }
    void aDamagedTrashIsNamedAsTheTrash()
    {
        QFETCH(QByteArray, content);
        Book book;
        const QString path = RecipeTrash::fileFor(*book.db, book.env.context->trashFolder);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (content.isEmpty()) {
            SqliteConnection other(path, SqliteConnection::Create);
            other.exec(QStringLiteral("CREATE TABLE Notes (Text TEXT)"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        for (const auto& use : std::vector<std::function<void()>>{
                 [&] { book.trash().entries(); }, [&] { book.trash().keep({book.ids.at(0)}); }}) {
            try {
                use();
                QFAIL("a damaged trash was used");
            } catch (const QuelboError& e) {
                QCOMPARE(e.number(), ErrorNumbers::UnrecognizedFormat);
                QVERIFY2(e.description().startsWith(QStringLiteral("The trash of 'family.qcb' (") +
                                                    QDir::toNativeSeparators(path) +
                                                    QStringLiteral(") is damaged: ")),
                         qPrintable(e.description()));
            }
        }
    }

    void aReadOnlyTrashFolderFailsWithNothingKept()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the blocked folder above covers this");
        Book book;
        // Made while the folder can still be written: it creates the trash and gives the entry
        // that must outlast the failure.
        book.trash().keep({book.ids.at(0)});
        const QString folder = book.env.context->trashFolder;
        // Read and execute let the folder be listed and entered, but no file can be created in it,
        // such as the journal SQLite writes beside a database.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        const int failure = failureOf([&] { book.trash().keep({book.ids.at(1)}); });
        // Put back before the checks, because a failed QCOMPARE leaves the function at once and
        // the folder would stay read-only.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(failure, ErrorNumbers::CannotUpdateReadOnly);
        // Still the one entry from before: the failed call has neither added its recipe nor lost
        // the earlier one.
        QCOMPARE(book.trash().entries().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecipeTrash)
#include "tst_recipetrash.moc"
