// SPDX-License-Identifier: GPL-3.0-or-later
// bench_qcb_import [FILE] [--keep]
//
// Imports the cookbook FILE (one of 100,000 recipes in 20 chapters, made by
// CookbookGenerator, unless given) into a new cookbook with `quelbo-batch
// import BOOK FILE --type qcb --on-error stop`, and measures the floor beside
// it: the stock sqlite3 shell attaching FILE and copying the same rows into a
// cookbook made by `quelbo-batch new` with INSERT ... SELECT, chapters matched
// by name without regard to case through a temporary index of the target's
// names, today's date, foreign keys on, one transaction. Both are whole
// processes, best of three runs taken in turns; wall time and peak memory of
// both and their ratio are printed.
#include "BenchProcess.h"
#include "CookbookGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QByteArray floorScript(const QString& source)
{
    return "PRAGMA foreign_keys = ON;\nATTACH '" + QFile::encodeName(source) +
           "' AS source;\nBEGIN;\n"
           "CREATE TEMP TABLE names (name TEXT PRIMARY KEY COLLATE NOCASE, id INTEGER);\n"
           "INSERT OR IGNORE INTO names SELECT Chapter, ChapterID FROM main.Chapters "
           "ORDER BY ChapterID;\n"
           "INSERT INTO main.Chapters (Chapter) SELECT Chapter FROM source.Chapters "
           "WHERE Chapter NOT IN (SELECT name FROM names) ORDER BY ChapterID;\n"
           "INSERT OR IGNORE INTO names SELECT Chapter, ChapterID FROM main.Chapters "
           "ORDER BY ChapterID;\n"
           "INSERT INTO main.Recipes (RecipeName, Source, ChapterID, Servings, Recipe, Notes, "
           "DateModified) SELECT r.RecipeName, r.Source, n.id, r.Servings, r.Recipe, r.Notes, "
           "date('now') FROM source.Recipes r "
           "LEFT JOIN source.Chapters c ON c.ChapterID = r.ChapterID "
           "LEFT JOIN names n ON n.name = c.Chapter ORDER BY r.RecipeID;\n"
           "COMMIT;\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool keep = args.removeAll(QStringLiteral("--keep")) > 0;
    const QString batchTool = QStringLiteral(QUELBO_BATCH_TOOL);
    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    QString source = args.value(0);
    if (source.isEmpty()) {
        source = dir.filePath(QStringLiteral("source.qcb"));
        CookbookGenerator::generate(source, CookbookGenerator::Shape());
    }
    const QString script = dir.filePath(QStringLiteral("floor.sql"));
    QFile file(script);
    if (!QFileInfo::exists(source) || !file.open(QIODevice::WriteOnly) ||
        file.write(floorScript(QFileInfo(source).absoluteFilePath())) < 0)
        return 1;
    file.close();
    std::printf("%s (%.1f MB)%s%s\n", qPrintable(source), double(QFileInfo(source).size()) / 1e6,
                keep ? ", kept in " : "", keep ? qPrintable(dir.path()) : "");

    const QString book = dir.filePath(QStringLiteral("import.qcb"));
    const QString floorBook = dir.filePath(QStringLiteral("floor.qcb"));
    Measured imported, floor;
    for (int run = 0; run < 3; ++run) {
        QFile::remove(book);
        QFile::remove(floorBook);
        if (measure({batchTool, QStringLiteral("new"), book}).exitCode != 0 ||
            measure({batchTool, QStringLiteral("new"), floorBook}).exitCode != 0) {
            std::fputs("quelbo-batch new failed\n", stderr);
            return 1;
        }
        const Measured ours =
            measure({batchTool, QStringLiteral("import"), book, source, QStringLiteral("--type"),
                     QStringLiteral("qcb"), QStringLiteral("--on-error"), QStringLiteral("stop")});
        const Measured theirs = measure({QStringLiteral("/usr/bin/sqlite3"), floorBook}, script);
        if (run == 0 || ours.seconds < imported.seconds)
            imported = ours;
        if (run == 0 || theirs.seconds < floor.seconds)
            floor = theirs;
    }
    return reportAgainstFloor("sqlite3 ATTACH + INSERT", imported, floor);
}
