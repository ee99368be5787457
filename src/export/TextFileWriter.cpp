// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextFileWriter.h"

#include "export/ExportPreferences.h"
#include "export/RecipeText.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/Recordset.h"

using RecipeText::LineBreak;

namespace {

// The text is collected and written in pieces of about this size.
constexpr qsizetype WritePiece = 256 * 1024;

} // namespace

TextFileWriter::TextFileWriter(AppContext& context, const ExportPreferences& preferences,
                               Guard& guard)
    : context_(context), preferences_(preferences), guard_(guard)
{
}

TextFileWriter::~TextFileWriter()
{
    close();
}

bool TextFileWriter::open(const QString& targetPath)
{
    return guard_.run([&] { file_ = std::make_unique<OutputFile>(targetPath); }) &&
           file_ != nullptr;
}

bool TextFileWriter::prepare(const Recordset& selection)
{
    return guard_.run([&] {
        chapters_ = std::make_unique<ChapterNames>(context_.cookbook());
        stored_ = StoredRecipeText::of(context_.cookbook(), selection, preferences_);
        reading_ = std::make_unique<ReadTransaction>(context_.cookbook().connection());
        pending_.reserve(WritePiece + 64 * 1024);
    });
}

bool TextFileWriter::writeHeading(const Recordset& selection)
{
    recipeRead_ = false;
    return guard_.run([&] {
        qint32 chapter = 0;
        if (stored_) {
            stored_->read(selection.bookmark());
            recipeRead_ = true;
            chapter = stored_->chapterId();
        } else {
            chapter = selection.field(QStringLiteral("ChapterID")).toInt();
        }
        if (preferences_.ChapterCheck && chapter != headedChapter_) {
            pending_ += (LineBreak + RecipeText::headings().chapter + chapters_->nameOf(chapter) +
                         LineBreak + LineBreak)
                            .toUtf8();
            headedChapter_ = chapter;
        }
    });
}

bool TextFileWriter::writeRecipe(const Recordset& selection)
{
    // A recipe whose row could not be read was reported and is left out.
    if (stored_ && !recipeRead_)
        return true;
    return guard_.run([&] {
        const qsizetype before = pending_.size();
        try {
            if (stored_) {
                stored_->appendBlock(pending_);
            } else {
                QString block = preferences_.SepText + LineBreak;
                if (preferences_.TitleCheck)
                    block += selection.field(QStringLiteral("RecipeName")).toString() + LineBreak;
                block += RecipeText::GetTextString(selection, preferences_, context_.errorReport);
                pending_ += (block + LineBreak + LineBreak).toUtf8();
            }
        } catch (...) {
            pending_.truncate(before); // a recipe is written whole or not at all
            throw;
        }
        if (pending_.size() >= WritePiece)
            writePending();
    });
}

void TextFileWriter::writePending()
{
    const auto written = qScopeGuard([&] { pending_.truncate(0); });
    try {
        file_->write(pending_);
    } catch (const QuelboError&) {
        writeFailed_ = true;
        throw;
    }
}

void TextFileWriter::close()
{
    reading_.reset();
    // What was done before a stop is kept, as if written as it was made;
    // after a failed write nothing is.
    if (file_ && !writeFailed_ && !file_->failed())
        guard_.run([&] {
            writePending();
            file_->commit();
        });
    file_.reset();
}
