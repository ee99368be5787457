// SPDX-License-Identifier: GPL-3.0-or-later
// bench_reports [REPORTS]
//
// What failure reports cost an import: `quelbo-batch import` of a
// Meal-Master file in which every other recipe is refused (a title over the
// 100 characters of its field: one report each, REPORTS of them, 33,337
// unless given), against the import of the good half alone. The reports'
// extra time is set beside its floor: the same report lines written to a
// file one at a time, each flushed, as the tool writes them to stderr. Prints both times, the extra
// per report and its ratio to the floor.
#include "BenchProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QByteArray recipe(const QByteArray& title)
{
    return "MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n\r\n      Title: " + title +
           "\r\n Categories: Soups\r\n   Servings: 4\r\n\r\n  1 cup flour\r\n  2 eggs\r\n\r\n"
           "Mix and bake.\r\nMMMMM\r\n\r\n";
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The tool run with its stderr into errorFile.
Measured run(const QStringList& command, const QString& errorFile)
{
    QStringList quoted;
    for (const QString& part : command)
        quoted << u'\'' + QString(part).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    return measure({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                    QStringLiteral("exec %1 2>'%2'").arg(quoted.join(u' '), errorFile)});
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const qint64 reports = args.isEmpty() ? 33337 : args.first().toLongLong();
    const QString tool = QStringLiteral(QUELBO_BATCH_TOOL);
    QTemporaryDir folder(QDir::currentPath() + QStringLiteral("/bench-reports-XXXXXX"));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };

    QByteArray mixed, good;
    for (qint64 i = 0; i < reports; ++i) {
        const QByteArray name = "Recipe " + QByteArray::number(i);
        good += recipe(name);
        mixed += recipe(name) + recipe(name + ' ' + QByteArray(120, 'x'));
    }
    if (!writeFile(path("mixed.mmf"), mixed) || !writeFile(path("good.mmf"), good)) {
        std::fputs("cannot write the source files\n", stderr);
        return 1;
    }
    for (const char* book : {"good.qcb", "mixed.qcb"})
        run({tool, QStringLiteral("new"), path(book)}, path("new.err"));

    const Measured clean = run({tool, QStringLiteral("import"), path("good.qcb"), path("good.mmf"),
                                QStringLiteral("--type"), QStringLiteral("mmf")},
                               path("good.err"));
    const Measured failing =
        run({tool, QStringLiteral("import"), path("mixed.qcb"), path("mixed.mmf"),
             QStringLiteral("--type"), QStringLiteral("mmf")},
            path("mixed.err"));

    // The floor: the same report texts, one write and flush per report.
    QFile errors(path("mixed.err"));
    if (!errors.open(QIODevice::ReadOnly))
        return 1;
    const QList<QByteArray> texts = errors.readAll().split('\n');
    std::FILE* out = std::fopen(QFile::encodeName(path("floor.err")).constData(), "w");
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray& line : texts) {
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
    const double floorSeconds = double(timer.nsecsElapsed()) / 1e9;
    std::fclose(out);

    const double extra = failing.seconds - clean.seconds;
    std::printf("import of %lld good recipes           %8.2f s (exit %d)\n",
                static_cast<long long>(reports), clean.seconds, clean.exitCode);
    std::printf("the same with %lld refused between    %8.2f s (exit %d)\n",
                static_cast<long long>(reports), failing.seconds, failing.exitCode);
    std::printf("extra per report                     %8.1f us\n", extra / double(reports) * 1e6);
    std::printf("floor: writing one report's lines    %8.1f us\n",
                floorSeconds / double(reports) * 1e6);
    std::printf("ratio                                %8.1f\n",
                floorSeconds > 0 ? extra / floorSeconds : 0.0);
    return 0;
}
