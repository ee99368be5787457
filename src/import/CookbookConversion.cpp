// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/CookbookConversion.h"

#include "import/CookbookFileReader.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Workspace.h"
#include "store/foreign/SourceDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// File > Open has no progress label.
class NoProgress : public ProgressSink {
public:
    void progress(double) override {}
};

} // namespace

namespace CookbookConversion {

QString targetBeside(const QString& original)
{
    const QFileInfo info(original);
    const QDir folder = info.absoluteDir();
    for (int n = 1;; ++n) {
        const QString suffix =
            n == 1 ? QStringLiteral(" (converted)") : QStringLiteral(" (converted %1)").arg(n);
        const QString candidate =
            folder.filePath(info.completeBaseName() + suffix + QStringLiteral(".qcb"));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString missingCookbookTable(const AppContext& context, const QString& original)
{
    const SourceDatabase source(context, original);
    return CookbookSchema::missingCookbookTable(source.database());
}

bool convert(AppContext& context, const QString& original, QString target)
{
    // The cookbook open now stays open: the new one is filled on a connection
    // of its own and opened by the caller once it is complete.
    CookbookFiles(context).CreateDB(target);
    if (target.isEmpty() || !QFileInfo::exists(target))
        return false;
    ImportResult result;
    {
        std::unique_ptr<Database> converted = Workspace().openDatabase(target);
        StoreImportSink sink(converted.get());
        NoProgress progress;
        result = CookbookFileReader(context, sink, progress).run(original);
        sink.finish();
        converted->close();
    }
    if (result.recipes == 0 && result.failed) {
        // Nothing came over: no empty cookbook is left behind.
        QFile::remove(target);
        return false;
    }
    return true;
}

} // namespace CookbookConversion
