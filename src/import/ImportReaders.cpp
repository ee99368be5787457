// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportReaders.h"

#include "import/CookbookFileReader.h"
#include "import/MasterCookReader.h"
#include "import/MealMasterReader.h"
#include "import/OtmReader.h"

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
    return OtmReader(context, sink, progress).run(sourcePath);
}

} // namespace ImportReaders
