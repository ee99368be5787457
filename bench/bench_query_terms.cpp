// SPDX-License-Identifier: GPL-3.0-or-later
// bench_query_terms [FILE]
//
// How the time of a query grows with its terms, up to the query limits
// (store/QueryLimits.h): queries of 125 to 1,000 LIKE terms on the recipe
// body and of 1,250 to 10,000 comparisons, each opened as a dynaset and moved
// to its last row, on FILE (made with 10,000 recipes of about 1 KB when it
// does not exist), and a LIKE pattern of 1,000 accented characters. Prints
// the best of three times and the time per term, which stays level when the
// time grows linearly.
#include "BenchTiming.h"
#include "CookbookGenerator.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

double timeOf(Database& db, const QString& where)
{
    return bestOf(3, [&] {
        std::unique_ptr<Recordset> rows =
            db.openRecordset(QStringLiteral("SELECT * FROM Recipes WHERE ") + where);
        if (rows->recordCount() > 0)
            rows->moveLast();
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString path = QCoreApplication::arguments().value(1, QStringLiteral("bench-10k.qcb"));
    try {
        if (!QFileInfo::exists(path)) {
            std::fprintf(stderr, "generating %s ...\n", qPrintable(path));
            CookbookGenerator::Shape shape;
            shape.recipes = 10000;
            shape.bigChapter = 1000;
            CookbookGenerator::generate(path, shape);
        }
        Workspace workspace;
        std::unique_ptr<Database> db = workspace.openDatabase(path);
        for (int terms = 125; terms <= 1000; terms *= 2) {
            QStringList like;
            for (int i = 0; i < terms; ++i)
                like << QStringLiteral("Recipe LIKE '*zq%1x*'").arg(i);
            const double ms = timeOf(*db, like.join(QStringLiteral(" OR ")));
            std::printf("%5d LIKE terms      %9.1f ms  %7.3f ms a term\n", terms, ms, ms / terms);
        }
        for (int terms = 1250; terms <= 10000; terms *= 2) {
            QStringList comparisons;
            for (int i = 0; i < terms; ++i)
                comparisons << QStringLiteral("RecipeID <> %1").arg(20000000 + i);
            const double ms = timeOf(*db, comparisons.join(QStringLiteral(" AND ")));
            std::printf("%5d comparisons     %9.1f ms  %7.3f ms a term\n", terms, ms, ms / terms);
        }
        const QString accented = QStringLiteral("*") + QString(999, QChar(0x00E9));
        std::printf("1,000-character accented pattern %9.1f ms\n",
                    timeOf(*db, QStringLiteral("Recipe LIKE '") + accented + QStringLiteral("'")));
    } catch (const QuelboError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), e.what());
        return 1;
    }
    return 0;
}
