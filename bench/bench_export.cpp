// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTiming.h"
#include "CookbookGenerator.h"
#include "QuietPrompts.h"
#include "export/ClipboardCopy.h"
#include "export/ClipboardSink.h"
#include "export/CookbookExporter.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/MealMasterExporter.h"
#include "export/Selections.h"
#include "export/TextFileExporter.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"
#include "store/SqliteConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Times whole-cookbook exports against floors, which are plain SQL statements producing comparable
// output. Each export opens the book afresh through exportWholeBook and runs one exporter on the
// selected recordset. main times exports and floors in the same process, keeps the wall and
// processor time of the fastest run, and prints them with their ratios. This separator is shared
// by the text export, the clipboard copy and the text floor, so that their outputs can be
// compared.
const QString Separator = QStringLiteral("----- Quelbo Recipe File -----");

// The program's course: open the cookbook, select the whole file, export.
template <class Export>
void exportWholeBook(const QString& book, const QString& scratch, Export&& run)
{
    // Settings, prompts and context are made anew for every run, so opening and selecting count in
    // the measured time. The context is declared last and is therefore destroyed before the
    // settings and prompts it was given.
    Settings settings(scratch + QStringLiteral("/settings.ini"));
    QuietPrompts prompts;
    AppContext context(settings, prompts, ProgramFolder(scratch));
    context.CookbookPath = book;
    CookbookFiles(context).OpenDB();
    // Must come before run: the exporters below dereference context.mainRecordset.
    Selections::openMainRecordset(context, Selections::recipeFile());
    run(context);
    // QuietPrompts answers an error message with OK and the export goes on. Throwing here keeps a
    // failed export from being timed as a quick one.
    if (prompts.reports)
        throw QuelboError(1, QStringLiteral("the export reported failures"));
}

void textExport(const QString& book, const QString& scratch, const QString& out)
{
    exportWholeBook(book, scratch, [&](AppContext& context) {
        ExportPreferences preferences;
        preferences.SepText = Separator;
        ExportProgress progress;
        TextFileExporter(context, preferences, progress)
            .CreateTextFile(out, *context.mainRecordset);
    });
}

void mealMasterExport(const QString& book, const QString& scratch, const QString& out,
                      SourceEncoding encoding)
{
    exportWholeBook(book, scratch, [&](AppContext& context) {
        ExportProgress progress;
        MealMasterExporter(context, progress).CreateMMFFile(out, *context.mainRecordset, encoding);
    });
}

// Into a file that does not exist yet (the caller removes the last run's
// outside the time, as the floor's). With delete after transfer, unasked:
// the trash in scratch keeps its copy first, then the copied rows go.
void cookbookExport(const QString& book, const QString& scratch, const QString& out,
                    bool deleteAfter = false)
{
    exportWholeBook(book, scratch, [&](AppContext& context) {
        context.trashFolder = scratch + QStringLiteral("/Trash");
        ExportProgress progress;
        const CookbookExporter::Result result =
            CookbookExporter(context, progress)
                .CreateQCBFile(out, *context.mainRecordset, {deleteAfter, false});
        if (deleteAfter && result.deleted != result.exported)
            throw QuelboError(1, QStringLiteral("the export deleted %1 of %2 recipes")
                                     .arg(result.deleted)
                                     .arg(result.exported));
    });
}

// The same text written from one SELECT in the text file's layout, each
// row's bytes straight to the file.
const char* textFloorQuery = R"(
SELECT ?1 || char(13,10) || RecipeName || char(13,10) || char(13,10)
 || CASE WHEN trim(coalesce(Source, ''), ' ') <> '' THEN 'Source: ' || Source ELSE '' END
 || CASE WHEN trim(coalesce(Servings, ''), ' ') <> '' THEN char(13,10) || 'Servings: ' || Servings ELSE '' END
 || char(13,10) || char(13,10) || coalesce(Recipe, '')
 || CASE WHEN trim(coalesce(Notes, ''), ' ') <> '' AND Notes <> char(13,10)
         THEN char(13,10) || 'Notes: ' || Notes ELSE '' END
 || char(13,10) || char(13,10)
FROM Recipes ORDER BY ChapterID, RecipeID)";

