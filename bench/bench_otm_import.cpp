// SPDX-License-Identifier: GPL-3.0-or-later
// bench_otm_import [COUNT] [--keep]
//
// Imports a generated Cookworks / On the Menu source of COUNT recipes
// (100,000 unless given; OtmGenerator says its shape) with `quelbo-batch
// import BOOK SOURCE --type otm`, and measures the floor beside it: the stock
// sqlite3 shell doing the same joins into a cookbook made by `quelbo-batch
// new` (chapters by cookbook title, each body built from the recipe's
// QUANTITY rows in file order with their unit, ingredient or recipe names,
// then the directions; notes from SUBTITLE and INTRO), in one transaction
// with foreign keys on. Both are whole processes; wall time and peak memory
// of both and their ratio are printed.
#include "BenchProcess.h"
#include "OtmGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The joins of the import, as one statement per table.
QByteArray floorScript(const QString& source)
{
    QByteArray sql =
        "PRAGMA foreign_keys = ON;\nATTACH '" + QFile::encodeName(source) + "' AS src;\nBEGIN;\n";
    sql += "INSERT INTO Chapters (Chapter) SELECT Title FROM src.COOKBOOK WHERE Title <> '' "
           "GROUP BY Title ORDER BY min(rowid);\n"
           "CREATE TEMP TABLE units AS SELECT Item AS code, String AS text FROM src.MISC "
           "WHERE TYPE = 'U' GROUP BY Item HAVING rowid = min(rowid);\n"
           "CREATE INDEX temp.units_code ON units (code);\n"
           "INSERT INTO Recipes (RecipeName, Recipe, Source, Servings, Notes, ChapterID, "
           "DateModified) SELECT r.Title, coalesce((SELECT group_concat(line, '') FROM ("
           "SELECT CASE WHEN coalesce(i.Name, t.Title) IS NULL THEN ' ' || "
           "coalesce(q.Preparatn, '') || char(13, 10) ELSE (CASE WHEN q.MIN_QTY = q.MAX_QTY "
           "THEN CASE WHEN q.MAX_QTY > 0 THEN q.MAX_QTY || ' ' ELSE '' END ELSE "
           "coalesce(q.MIN_QTY, '') || ' to ' || coalesce(q.MAX_QTY, '') || ' ' END) || "
           "coalesce(CASE WHEN trim(u.text, ' ') <> '' THEN u.text || ' ' END, '') || "
           "coalesce(i.Name, t.Title) || ' ' || coalesce(q.Preparatn, '') || char(13, 10) END "
           "AS line FROM src.QUANTITY q LEFT JOIN src.INGREDNT i ON q.Type = 'I' AND "
           "i.INGREDNT = q.Item LEFT JOIN src.Recipe t ON q.Type IS NOT 'I' AND t.Recipe = "
           "q.Item LEFT JOIN temp.units u ON u.code = q.Unit WHERE q.RECIPE = r.Recipe ORDER "
           "BY q.rowid)), '') || coalesce(r.Directions, ''), r.Source, CAST(r.Servings AS "
           "TEXT), coalesce(r.SUBTITLE, '') || char(13, 10) || coalesce(r.INTRO, ''), "
           "c.ChapterID, date('now') FROM src.Recipe r LEFT JOIN src.COOKBOOK k ON k.COOKBOOK "
           "= r.COOKBOOK LEFT JOIN Chapters c ON c.Chapter = k.Title ORDER BY r.rowid;\n"
           "COMMIT;\n";
    return sql;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool keep = args.removeAll(QStringLiteral("--keep")) > 0;
    const qint64 count = args.isEmpty() ? 100000 : args.first().toLongLong();
    const QString batchTool = QStringLiteral(QUELBO_BATCH_TOOL);
    const QString sqlite = QStringLiteral("/usr/bin/sqlite3");

    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    const QString source = dir.filePath(QStringLiteral("menu.otm"));
    if (!OtmGenerator::write(source, count)) {
        std::fputs("the source could not be written\n", stderr);
        return 1;
    }
    const QString script = dir.filePath(QStringLiteral("floor.sql"));
    {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(floorScript(source));
    }
    std::printf("%lld recipes, %.1f MB source%s%s\n", static_cast<long long>(count),
                double(QFile(source).size()) / 1e6, keep ? ", kept in " : "",
                keep ? qPrintable(dir.path()) : "");

    const QString book = dir.filePath(QStringLiteral("import.qcb"));
    const QString floorBook = dir.filePath(QStringLiteral("floor.qcb"));
    if (measure({batchTool, QStringLiteral("new"), book}).exitCode != 0 ||
        measure({batchTool, QStringLiteral("new"), floorBook}).exitCode != 0) {
        std::fputs("quelbo-batch new failed\n", stderr);
        return 1;
    }
    const Measured imported =
        measure({batchTool, QStringLiteral("import"), book, source, QStringLiteral("--type"),
                 QStringLiteral("otm"), QStringLiteral("--on-error"), QStringLiteral("stop")});
    const Measured floor = measure({sqlite, floorBook}, script);
    return reportAgainstFloor("sqlite3 joins", imported, floor);
}
