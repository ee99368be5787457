// SPDX-License-Identifier: GPL-3.0-or-later
// The trash of deleted recipes: keeping a chapter's recipes before its
// delete, listing the trash and restoring, on a cookbook of 100,000 recipes.
// The floor is the delete itself (the chapter row and its cascade).
#include "BenchTiming.h"
#include "CookbookGenerator.h"
#include "QuietPrompts.h"
#include "browser/DeletedRecipesForm.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/RecipeTrash.h"
#include "store/SqliteConnection.h"
#include "store/Workspace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Measures each trash operation on a scratch cookbook that is generated once and copied for each
// run that changes it. The keep and delete runs start from a fresh copy and no trash folder. The
// steps after them work on what the last keep of all recipes left behind, so their order in main
// matters: listing and the window need the full trash, and the restore comes last because it
// changes it. All files live in one temporary folder that goes away at the end of main.
QList<qint64> chapterOne(Database& book)
{
    return RecipeTrash::recipesOfChapter(book, 1);
}

} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed. A value already in the
    // environment is kept, so the window can be measured on a real display too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString original = scratch.filePath(QStringLiteral("original.qcb"));
    const QString book = scratch.filePath(QStringLiteral("book.qcb"));
    const QString trashFolder = scratch.filePath(QStringLiteral("Trash"));
    try {
        // The texts printed at the end spell out 100,000 and 10,000 by hand, so other numbers here
        // need other words there.
        CookbookGenerator::generate(original, {100000, 20, 10000, 1});
        double keepMs = 0, deleteMs = 0, listMs = 0, restoreMs = 0, keepAllMs = 0;
        qint64 listed = 0;
        const auto fresh = [&] {
            // QFile::copy does not overwrite, so the old book has to go first. Without the removal
            // of the trash folder the recipes kept by one run would still be there in the next.
            QFile::remove(book);
            QFile::copy(original, book);
            QDir(trashFolder).removeRecursively();
        };
        keepMs = bestOf(3, [&] {
            fresh();
            std::unique_ptr<Database> db = Workspace().openDatabase(book);
            RecipeTrash(*db, trashFolder).keep(chapterOne(*db));
        });
        // This body does the same copying and opening as the one for keepMs, so both sides of the
        // printed ratio carry the same extra work.
        deleteMs = bestOf(3, [&] {
            fresh();
            std::unique_ptr<Database> db = Workspace().openDatabase(book);
            db->connection().exec(QStringLiteral("DELETE FROM Chapters WHERE ChapterID = 1"));
        });
        keepAllMs = bestOf(3, [&] {
            fresh();
            std::unique_ptr<Database> db = Workspace().openDatabase(book);
            QList<qint64> all;
            SqliteStatement rows =
                db->connection().prepare(QStringLiteral("SELECT RecipeID FROM Recipes"));
            while (rows.step())
                all.append(rows.int64(0));
            RecipeTrash(*db, trashFolder).keep(all);
        });
        // The trash now holds 20,000 recipes.
        std::unique_ptr<Database> db = Workspace().openDatabase(book);
        // From here on fresh() must not run again: it would delete the trash that the listing, the
        // window and the restore read.
        listMs = bestOf(3, [&] { listed = RecipeTrash(*db, trashFolder).entries().size(); });
        // File > Deleted Recipes… on the full trash: the list filled and shown.
        double windowMs = 0;
        {
            Settings settings(scratch.filePath(QStringLiteral("settings.ini")));
            QuietPrompts prompts;
            AppContext context(settings, prompts, ProgramFolder(scratch.path()));
            context.trashFolder = trashFolder;
            // The form gets a connection of its own to the same book, closed again before the
            // restore writes through db.
            context.database = Workspace().openDatabase(book);
            DeletedRecipesForm form(context, {});
            form.show();
            windowMs = bestOf(3, [&] {
                form.FillTrashList();
                // Handles the pending events inside the timed body, so the drawing they cause
                // counts and not just the filling.
                QCoreApplication::processEvents();
            });
            form.hide();
            context.database->close();
        }
        QList<qint64> ids;
        for (const RecipeTrash::Entry& entry : RecipeTrash(*db, trashFolder).entries())
            if (ids.size() < 10000)
                ids.append(entry.id);
        // Timed once only, because a second run would no longer start from the same trash and
        // book.
        restoreMs = bestOf(1, [&] { RecipeTrash(*db, trashFolder).restore(ids); });
        std::printf("keep a chapter of 10,000 recipes: %.0f ms (the delete alone: %.0f ms, "
                    "ratio %.1f)\n",
                    keepMs, deleteMs, keepMs / deleteMs);
        std::printf("keep all 100,000 recipes (20,000 kept): %.0f ms\n", keepAllMs);
        std::printf("list the trash (%lld entries): %.0f ms\n", static_cast<long long>(listed),
                    listMs);
        std::printf("fill and show the Deleted Recipes window (20,000 entries): %.0f ms\n",
                    windowMs);
        std::printf("restore 10,000 recipes: %.0f ms\n", restoreMs);
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "bench_trash: %s\n", e.what());
        return 1;
    }
    return 0;
}
