// bench_import [COUNT] [--cp1252] [--keep]
//
// Imports a generated Meal-Master file of COUNT recipes (100,000 unless
// given) with `quelbo-batch import`, and measures the floor beside it: the
// stock sqlite3 shell inserting the same rows in one transaction into a
// cookbook made by `quelbo-batch new`. Prints wall time and peak memory of
// both processes and their ratio.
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

QByteArray sqlText(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return "'" + quoted.toUtf8() + "'";
}

void report(const char* what, const Measured& m)
{
    std::printf("%-28s %8.2f s  %8.1f MiB peak  (exit %d)\n", what, m.seconds,
                double(m.peakKiB) / 1024.0, m.exitCode);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool cp1252 = args.removeAll(QStringLiteral("--cp1252")) > 0;
    const bool keep = args.removeAll(QStringLiteral("--keep")) > 0;
    const qint64 count = args.isEmpty() ? 100000 : args.first().toLongLong();
    const QString batchTool = QStringLiteral(QUELBO_BATCH_TOOL);
    const QString sqlite = QStringLiteral("/usr/bin/sqlite3");

    QTemporaryDir dir;
    dir.setAutoRemove(!keep);
    const QString source = dir.filePath(QStringLiteral("recipes.mmf"));
    const QString rows = dir.filePath(QStringLiteral("rows.sql"));

    // The Meal-Master file, and the same rows as SQL for the floor.
    QFile sql(rows);
    if (!sql.open(QIODevice::WriteOnly))
        return 1;
    sql.write("BEGIN;\n");
    const QByteArray today = sqlText(QDate::currentDate().toString(Qt::ISODate));
    QSet<qint32> chapters;
    const MealMasterGenerator generator(cp1252 ? MealMasterGenerator::Windows1252
                                               : MealMasterGenerator::Dos437);
    const bool written = generator.write(source, count, [&](const MealMasterGenerator::Row& r) {
        if (!chapters.contains(r.chapterNumber)) {
            chapters.insert(r.chapterNumber);
            sql.write("INSERT INTO Chapters (ChapterID, Chapter) VALUES (" +
                      QByteArray::number(r.chapterNumber) + "," + sqlText(r.chapter) + ");\n");
        }
        sql.write("INSERT INTO Recipes (RecipeName, Source, ChapterID, Servings, Recipe, Notes, "
                  "DateModified) VALUES (" +
                  sqlText(r.title) + ",''," + QByteArray::number(r.chapterNumber) + "," +
                  sqlText(r.servings) + "," + sqlText(r.body.trimmed()) + ",''," + today + ");\n");
    });
    sql.write("COMMIT;\n");
    sql.close();
    if (!written)
        return 1;
    std::printf("%lld recipes, %.1f MB Meal-Master file (%s)%s%s\n", static_cast<long long>(count),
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
    report("quelbo-batch import", imported);
    report("sqlite3, one transaction", floor);
    if (floor.seconds > 0)
        std::printf("ratio (import / floor)       %8.2f x time, %.2f x memory\n",
                    imported.seconds / floor.seconds,
                    floor.peakKiB > 0 ? double(imported.peakKiB) / double(floor.peakKiB) : 0.0);
    return imported.exitCode == 0 && floor.exitCode == 0 ? 0 : 1;
}
