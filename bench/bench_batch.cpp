// SPDX-License-Identifier: GPL-3.0-or-later
// bench_batch [--keep]
//
// The batch tool's own costs, measured as whole processes:
// - start-up: `quelbo-batch dump` of an empty cookbook against `sqlite3 BOOK
//   "select 1"` on the same file, interleaved, the median of 200 runs each and
//   their ratio (must: 4x);
// - memory: the peak resident memory of `quelbo-batch export --scope file
//   --clipboard-text OUT` of generated cookbooks of 100,000 and 300,000
//   recipes (must: 100 MiB at 100,000 and flat beyond).
#include "BenchProcess.h"
#include "CookbookGenerator.h"
#include "frame/QuelboError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    scratch.setAutoRemove(!QCoreApplication::arguments().contains(QStringLiteral("--keep")));
    const QString tool = QStringLiteral(QUELBO_BATCH_TOOL);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    int failures = 0;

    const QString empty = scratch.filePath(QStringLiteral("empty.qcb"));
    failures += measure({tool, QStringLiteral("new"), empty}).exitCode != 0;
    std::vector<double> ours, floor;
    for (int i = 0; i < 200; ++i) {
        const Measured dump = measure({tool, QStringLiteral("dump"), empty});
        const Measured sqlite =
            measure({QStringLiteral("/usr/bin/sqlite3"), empty, QStringLiteral("select 1")});
        failures += dump.exitCode != 0 || sqlite.exitCode != 0;
        ours.push_back(dump.seconds * 1000);
        floor.push_back(sqlite.seconds * 1000);
    }
    const double ratio = median(ours) / median(floor);
    std::printf("start-up: quelbo-batch dump %.2f ms, sqlite3 \"select 1\" %.2f ms (medians of "
                "200), ratio %.2fx (must: 4x) %s\n",
                median(ours), median(floor), ratio, ratio <= 4 ? "within" : "ABOVE");

    for (const qint64 recipes : {qint64(100000), qint64(300000)}) {
        const QString book = scratch.filePath(QStringLiteral("book-%1.qcb").arg(recipes));
        try {
            CookbookGenerator::generate(book, {recipes, 20, 10000, 1});
        } catch (const QuelboError& e) {
            std::fprintf(stderr, "cannot generate %s: %s\n", qPrintable(book), e.what());
            return 1;
        }
        const QString out = scratch.filePath(QStringLiteral("clipboard-%1.txt").arg(recipes));
        const Measured copy =
            measure({tool, QStringLiteral("export"), book, QStringLiteral("--scope"),
                     QStringLiteral("file"), QStringLiteral("--clipboard-text"), out});
        failures += copy.exitCode != 0;
        std::printf("--clipboard-text of %lld recipes: %.2f s, %.1f MiB written, peak %.1f MiB "
                    "(must: 100 MiB) %s\n",
                    recipes, copy.seconds, double(QFileInfo(out).size()) / (1 << 20),
                    double(copy.peakKiB) / 1024, copy.peakKiB <= 100 * 1024 ? "within" : "ABOVE");
        QFile::remove(book);
        QFile::remove(out);
    }
    return failures == 0 ? 0 : 1;
}
