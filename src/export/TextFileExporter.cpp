// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextFileExporter.h"

#include "export/ExportEnding.h"
#include "export/ExportPreferences.h"
#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "export/RecipeText.h"
#include "export/TextFileWriter.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "store/AppContext.h"
#include "store/Recordset.h"

using RecipeText::LineBreak;

TextFileExporter::TextFileExporter(AppContext& context, const ExportPreferences& preferences,
                                   ExportProgress& progress)
    : context_(context), preferences_(preferences), progress_(progress)
{
}

bool TextFileExporter::CreateTextFile(const QString& targetPath, Recordset& selection)
{
    // A refused path ends here, before the guard and the writer exist, so no file has been opened
    // and progress has not started.
    if (ExportTarget::refuseTextTarget(targetPath, context_.CookbookPath, context_.prompts))
        return false;
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.CreateTextFile"),
                Guard::ReportAndAsk);
    TextFileWriter file(context_, selection, preferences_, guard);
    // Forgets the chapter of an earlier export by the same object; otherwise a second export
    // starting in that chapter would lack its first heading.
    headedChapter_ = -1;
    file.writeAll(targetPath, progress_, [&] {
        return file.write([&](QByteArray& out) { appendHeading(file, out); }) &&
               file.write([&](QByteArray& out) { appendBlock(file, out); });
    });
    // What was written before a stop is kept.
    file.close();
    progress_.finished();
    // The guard decides the result, not writeAll's return value: a failure the user chose to go
    // past still gives false and shows no closing message.
    if (guard.failed())
        return false;
    context_.prompts.messageBox(ExportEnding::text(selection.recordCount(), targetPath),
                                Prompts::OkOnly, Prompts::applicationTitle());
    return true;
}

void TextFileExporter::appendHeading(TextFileWriter& file, QByteArray& out)
{
    const qint32 chapter = file.chapterId();
    // Only the last headed chapter is remembered, so rows in chapters 3, 3, 5, 3 get headings at
    // the first, third and fourth row.
    if (preferences_.ChapterCheck && chapter != headedChapter_) {
        out += (LineBreak + RecipeText::headings().chapter + file.chapterName(chapter) + LineBreak +
                LineBreak)
                   .toUtf8();
        // Set after the name was fetched: if chapterName throws, the next recipe of this chapter
        // tries the heading again.
        headedChapter_ = chapter;
    }
}

void TextFileExporter::appendBlock(const TextFileWriter& file, QByteArray& out)
{
    // Stored text is appended as bytes directly; without it the block is built from the
    // recordset's fields and converted to UTF-8 once at the end.
    if (StoredRecipeText* stored = file.stored()) {
        stored->appendBlock(out);
        return;
    }
    const Recordset& selection = file.selection();
    QString block = preferences_.SepText + LineBreak;
    if (preferences_.TitleCheck)
        block += selection.field(QStringLiteral("RecipeName")).toString() + LineBreak;
    block += RecipeText::GetTextString(selection, preferences_, context_.errorReport);
    out += (block + LineBreak + LineBreak).toUtf8();
}
