#include "export/TextFileExporter.h"

#include "export/ChapterNames.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/RecipeText.h"
#include "frame/AppContext.h"
#include "frame/ErrorNumbers.h"
#include "frame/FileNames.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "store/Recordset.h"

#include <QDir>
#include <QFile>

using RecipeText::LineBreak;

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
    QFile file(targetPath);
    std::unique_ptr<ChapterNames> chapters;
    const auto end = [&] {
        file.close();
        progress_.finished();
        return !guard.failed();
    };
    const auto write = [&](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) != bytes.size())
            throw QuelboError(ErrorNumbers::DeviceIo,
                              QStringLiteral("Device I/O error: %1 (%2)")
                                  .arg(QDir::toNativeSeparators(targetPath), file.errorString()));
    };

    if (!guard.run([&] { selection.moveFirst(); }))
        return end();
    if (!guard.run([&] {
            // A folder or a named pipe is refused before it is opened: a
            // pipe would hold the export until some program reads it.
            FileNames::requireValidName(targetPath);
            FileNames::requireRegularFile(targetPath);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw QuelboError(
                    ErrorNumbers::PermissionDenied,
                    QStringLiteral("Permission denied: %1 (%2)")
                        .arg(QDir::toNativeSeparators(targetPath), file.errorString()));
        }))
        return end();
    // Without a file there is nothing to write the recipes to.
    if (!file.isOpen())
        return end();
    if (!guard.run([&] { chapters = std::make_unique<ChapterNames>(context_.cookbook()); }))
        return end();
    progress_.started();
    qint32 headedChapter = -1;
    const qint64 count = selection.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress_.recipe(number, count);
        if (!guard.run([&] {
                const qint32 chapter = selection.field(QStringLiteral("ChapterID")).toInt();
                if (preferences_.ChapterCheck && chapter != headedChapter) {
                    write(LineBreak + QStringLiteral("Chapter: ") + chapters->nameOf(chapter) +
                          LineBreak + LineBreak);
                    headedChapter = chapter;
                }
            }))
            return end();
        if (!guard.run([&] {
                QString block = preferences_.SepText + LineBreak;
                if (preferences_.TitleCheck)
                    block += selection.field(QStringLiteral("RecipeName")).toString() + LineBreak;
                block += RecipeText::GetTextString(selection, preferences_, context_.errorReport);
                write(block + LineBreak + LineBreak);
            }))
            return end();
        if (!guard.run([&] { selection.moveNext(); }))
            return end();
    }
    if (!guard.run([&] {
            if (!file.flush())
                throw QuelboError(ErrorNumbers::DeviceIo, QStringLiteral("Device I/O error: ") +
                                                              QDir::toNativeSeparators(targetPath));
        }))
        return end();
    return end();
}
