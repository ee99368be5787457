// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTiming.h"
#include "CookbookGenerator.h"
#include "frame/QuelboError.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"
#include "store/Workspace.h"

#include "browser/EntryList.h"
#include "frame/Prompts.h"
#include "frame/Settings.h"
#include "store/AppContext.h"
#include "window/ViewCookbook.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {

// What the main window does when a cookbook is opened: open the file, list
// the chapters (FillChapterCombo) and the recipes of one chapter
// (FillRecipeList). Replace the body with the window's own fill to measure it.
qint64 openAndFill(const QString& path, qint32 chapter)
{
    Workspace workspace;
    std::unique_ptr<Database> db = workspace.openDatabase(path);
    CookbookSchema::requireCookbook(*db);
    qint64 checksum = 0;

    std::unique_ptr<Recordset> chapters = db->openRecordset(QStringLiteral("Chapters"));
    chapters->moveLast();
    chapters->moveFirst();
    for (qint64 i = 0, n = chapters->recordCount(); i < n; ++i, chapters->moveNext())
        checksum += chapters->field(QStringLiteral("Chapter")).toString().size() +
                    chapters->field(QStringLiteral("ChapterID")).toInt();

    std::unique_ptr<Recordset> recipes = db->openRecordset(
        QStringLiteral("SELECT * FROM Recipes WHERE ChapterID = ") + QString::number(chapter),
        Recordset::Dynaset, {QStringLiteral("RecipeName"), QStringLiteral("RecipeID")});
    recipes->moveLast();
    recipes->moveFirst();
    for (qint64 i = 0, n = recipes->recordCount(); i < n; ++i, recipes->moveNext())
        checksum += recipes->field(QStringLiteral("RecipeName")).toString().size() +
                    recipes->field(QStringLiteral("RecipeID")).toInt();
    return checksum;
}

// Answers the file dialog with the cookbook to open; nothing else is asked.
class OpenPrompts : public Prompts {
public:
    QString file;
    int messageBox(const QString& text, int, const QString&) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return No;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const QString&, int&, const QString&) override { return file; }
    QString saveFile(const QString&, int&, const QString&, const QString&) override { return file; }
    FontChoice chooseFont(const FontChoice& initial) override { return initial; }
    void printerSetup() override {}
    void showHelp(int, int) override {}
};

// The real main window, made once and shown; each run is one File > Open:
// the file opened, the chapter combo and the recipe list of the first
// chapter filled, its first recipe shown and the window painted.
struct OpenWindow {
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("settings.ini"))};
    OpenPrompts prompts;
    AppContext context{settings, prompts, ProgramFolder(folder.path())};
    ViewCookbook window{context};

    qint64 open(const QString& path)
    {
        prompts.file = path;
        window.menus.fileOpen->trigger();
        // Until the user sees it: the delayed layout done and the window
        // painted.
        QCoreApplication::processEvents();
        window.repaint();
        return window.controls.recipeList->count();
    }
};

// The floor: the same reads by the sqlite3 command (process start included).
bool sqliteFloor(const QString& tool, const QString& path, qint32 chapter)
{
    QProcess sqlite;
    sqlite.start(tool, {path, QStringLiteral("SELECT ChapterID, Chapter FROM Chapters; "
                                             "SELECT RecipeID, RecipeName FROM Recipes WHERE "
                                             "ChapterID = %1;")
                                  .arg(chapter)});
    return sqlite.waitForFinished(60000) && sqlite.exitCode() == 0 &&
           !sqlite.readAllStandardOutput().isEmpty();
}

// The same reads in this process, as the window's are: the rows stepped and
// their texts taken, nothing shown.
[[gnu::noinline]] qint64 inProcessFloor(const QString& path, qint32 chapter)
{
    SqliteConnection db(path, SqliteConnection::ReadOnly);
    qint64 checksum = 0;
    for (const char* sql : {"SELECT ChapterID, Chapter FROM Chapters",
                            "SELECT RecipeID, RecipeName FROM Recipes WHERE ChapterID = ?"}) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db.handle(), sql, -1, &rows, nullptr);
        sqlite3_bind_int(rows, 1, chapter);
        while (sqlite3_step(rows) == SQLITE_ROW)
            checksum += sqlite3_column_int(rows, 0) + sqlite3_column_bytes(rows, 1) +
                        (sqlite3_column_text(rows, 1) ? 1 : 0);
        sqlite3_finalize(rows);
    }
    return checksum;
}

} // namespace

// bench_open_fill [FILE]: FILE is made with 100,000 recipes (10,000 in
// chapter 1) when it does not exist.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString path = args.value(0, QStringLiteral("bench-100k.qcb"));
    const qint32 chapter = 1;
    try {
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "generating %s ...\n", qPrintable(path));
            CookbookGenerator::generate(path, CookbookGenerator::Shape());
        }
        openAndFill(path, chapter); // warm the file cache
        const double store = bestOf(5, [&] { openAndFill(path, chapter); });
        std::printf("store  open + chapter list + 10,000-recipe list: %8.2f ms\n", store);
        OpenWindow main;
        main.window.show();
        QCoreApplication::processEvents();
        qint64 listed = main.open(path);
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (tool.isEmpty()) {
            const double window = bestOf(5, [&] { listed = main.open(path); });
            std::printf("window File > Open, combo and list (%lld rows):  %8.2f ms\n", listed,
                        window);
            std::printf("sqlite3 not found: no floor to compare with\n");
            return 0;
        }
        // The window and its floors take turns, round after round, so that
        // all three see the machine as busy as it is at the time; each keeps
        // its best round.
        double window = 1e99;
        double floor = 1e99;
        double inProcess = 1e99;
        bool ok = true;
        for (int round = 0; round < 9; ++round) {
            window = std::min(window, bestOf(1, [&] { listed = main.open(path); }));
            floor =
                std::min(floor, bestOf(1, [&] { ok = ok && sqliteFloor(tool, path, chapter); }));
            inProcess = std::min(inProcess, bestOf(1, [&] { inProcessFloor(path, chapter); }));
        }
        if (!ok) {
            std::fprintf(stderr, "sqlite3 failed on %s\n", qPrintable(path));
            return 1;
        }
        std::printf("window File > Open, combo and list (%lld rows):  %8.2f ms\n", listed, window);
        std::printf("sqlite3 the same reads (floor):                 %8.2f ms\n", floor);
        std::printf("the same reads in this process (libsqlite3):    %8.2f ms\n", inProcess);
        std::printf("ratio store / floor:                            %8.2f\n", store / floor);
        std::printf("ratio window / floor:                           %8.2f\n", window / floor);
        std::printf("ratio window / in-process reads:                %8.2f\n", window / inProcess);
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
