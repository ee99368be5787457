// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextFileExporter.h"

#include "export/ChapterNames.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/RecipeText.h"
#include "export/StoredRecipeText.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/OutputFile.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/ReadTransaction.h"
#include "store/Recordset.h"

#include <QDir>
#include <QScopeGuard>

using RecipeText::LineBreak;

namespace {

// The text is collected and written in pieces of about this size.
constexpr qsizetype WritePiece = 256 * 1024;

} // namespace

TextFileExporter::TextFileExporter(AppContext& context, const ExportPreferences& preferences,
                                   ExportProgress& progress)
    : context_(context), preferences_(preferences), progress_(progress)
{
}

bool TextFileExporter::CreateTextFile(const QString& targetPath, Recordset& selection)
{
    if (ExportTarget::refuseOpenCookbook(targetPath, context_.CookbookPath, context_.prompts))
        return false;
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.CreateTextFile"),
                Guard::ReportAndAsk);
    // Written beside the target and renamed over it once complete, so that a
    // failed write (a full disk) leaves no half file and an old file whole.
    std::unique_ptr<OutputFile> file;
    std::unique_ptr<ChapterNames> chapters;
    std::unique_ptr<StoredRecipeText> stored;
    std::unique_ptr<ReadTransaction> reading;
    // Recipes done but not yet written.
    QByteArray pending;
    bool writeFailed = false; // a short write leaves no error on the device
    const auto writePending = [&] {
        const auto written = qScopeGuard([&] { pending.truncate(0); });
        try {
            file->write(pending);
        } catch (const QuelboError&) {
            writeFailed = true;
            throw;
        }
    };
    const auto end = [&] {
        reading.reset();
        // What was done before a stop is kept, as if written as it was made;
        // after a failed write nothing is.
        if (file && !writeFailed && !file->failed())
            guard.run([&] {
                writePending();
                file->commit();
            });
        file.reset();
        progress_.finished();
        return !guard.failed();
    };

    if (!guard.run([&] { selection.moveFirst(); }))
        return end();
    // A folder or a named pipe is refused before it is opened: a pipe would
    // hold the export until some program reads it.
    if (!guard.run([&] { file = std::make_unique<OutputFile>(targetPath); }))
        return end();
    // Without a file there is nothing to write the recipes to.
    if (!file)
        return end();
    if (!guard.run([&] {
            chapters = std::make_unique<ChapterNames>(context_.cookbook());
            stored = StoredRecipeText::of(context_.cookbook(), selection, preferences_);
            reading = std::make_unique<ReadTransaction>(context_.cookbook().connection());
            pending.reserve(WritePiece + 64 * 1024);
        }))
        return end();
    progress_.started();
    qint32 headedChapter = -1;
    const qint64 count = selection.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress_.recipe(number, count);
        if (!guard.run([&] {
                qint32 chapter = 0;
                if (stored) {
                    stored->read(selection.bookmark());
                    chapter = stored->chapterId();
                } else {
                    chapter = selection.field(QStringLiteral("ChapterID")).toInt();
                }
                if (preferences_.ChapterCheck && chapter != headedChapter) {
                    pending += (LineBreak + QStringLiteral("Chapter: ") +
                                chapters->nameOf(chapter) + LineBreak + LineBreak)
                                   .toUtf8();
                    headedChapter = chapter;
                }
            }))
            return end();
        if (!guard.run([&] {
                const qsizetype before = pending.size();
                try {
                    if (stored) {
                        stored->appendBlock(pending);
                    } else {
                        QString block = preferences_.SepText + LineBreak;
                        if (preferences_.TitleCheck)
                            block += selection.field(QStringLiteral("RecipeName")).toString() +
                                     LineBreak;
                        block += RecipeText::GetTextString(selection, preferences_,
                                                           context_.errorReport);
                        pending += (block + LineBreak + LineBreak).toUtf8();
                    }
                } catch (...) {
                    pending.truncate(before); // a recipe is written whole or not at all
                    throw;
                }
                if (pending.size() >= WritePiece)
                    writePending();
            }))
            return end();
        if (!guard.run([&] { selection.moveNext(); }))
            return end();
    }
    return end();
}