qint64 textFloor(const QString& book, const QString& out)
{
    SqliteConnection db(book, SqliteConnection::ReadOnly);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db.handle(), textFloorQuery, -1, &rows, nullptr);
    const QByteArray separator = Separator.toUtf8();
    // SQLITE_STATIC makes no copy, so separator has to stay alive until the statement is
    // finalized.
    sqlite3_bind_text(rows, 1, separator.constData(), int(separator.size()), SQLITE_STATIC);
    std::FILE* file = std::fopen(QFile::encodeName(out).constData(), "wb");
    // A null rows means the query could not be prepared, for example because the book lacks a
    // column; it is reported like a file that cannot be opened.
    if (!file || !rows)
        throw QuelboError(1, QStringLiteral("cannot write ") + out);
    qint64 count = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // The length is in bytes of the UTF-8 text, not characters, so accented letters are
        // written whole.
        std::fwrite(sqlite3_column_text(rows, 0), 1, size_t(sqlite3_column_bytes(rows, 0)), file);
        ++count;
    }
    sqlite3_finalize(rows);
    std::fclose(file);
    return count;
}

// The same rows appended in SQL to an empty cookbook, chapters matched by
// name (without regard to case) with a plain join, in one transaction, with
// the foreign key checked as the program's connections check it.
const char* cookbookFloorScript = R"(PRAGMA foreign_keys = ON;
ATTACH '%1' AS target;
BEGIN;
INSERT INTO target.Chapters (Chapter) SELECT Chapter FROM main.Chapters c
 WHERE NOT EXISTS (SELECT 1 FROM target.Chapters t WHERE t.Chapter = c.Chapter COLLATE NOCASE)
 ORDER BY ChapterID;
INSERT INTO target.Recipes (RecipeName, Source, ChapterID, Servings, Recipe, Notes, DateModified)
 SELECT r.RecipeName, r.Source, t.ChapterID, r.Servings, r.Recipe, r.Notes, date('now')
 FROM main.Recipes r LEFT JOIN main.Chapters c ON c.ChapterID = r.ChapterID
 LEFT JOIN target.Chapters t ON t.Chapter = c.Chapter COLLATE NOCASE
 ORDER BY r.ChapterID, r.RecipeID;
COMMIT;
DETACH target;
)";

void runScript(const SqliteConnection& db, const QString& script)
{
    for (const QString& statement : script.split(u';', Qt::SkipEmptyParts))
        if (!statement.trimmed().isEmpty())
            db.exec(statement);
}

void cookbookFloor(const QString& book, const QString& target)
{
    SqliteConnection db(book, SqliteConnection::ReadWrite);
    runScript(db, QString::fromLatin1(cookbookFloorScript).arg(target));
}

// The delete after transfer in SQL: the copy above, keeping the copied keys;
// the trash (an empty cookbook with its DeletedRecipes, made beforehand)
// gets the last 20,000 of them in the selection's order with their chapters
// and commits first; then one statement deletes the copied rows.
const char* deleteFloorScript = R"(PRAGMA foreign_keys = ON;
CREATE TEMP TABLE copied (id INTEGER);
INSERT INTO copied SELECT RecipeID FROM main.Recipes ORDER BY ChapterID, RecipeID;
ATTACH '%2' AS trash;
BEGIN;
CREATE TEMP TABLE kept AS SELECT id FROM copied ORDER BY rowid DESC LIMIT 20000;
INSERT INTO trash.Chapters (Chapter) SELECT DISTINCT c.Chapter FROM kept k
 JOIN main.Recipes r ON r.RecipeID = k.id JOIN main.Chapters c ON c.ChapterID = r.ChapterID;
INSERT INTO trash.Recipes (RecipeID, RecipeName, Source, Servings, Recipe, Notes, DateModified,
 ChapterID)
 SELECT r.RecipeID, r.RecipeName, r.Source, r.Servings, r.Recipe, r.Notes, r.DateModified,
 t.ChapterID FROM kept k JOIN main.Recipes r ON r.RecipeID = k.id
 LEFT JOIN main.Chapters c ON c.ChapterID = r.ChapterID
 LEFT JOIN trash.Chapters t ON t.Chapter = c.Chapter;
INSERT INTO trash.DeletedRecipes SELECT id, strftime('%Y-%m-%dT%H:%M:%fZ'), '%1', id FROM kept;
COMMIT;
DETACH trash;
BEGIN;
DELETE FROM main.Recipes WHERE RecipeID IN (SELECT id FROM copied);
COMMIT;
DROP TABLE copied;
DROP TABLE kept;
)";

