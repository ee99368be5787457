// SPDX-License-Identifier: GPL-3.0-or-later
// bench_import [COUNT] [--chapters N] [--cp1252] [--keep]
//
// Imports a generated Meal-Master file of COUNT recipes (100,000 unless
// given) whose categories make N chapters (COUNT * 3 / 10 unless given, as
// large real archives have) with `quelbo-batch import`, and measures the
// floor beside it: the stock sqlite3 shell loading the same rows (CR LF
// inside the texts kept) with `.import` (prepared statements, one
// transaction per table, foreign keys on) into a cookbook made by
// `quelbo-batch new`, so with the real schema and its indexes. Both are
// whole processes; wall time and peak memory of both and their ratio are
// printed.
#include "BenchProcess.h"
#include "MealMasterGenerator.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

// One CSV field: quoted, quotes doubled, line breaks kept.
QByteArray csv(const QString& text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool cp1252 = args.removeAll(QStringLiteral("--cp1252")) > 0;
    const bool keep = args.removeAll(QStringLiteral("--keep")) > 0;
    qint64 chapterCount = -1;
    if (const qsizetype at = args.indexOf(QStringLiteral("--chapters")); at >= 0) {
        chapterCount = args.value(at + 1).toLongLong();
        args.remove(at, qMin<qsizetype>(2, args.size() - at));
    }
    const qint64 count = args.isEmpty() ? 100000 : args.first().toLongLong();
    if (chapterCount <= 0)
        chapterCount = qMax<qint64>(1, count * 3 / 10);
    const QString batchTool = QStringLiteral(QUELBO_BATCH_TOOL);
    const QString sqlite = QStringLiteral("/usr/bin/sqlite3");

    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    const QString source = dir.filePath(QStringLiteral("recipes.mmf"));
    const QString rows = dir.filePath(QStringLiteral("floor.sqlite3"));

    // The Meal-Master file, and the same rows as CSV for the floor.
    QFile chapterRows(dir.filePath(QStringLiteral("chapters.csv")));
    QFile recipeRows(dir.filePath(QStringLiteral("recipes.csv")));
    QFile script(rows);
    if (!chapterRows.open(QIODevice::WriteOnly) || !recipeRows.open(QIODevice::WriteOnly) ||
        !script.open(QIODevice::WriteOnly))
        return 1;
    script.write("PRAGMA foreign_keys = ON;\n.import --csv " +
                 QFile::encodeName(chapterRows.fileName()) + " Chapters\n.import --csv " +
                 QFile::encodeName(recipeRows.fileName()) + " Recipes\n");
    script.close();
    const QByteArray today = csv(QDate::currentDate().toString(Qt::ISODate));
    QSet<qint32> chapters;
    qint64 recipeID = 0;
    const MealMasterGenerator generator(
        cp1252 ? MealMasterGenerator::Windows1252 : MealMasterGenerator::Dos437, chapterCount);
    const bool written = generator.write(source, count, [&](const MealMasterGenerator::Row& r) {
        if (!chapters.contains(r.chapterNumber)) {
            chapters.insert(r.chapterNumber);
            chapterRows.write(QByteArray::number(r.chapterNumber) + ',' + csv(r.chapter) + '\n');
        }
        // RecipeID, RecipeName, Source, ChapterID, Servings, Recipe, Notes, DateModified
        recipeRows.write(QByteArray::number(++recipeID) + ',' + csv(r.title) + ",\"\"," +
                         QByteArray::number(r.chapterNumber) + ',' + csv(r.servings) + ',' +
                         csv(r.body.trimmed()) + ",\"\"," + today + '\n');
    });
    chapterRows.close();
    recipeRows.close();
    if (!written)
        return 1;
    std::printf("%lld recipes in %lld chapters, %.1f MB Meal-Master file (%s)%s%s\n",
                static_cast<long long>(count), static_cast<long long>(chapters.size()),
                double(QFile(source).size()) / 1e6, cp1252 ? "Windows-1252" : "IBM437",
                keep ? ", kept in " : "", keep ? qPrintable(dir.path()) : "");

    const QString book = dir.filePath(QStringLiteral("import.qcb"));
    const QString floorBook = dir.filePath(QStringLiteral("floor.qcb"));
    if (measure({batchTool, QStringLiteral("new"), book}).exitCode != 0 ||
        measure({batchTool, QStringLiteral("new"), floorBook}).exitCode != 0) {
        std::fputs("quelbo-batch new failed\n", stderr);
        return 1;
    }
    const Measured imported = measure({batchTool, QStringLiteral("import"), book, source,
                                       QStringLiteral("--on-error"), QStringLiteral("stop")});
    const Measured floor = measure({sqlite, floorBook}, rows);
    return reportAgainstFloor("sqlite3 .import", imported, floor);
}
