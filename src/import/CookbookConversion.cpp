#include "import/CookbookConversion.h"

#include "frame/AppContext.h"
#include "import/CookbookFileReader.h"
#include "import/ProgressSink.h"
#include "import/StoreImportSink.h"
#include "store/CookbookFiles.h"
#include "store/Database.h"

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

bool convert(AppContext& context, const QString& original, QString target)
{
    context.CookbookPath.clear();
    CookbookFiles(context).CreateDB(target);
    if (target.isEmpty() || !QFileInfo::exists(target))
        return false;
    context.CookbookPath = target;
    CookbookFiles(context).OpenDB();
    if (!context.database) {
        context.CookbookPath.clear();
        return false;
    }
    ImportResult result;
    {
        StoreImportSink sink(context.database.get());
        NoProgress progress;
        result = CookbookFileReader(context, sink, progress).run(original);
        sink.finish();
    }
    if (result.recipes == 0 && result.failed) {
        // Nothing came over: no empty cookbook is left behind.
        context.mainRecordset.reset();
        context.database->close();
        context.database.reset();
        QFile::remove(target);
        context.CookbookPath.clear();
        return false;
    }
    return true;
}

} // namespace CookbookConversion