const char* trashTable =
    "CREATE TABLE DeletedRecipes (RecipeID INTEGER PRIMARY KEY REFERENCES Recipes (RecipeID) "
    "ON DELETE CASCADE, DeletedOn TEXT NOT NULL, DeletedFrom TEXT, FormerRecipeID INTEGER); "
    "CREATE INDEX DeletedRecipesByTime ON DeletedRecipes (DeletedOn)";

void deleteFloor(const QString& book, const QString& target, const QString& trash)
{
    cookbookFloor(book, target);
    SqliteConnection db(book, SqliteConnection::ReadWrite);
    runScript(db, QString::fromLatin1(deleteFloorScript).arg(book, trash));
}

// A floor's target: an empty cookbook made as CreateDB makes it.
void emptyCookbook(const QString& scratch, const QString& path)
{
    QFile::remove(path);
    Settings settings(scratch + QStringLiteral("/settings.ini"));
    QuietPrompts prompts;
    AppContext context(settings, prompts, ProgramFolder(scratch));
    QString name = path;
    CookbookFiles(context).CreateDB(name);
}

// Holds the clipboard's parts as a clipboard would.
class HeldText : public ClipboardSink {
public:
    // Sums the lengths of all parts in UTF-16 units. clear does not reset it, so it gives the
    // total that passed through, while text_ holds just the latest part.
    qint64 characters = 0;
    void clear() override { text_.clear(); }
    void setText(const QString& text) override
    {
        // QString shares its data, so this keeps the part in memory until the next one replaces it
        // without copying the characters.
        text_ = text;
        characters += text.size();
    }

private:
    QString text_;
};

void clipboardCopy(const QString& book, const QString& scratch, qint64& characters)
{
    exportWholeBook(book, scratch, [&](AppContext& context) {
        ExportPreferences preferences;
        preferences.SepText = Separator;
        ExportProgress progress;
        HeldText clipboard;
        ClipboardCopy(context, preferences, clipboard, progress, ClipboardCopy::Silent)
            .CopyToClipboard(*context.mainRecordset);
        // Assigned, not added, so after several timed runs the caller has the count of one copy.
        characters = clipboard.characters;
    });
}

} // namespace

