// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextFileExporter.h"

#include "export/ExportEnding.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/TextFileWriter.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "store/Recordset.h"

TextFileExporter::TextFileExporter(AppContext& context, const ExportPreferences& preferences,
                                   ExportProgress& progress)
    : context_(context), preferences_(preferences), progress_(progress)
{
}

bool TextFileExporter::CreateTextFile(const QString& targetPath, Recordset& selection)
{
    if (ExportTarget::refuseTextTarget(targetPath, context_.CookbookPath, context_.prompts))
        return false;
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.CreateTextFile"),
                Guard::ReportAndAsk);
    TextFileWriter file(context_, preferences_, guard);
    const auto end = [&] {
        file.close();
        progress_.finished();
        return !guard.failed();
    };

    if (!guard.run([&] { selection.moveFirst(); }) || !file.open(targetPath) ||
        !file.prepare(selection))
        return end();
    progress_.started();
    const qint64 count = selection.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress_.recipe(number, count);
        if (!file.writeHeading(selection) || !file.writeRecipe(selection) ||
            !guard.run([&] { selection.moveNext(); }))
            return end();
    }
    if (!end())
        return false;
    context_.prompts.messageBox(ExportEnding::text(count, targetPath), Prompts::OkOnly,
                                Prompts::applicationTitle());
    return true;
}
