// SPDX-License-Identifier: GPL-3.0-or-later
// bench_print [--keep]
//
// Lays out and writes to PDF cookbooks of 1,000 and 10,000 generated
// recipes the way Quick Print does with the default settings (two columns,
// keep-together, chapter names and page numbers in the footers), through
// `quelbo-batch print`, against the floor program print_floor, which wraps
// the same texts with QTextLayout into two columns and paints them onto a
// QPdfWriter with nothing else. Prints wall time, pages and peak memory of
// both and their ratio, and the time and peak memory of the preview's
// layout (the document kept for the preview) of the same selection.
//
// bench_print --preview BOOK lays BOOK out for the preview only (used by
// the benchmark itself, to measure the preview in a process of its own).
#include "BenchProcess.h"
#include "CookbookGenerator.h"
#include "QuietPrompts.h"
#include "export/Selections.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "frame/Settings.h"
#include "print/LayoutProgress.h"
#include "print/PageLayout.h"
#include "print/PrintChoices.h"
#include "print/engine/PrintEngine.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct NoProgress : LayoutProgress {
    void recipe(qint64, qint64) override {}
};

// The preview's layout of the whole cookbook; prints the page count.
int preview(const QString& book, const QString& scratch)
{
    Settings settings(scratch + QStringLiteral("/preview.ini"));
    QuietPrompts prompts;
    AppContext context(settings, prompts, ProgramFolder(scratch));
    context.CookbookPath = book;
    CookbookFiles(context).OpenDB();
    Selections::openMainRecordset(context, Selections::recipeFile());
    PrintEngine engine;
    NoProgress progress;
    PageLayout(context, engine, progress).RefreshCB(PrintChoices());
    std::printf("%lld\n", engine.DocumentPageCount());
    return prompts.messages ? 1 : 0;
}

QString firstLine(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed()
                                          : QString();
}

void report(const char* what, const Measured& m, const QString& pages)
{
    std::printf("  %-26s %8.2f s  %6s pages  %8.1f MiB peak  (exit %d)\n", what, m.seconds,
                qPrintable(pages), double(m.peakKiB) / 1024.0, m.exitCode);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTemporaryDir scratch;
    if (args.size() == 2 && args.first() == QLatin1String("--preview"))
        return preview(args.at(1), scratch.path());
    scratch.setAutoRemove(!args.contains(QStringLiteral("--keep")));

    const QString dir = QCoreApplication::applicationDirPath();
    const QString batchTool = QStringLiteral(QUELBO_BATCH_TOOL);
    const QString floorTool = dir + QStringLiteral("/print_floor");
    const QString self = QCoreApplication::applicationFilePath();
    // The tool's settings store is empty: the default print settings.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));

    int failures = 0;
    for (const qint64 recipes : {qint64(1000), qint64(10000)}) {
        const QString book = scratch.filePath(QStringLiteral("book-%1.qcb").arg(recipes));
        try {
            CookbookGenerator::generate(book, {recipes, 20, recipes / 10, 1});
        } catch (const QuelboError& e) {
            std::fprintf(stderr, "cannot generate %s: %s\n", qPrintable(book), e.what());
            return 1;
        }
        const QString out = scratch.filePath(QStringLiteral("out.txt"));
        const auto run = [&](const QStringList& command, QString& pages) {
            // Best of two: the run least disturbed by the rest of the machine.
            Measured best;
            for (int i = 0; i < 2; ++i) {
                const Measured m = measure(command, QString(), out);
                if (i == 0 || m.seconds < best.seconds)
                    best = m;
                pages = firstLine(out);
            }
            return best;
        };
        QString ourPages, floorPages, previewPages;
        const Measured ours =
            run({batchTool, QStringLiteral("print"), book, QStringLiteral("--scope"),
                 QStringLiteral("file"), QStringLiteral("--pdf"),
                 scratch.filePath(QStringLiteral("ours-%1.pdf").arg(recipes))},
                ourPages);
        const Measured floor =
            run({floorTool, book, scratch.filePath(QStringLiteral("floor-%1.pdf").arg(recipes))},
                floorPages);
        const Measured shown = run({self, QStringLiteral("--preview"), book}, previewPages);
        std::printf("%lld recipes:\n", recipes);
        report("quelbo-batch print (PDF)", ours, ourPages);
        report("floor (QTextLayout + PDF)", floor, floorPages);
        report("preview layout", shown, previewPages);
        const double ratio = ours.seconds / floor.seconds;
        std::printf("  ratio to the floor: %.2fx (must: 1.5x; aim: 1.2x); preview/PDF: %.2fx; "
                    "peak %s 200 MiB\n",
                    ratio, shown.seconds / ours.seconds,
                    ours.peakKiB <= 200 * 1024 ? "within" : "ABOVE");
        failures += ours.exitCode != 0 || floor.exitCode != 0 || shown.exitCode != 0;
    }
    return failures ? 1 : 0;
}