// bench_export [FILE] [--cookbook | --delete]: FILE (default bench-100k.qcb) is
// generated when missing. gen_cookbook makes the other shape: bench-100k-30k.qcb
// 100000 30000. --cookbook times only the cookbook export and its floor, best
// of five; --delete the cookbook export with delete after transfer and its
// floor, best of three, each run on a fresh copy of FILE.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool cookbookOnly = arguments.removeAll(QStringLiteral("--cookbook")) > 0;
    const bool deleteAfter = arguments.removeAll(QStringLiteral("--delete")) > 0;
    const QString book = arguments.value(0, QStringLiteral("bench-100k.qcb"));
    QTemporaryDir scratch;
    const QString textOut = scratch.filePath(QStringLiteral("export.txt"));
    const QString bookOut = scratch.filePath(QStringLiteral("export.qcb"));
    const QString mealMasterOut = scratch.filePath(QStringLiteral("export.mmf"));
    try {
        if (!QFileInfo::exists(book)) {
            std::fprintf(stderr, "generating %s ...\n", qPrintable(book));
            CookbookGenerator::generate(book, CookbookGenerator::Shape());
        }
        struct Timed {
            double wall = 1e99;
            double cpu = 0;
            void keepBest(const Timed& run)
            {
                if (run.wall < wall)
                    *this = run;
            }
        };
        const auto timed = [](int runs, auto&& run) {
            Timed t;
            t.wall = bestOf(runs, run, &t.cpu);
            return t;
        };
        const auto line = [](const char* what, const Timed& t) {
            std::printf("%-44s %9.1f ms wall %9.1f ms processor\n", what, t.wall, t.cpu);
        };
        const auto ratio = [](const char* what, const Timed& ours, const Timed& floor) {
            std::printf("%-44s %9.2f wall     %9.2f processor\n", what, ours.wall / floor.wall,
                        ours.cpu / floor.cpu);
        };

        if (deleteAfter) {
            // Both sides start from the same cookbook, a fresh copy, into an
            // empty target and an empty trash; the floor's are made beforehand.
            const QString copy = scratch.filePath(QStringLiteral("book.qcb"));
            const QString floorBook = scratch.filePath(QStringLiteral("floor.qcb"));
            const QString floorTrash = scratch.filePath(QStringLiteral("floor-trash.qcb"));
            const auto fresh = [&] {
                QFile::remove(copy);
                QFile::copy(book, copy);
                QFile::remove(bookOut);
                QDir(scratch.filePath(QStringLiteral("Trash"))).removeRecursively();
            };
            Timed exported, floor;
            for (int i = 0; i < 3; ++i) {
                fresh();
                exported.keepBest(
                    timed(1, [&] { cookbookExport(copy, scratch.path(), bookOut, true); }));
                fresh();
                emptyCookbook(scratch.path(), floorBook);
                emptyCookbook(scratch.path(), floorTrash);
                SqliteConnection(floorTrash, SqliteConnection::ReadWrite)
                    .exec(QString::fromLatin1(trashTable));
                floor.keepBest(timed(1, [&] { deleteFloor(copy, floorBook, floorTrash); }));
            }
            std::printf("%s\n", qPrintable(book));
            line("export to a new cookbook, delete after", exported);
            line("the same in SQL (floor)", floor);
            ratio("ratio export with delete / floor", exported, floor);
            return 0;
        }

        // The cookbook export and its floor take turns, so that both see the
        // machine equally busy. The floor's target is an empty cookbook made
        // beforehand, outside the time.
        const int runs = cookbookOnly ? 5 : 3;
        const QString floorBook = scratch.filePath(QStringLiteral("floor.qcb"));
        Timed cookbook;
        Timed cookbookFloorTime;
        for (int i = 0; i < runs; ++i) {
            QFile::remove(bookOut);
            cookbook.keepBest(timed(1, [&] { cookbookExport(book, scratch.path(), bookOut); }));
            emptyCookbook(scratch.path(), floorBook);
            cookbookFloorTime.keepBest(timed(1, [&] { cookbookFloor(book, floorBook); }));
        }
        if (cookbookOnly) {
            std::printf("%s\n", qPrintable(book));
            line("export whole cookbook to a new cookbook", cookbook);
            line("ATTACH + INSERT ... SELECT (floor)", cookbookFloorTime);
            ratio("ratio cookbook export / floor", cookbook, cookbookFloorTime);
            return 0;
        }

        const Timed text = timed(runs, [&] { textExport(book, scratch.path(), textOut); });
        const Timed mealMaster = timed(runs, [&] {
            mealMasterExport(book, scratch.path(), mealMasterOut, SourceEncoding::Windows1252);
        });
        const Timed mealMasterUtf8 = timed(runs, [&] {
            mealMasterExport(book, scratch.path(), mealMasterOut, SourceEncoding::Utf8);
        });
        qint64 characters = 0;
        const Timed clipboard =
            timed(runs, [&] { clipboardCopy(book, scratch.path(), characters); });
        // The text floor, in this process as the exports are.
        const QString floorText = scratch.filePath(QStringLiteral("floor.txt"));
        const Timed textFloorTime = timed(runs, [&] { textFloor(book, floorText); });

        std::printf("%s: text file %lld bytes, floor's %lld bytes, clipboard %lld characters\n",
                    qPrintable(book), QFileInfo(textOut).size(), QFileInfo(floorText).size(),
                    static_cast<long long>(characters));
        line("export whole cookbook to a text file", text);
        line("copy whole cookbook to the clipboard", clipboard);
        line("export whole cookbook to Meal-Master (1252)", mealMaster);
        line("export whole cookbook to Meal-Master (UTF-8)", mealMasterUtf8);
        line("SELECT in the text layout to a file (floor)", textFloorTime);
        line("export whole cookbook to a new cookbook", cookbook);
        line("ATTACH + INSERT ... SELECT (floor)", cookbookFloorTime);
        ratio("ratio text export / floor", text, textFloorTime);
        ratio("ratio clipboard copy / text floor", clipboard, textFloorTime);
        ratio("ratio Meal-Master (1252) / text export", mealMaster, text);
        ratio("ratio Meal-Master (UTF-8) / text export", mealMasterUtf8, text);
        ratio("ratio cookbook export / floor", cookbook, cookbookFloorTime);
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
