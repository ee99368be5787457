// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchTiming.h"
#include "CookbookGenerator.h"
#include "frame/QuelboError.h"
#include "search/SearchQueryBuilder.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

namespace {

// Times recipe searches two ways and prints how much slower or faster the program's own path is.
// Each case pairs search criteria with the same query written by hand. main turns the criteria
// into SQL with SearchQueryBuilder and runs it through Workspace, Database and Recordset, then
// gives the hand-written text to the sqlite3 command. The two row counts must agree before a ratio
// is printed; otherwise the run ends with exit code 1. The cookbook file is the state shared by
// all runs, and it is only read once it exists.
struct Case {
    const char* title;
    SearchCriteria criteria;
    QString byHand; // the same query written for the sqlite3 command
};

// byHand must select the same rows as the query built from the criteria beside it, because main
// compares the two row counts. A change to one half of a case needs the same change in the other.
QList<Case> cases()
{
    SearchCriteria example;
    example.chapterIds = {3, 7};
    example.betweenDates = true;
    example.startDate = QDate(1999, 1, 1);
    example.endDate = QDate(1999, 12, 31);
    // The hand-written query shows what this pair stands for: the two words of the first entry
    // become an OR over Recipe, the second entry becomes a test on RecipeName, and the two entries
    // are joined by AND.
    example.keywords[0] = {QStringLiteral("garlic onion"), false};
    example.keywords[1] = {QStringLiteral("soup"), true};

    SearchCriteria anyOfThree;
    anyOfThree.keywords[0] = {QStringLiteral("saffron quince garlic"), false};

    return {
        {"worked example", example,
         QStringLiteral("SELECT RecipeID, RecipeName FROM Recipes WHERE (ChapterID = 3 OR "
                        "ChapterID = 7) AND (DateModified BETWEEN '1999-01-01' AND '1999-12-31') "
                        "AND ((Recipe LIKE '%garlic%' OR Recipe LIKE '%onion%') AND (RecipeName "
                        "LIKE '%soup%')) ORDER BY ChapterID, RecipeName COLLATE NOCASE;")},
        {"three keywords, any, in the body", anyOfThree,
         QStringLiteral("SELECT RecipeID, RecipeName FROM Recipes WHERE (Recipe LIKE '%saffron%' "
                        "OR Recipe LIKE '%quince%' OR Recipe LIKE '%garlic%') ORDER BY ChapterID, "
                        "RecipeName COLLATE NOCASE;")},
    };
}

// What a search does in the program: the query opened as a dynaset, moved to
// its last row, then the rows' RecipeID and RecipeName read as the recipe
// list reads them.
qint64 searchThroughStore(const QString& path, const QString& query, qint64& rows)
{
    // The database is opened anew on each call, so opening the file is part of the measured time
    // here as it is for the sqlite3 process.
    Workspace workspace;
    std::unique_ptr<Database> db = workspace.openDatabase(path);
    std::unique_ptr<Recordset> found = db->openRecordset(
        query, Recordset::Dynaset, {QStringLiteral("RecipeName"), QStringLiteral("RecipeID")});
    // Adding up the name's length and the ID makes the loop fetch and convert both fields of each
    // row. The callers use only rows, not this sum.
    qint64 checksum = 0;
    rows = found->recordCount();
    if (rows == 0)
        return 0;
    found->moveLast();
    found->moveFirst();
    for (qint64 i = 0; i < rows; ++i, found->moveNext())
        checksum += found->field(QStringLiteral("RecipeName")).toString().size() +
                    found->field(QStringLiteral("RecipeID")).toInt();
    return checksum;
}

// The floor: the hand-written query run by the sqlite3 command (process
// start included); the number of output lines is the number of rows.
qint64 searchThroughSqlite(const QString& tool, const QString& path, const QString& query)
{
    QProcess sqlite;
    sqlite.start(tool, {path, query});
    // A failed start, a run longer than five minutes (300000 ms) or a nonzero exit code gives -1,
    // which main then treats as a row count that differs.
    if (!sqlite.waitForFinished(300000) || sqlite.exitCode() != 0)
        return -1;
    return sqlite.readAllStandardOutput().count('\n');
}

} // namespace

// bench_search [FILE]: FILE is made with 100,000 recipes when it does not exist.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString path = QCoreApplication::arguments().value(1, QStringLiteral("bench-100k.qcb"));
    try {
        // An existing file is taken as it is, so a file made earlier with another shape changes
        // the figures.
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "generating %s ...\n", qPrintable(path));
            CookbookGenerator::generate(path, CookbookGenerator::Shape());
        }
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        for (const Case& c : cases()) {
            const QString query = SearchQueryBuilder::build(c.criteria);
            qint64 rows = 0;
            searchThroughStore(path, query, rows); // warm the file cache
            const double store = bestOf(5, [&] { searchThroughStore(path, query, rows); });
            std::printf("%s: %lld rows\n  %s\n", c.title, static_cast<long long>(rows),
                        qPrintable(query));
            std::printf("  store   %9.2f ms\n", store);
            if (tool.isEmpty()) {
                std::printf("  sqlite3 not found: no floor to compare with\n");
                // Without the command there is nothing to compare, but the next case still gets
                // its store time.
                continue;
            }
            qint64 floorRows = 0;
            const double floor =
                bestOf(5, [&] { floorRows = searchThroughSqlite(tool, path, c.byHand); });
            if (floorRows != rows) {
                std::fprintf(stderr, "sqlite3 found %lld rows, the store %lld\n",
                             static_cast<long long>(floorRows), static_cast<long long>(rows));
                return 1;
            }
            // The ratio is store time over floor time: 30 ms against 20 ms prints 1.50.
            std::printf("  sqlite3 %9.2f ms (floor)\n  ratio   %9.2f\n", floor, store / floor);
        }
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
