// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportReaders.h"

#include "frame/ErrorReport.h"
#include "frame/FileNames.h"
#include "frame/Prompts.h"
#include "import/CookbookFileReader.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"
#include "import/OtmReader.h"
#include "store/AppContext.h"

#include "store/foreign/JetCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace ImportReaders {

namespace {
const char* const Endings[] = {"QCB", "MXP", "MMF", "OTM"};
}

std::optional<Type> forFileName(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
        fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        return WebPageFile;
    return fromName(fileName.right(3));
}

std::optional<Type> fromName(const QString& name)
{
    if (name.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        return WebPageFile;
    for (int i = 0; i < 4; ++i) {
        if (name.compare(QLatin1String(Endings[i]), Qt::CaseInsensitive) == 0)
            return Type(i);
    }
    return std::nullopt;
}

std::optional<Type> recipeTextType(const QString& path)
{
    // The first 64 KB hold the first header of any real file. Only an
    // ordinary file is read: opening a named pipe would wait for a writer.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray start = file.read(64 * 1024);
    if (start.startsWith("SQLite format 3") || JetCopy::isJetFile(path))
        return std::nullopt;
    // The markers are ASCII: Latin-1 reads them in any of the code pages.
    const QStringList lines = QString::fromLatin1(start).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (MealMasterReader::isHeaderLine(line) ||
            (i == 0 && line.contains(QLatin1String("Meal-Master"))))
            return MealMasterFile;
        if (MasterCookReader::isHeaderLine(line))
            return MasterCookFile;
    }
    return std::nullopt;
}

bool refuseOpenCookbook(const AppContext& context, const QString& sourcePath)
{
    if (!FileNames::isSameFile(sourcePath, context.CookbookPath))
        return false;
    context.prompts.messageBox(
        QCoreApplication::translate("ImportReaders",
                                    "%1 is the open cookbook. Its recipes are already in it; "
                                    "importing it into itself would store every recipe twice. "
                                    "Choose another file.")
            .arg(QDir::toNativeSeparators(sourcePath)),
        Prompts::OkOnly + Prompts::Exclamation, Prompts::applicationTitle());
    return true;
}

namespace {
// Runs a reader; a report it gave again and again was shown only the first
// times (the error report counts the rest), and one line says how many more.
ImportResult countingRepeats(AppContext& context, const std::function<ImportResult()>& read)
{
    context.errorReport.takeLeftOut();
    const ImportResult result = read();
    if (const qint64 leftOut = context.errorReport.takeLeftOut(); leftOut > 0)
        context.prompts.messageBox(ErrorReport::leftOutText(leftOut, context.errorReport.LogOn),
                                   Prompts::OkOnly + Prompts::Exclamation,
                                   Prompts::applicationTitle());
    return result;
}
} // namespace

ImportResult run(Type type, AppContext& context, ImportSink& sink, ProgressSink& progress,
                 const ImportOptions& options, const QString& sourcePath)
{
    if (refuseOpenCookbook(context, sourcePath))
        return ImportResult{ImportResult::WrongFormat, 0, false};
    return countingRepeats(context, [&] {
        switch (type) {
        case CookbookFile: return CookbookFileReader(context, sink, progress).run(sourcePath);
        case MasterCookFile:
            return MasterCookReader(context, sink, progress, options).run(sourcePath);
        case MealMasterFile:
            return MealMasterReader(context, sink, progress, options).run(sourcePath);
        case WebPageFile: return WebPageReader(context, sink, progress).run(sourcePath);
        case CookworksFile: break;
        }
        return OtmReader(context, sink, progress).run(sourcePath);
    });
}

ImportResult runPages(AppContext& context, ImportSink& sink, ProgressSink& progress,
                      const QList<WebPageSource>& pages)
{
    for (const WebPageSource& page : pages) {
        if (refuseOpenCookbook(context, page.path))
            return ImportResult{ImportResult::WrongFormat, 0, false};
    }
    return countingRepeats(context,
                           [&] { return WebPageReader(context, sink, progress).run(pages); });
}

} // namespace ImportReaders
