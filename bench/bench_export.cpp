#include "BenchTiming.h"
#include "CookbookGenerator.h"
#include "export/CookbookExporter.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/Selections.h"
#include "export/TextFileExporter.h"
#include "frame/AppContext.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"
#include "store/CookbookFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Answers every message with OK and counts the error reports.
class QuietPrompts : public Prompts {
public:
    int reports = 0;
    int messageBox(const QString& text, int, const QString&) override
    {
        if (text.startsWith(QLatin1String("ERROR!")))
            ++reports;
        return Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFile(const QString&, int&, const QString&) override { return {}; }
    QString saveFile(const QString&, int&, const QString&, const QString&) override { return {}; }
    FontChoice chooseFont(const FontChoice& initial) override { return initial; }
    void printerSetup() override {}
    void showHelp(int, int) override {}
};

const QString Separator = QStringLiteral("----- Quelbo Recipe File -----");

// The program's course: open the cookbook, select the whole file, export.
template <class Export>
void exportWholeBook(const QString& book, const QString& scratch, Export&& run)
{
    Settings settings(scratch + QStringLiteral("/settings.ini"));
    QuietPrompts prompts;
    AppContext context(settings, prompts, ProgramFolder(scratch));
    context.CookbookPath = book;
    CookbookFiles(context).OpenDB();
    Selections::openMainRecordset(context, Selections::recipeFile());
    run(context);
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

void cookbookExport(const QString& book, const QString& scratch, const QString& out)
{
    QFile::remove(out);
    exportWholeBook(book, scratch, [&](AppContext& context) {
        ExportProgress progress;
        CookbookExporter(context, progress).CreateQCBFile(out, *context.mainRecordset, {});
    });
}

// The same text written by the sqlite3 command: one SELECT in the text
// file's layout into .output.
const char* textFloorScript = R"(.mode list
.separator "" ""
.output %1
SELECT '%2' || char(13,10) || RecipeName || char(13,10) || char(13,10)
 || CASE WHEN trim(coalesce(Source, ''), ' ') <> '' THEN 'Source: ' || Source ELSE '' END
 || CASE WHEN trim(coalesce(Servings, ''), ' ') <> '' THEN char(13,10) || 'Servings: ' || Servings ELSE '' END
 || char(13,10) || char(13,10) || coalesce(Recipe, '')
 || CASE WHEN trim(coalesce(Notes, ''), ' ') <> '' AND Notes <> char(13,10)
         THEN char(13,10) || 'Notes: ' || Notes ELSE '' END
 || char(13,10) || char(13,10)
FROM Recipes ORDER BY ChapterID, RecipeID;
)";

// The same rows appended by the sqlite3 command to an empty cookbook.
const char* cookbookFloorScript = R"(ATTACH '%1' AS target;
BEGIN;
INSERT INTO target.Chapters (Chapter) SELECT Chapter FROM Chapters ORDER BY ChapterID;
INSERT INTO target.Recipes (RecipeName, Source, ChapterID, Servings, Recipe, Notes, DateModified)
 SELECT RecipeName, Source, ChapterID, Servings, Recipe, Notes, date('now') FROM Recipes
 ORDER BY ChapterID, RecipeID;
COMMIT;
)";

bool sqlite(const QString& tool, const QString& book, const QString& script)
{
    QProcess process;
    process.start(tool, {book});
    process.write(script.toUtf8());
    process.closeWriteChannel();
    return process.waitForFinished(600000) && process.exitCode() == 0 &&
           process.readAllStandardError().isEmpty();
}

} // namespace

// bench_export [FILE]: FILE (default bench-100k.qcb) is generated when missing.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString book = QCoreApplication::arguments().value(1, QStringLiteral("bench-100k.qcb"));
    QTemporaryDir scratch;
    const QString textOut = scratch.filePath(QStringLiteral("export.txt"));
    const QString bookOut = scratch.filePath(QStringLiteral("export.qcb"));
    try {
        if (!QFileInfo::exists(book)) {
            std::fprintf(stderr, "generating %s ...\n", qPrintable(book));
            CookbookGenerator::generate(book, CookbookGenerator::Shape());
        }
        const int runs = 3;
        const double text = bestOf(runs, [&] { textExport(book, scratch.path(), textOut); });
        const double cookbook =
            bestOf(runs, [&] { cookbookExport(book, scratch.path(), bookOut); });
        std::printf("export whole cookbook to a text file:      %9.1f ms (%lld bytes)\n", text,
                    QFileInfo(textOut).size());
        std::printf("export whole cookbook to a new cookbook:   %9.1f ms\n", cookbook);

        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (tool.isEmpty()) {
            std::printf("sqlite3 not found: no floor to compare with\n");
            return 0;
        }
        const QString floorText = scratch.filePath(QStringLiteral("floor.txt"));
        bool ok = true;
        const double textFloor = bestOf(runs, [&] {
            ok = ok &&
                 sqlite(tool, book, QString::fromLatin1(textFloorScript).arg(floorText, Separator));
        });
        // The floor's target is an empty cookbook made beforehand, outside the time.
        const QString floorBook = scratch.filePath(QStringLiteral("floor.qcb"));
        double cookbookFloor = 1e99;
        for (int i = 0; i < runs && ok; ++i) {
            QFile::remove(floorBook);
            Settings settings(scratch.filePath(QStringLiteral("settings.ini")));
            QuietPrompts prompts;
            AppContext context(settings, prompts, ProgramFolder(scratch.path()));
            QString name = floorBook;
            CookbookFiles(context).CreateDB(name);
            cookbookFloor = std::min(
                cookbookFloor, bestOf(1, [&] {
                    ok = ok && sqlite(tool, book,
                                      QString::fromLatin1(cookbookFloorScript).arg(floorBook));
                }));
        }
        if (!ok) {
            std::fprintf(stderr, "sqlite3 failed on %s\n", qPrintable(book));
            return 1;
        }
        std::printf("sqlite3 SELECT into .output (floor):       %9.1f ms (%lld bytes)\n", textFloor,
                    QFileInfo(floorText).size());
        std::printf("sqlite3 ATTACH + INSERT ... SELECT (floor): %8.1f ms\n", cookbookFloor);
        std::printf("ratio text export / floor:                 %9.2f\n", text / textFloor);
        std::printf("ratio cookbook export / floor:             %9.2f\n", cookbook / cookbookFloor);
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
