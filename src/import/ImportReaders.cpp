#include "import/ImportReaders.h"

#include "frame/AppContext.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "import/CookbookFileReader.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"
#include "import/ProgressSink.h"

namespace ImportReaders {

namespace {
const char* const Endings[] = {"QCB", "MXP", "MMF", "OTM"};
}

std::optional<Type> forFileName(const QString& fileName)
{
    return fromName(fileName.right(3));
}

std::optional<Type> fromName(const QString& name)
{
    for (int i = 0; i < 4; ++i) {
        if (name.compare(QLatin1String(Endings[i]), Qt::CaseInsensitive) == 0)
            return Type(i);
    }
    return std::nullopt;
}

ImportResult run(Type type, AppContext& context, ImportSink& sink, ProgressSink& progress,
                 const ImportOptions& options, const QString& sourcePath)
{
    switch (type) {
    case CookbookFile: return CookbookFileReader(context, sink, progress).run(sourcePath);
    case MasterCookFile: return MasterCookReader(context, sink, progress, options).run(sourcePath);
    case MealMasterFile: return MealMasterReader(context, sink, progress, options).run(sourcePath);
    case CookworksFile: break;
    }
    // Cookworks and On the Menu files are Access files, read by a later version.
    Guard guard(context.errorReport, QStringLiteral("ImportForm.ImportOTM"), Guard::ReportAndAsk);
    guard.run([] {
        throw QuelboError(ErrorNumbers::ForeignReaderFailed,
                          QStringLiteral("Cookworks and On the Menu files cannot be imported by "
                                         "this version of the program."));
    });
    progress.finished();
    return ImportResult{ImportResult::Stopped, 0, true};
}

} // namespace ImportReaders
