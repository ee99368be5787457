// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TextFileWriter.h"

#include "export/ExportProgress.h"
#include "frame/Guard.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/Database.h"
#include "store/Recordset.h"

namespace {

// The text is collected and written in pieces of about this size.
constexpr qsizetype WritePiece = 256 * 1024;

} // namespace

TextFileWriter::TextFileWriter(AppContext& context, Recordset& selection,
                               const ExportPreferences& preferences, Guard& guard)
    : context_(context), selection_(selection), preferences_(preferences), guard_(guard)
{
}

TextFileWriter::~TextFileWriter() = default;

bool TextFileWriter::writeAll(const QString& targetPath, ExportProgress& progress,
                              const RecipeSteps& recipe)
{
    // The steps run in this order and stop at the first false: a selection that cannot be moved to
    // its first row never gets as far as opening the output.
    if (!guard_.run([&] { selection_.moveFirst(); }) || !open(targetPath) || !prepare())
        return false;
    progress.started();
    const qint64 count = selection_.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress.recipe(number, count);
        if (!read() || !recipe() || !guard_.run([&] { selection_.moveNext(); }))
            return false;
    }
    return true;
}

bool TextFileWriter::open(const QString& targetPath)
{
    // The guard can return true after a failure the user chose to go past. file_ is then still
    // null, so it is tested as well.
    return guard_.run([&] { file_ = std::make_unique<OutputFile>(targetPath); }) &&
           file_ != nullptr;
}

bool TextFileWriter::prepare()
{
    return guard_.run([&] {
        chapters_ = std::make_unique<ChapterNames>(context_.cookbook());
        stored_ = StoredRecipeText::of(context_.cookbook(), selection_, preferences_);
        reading_ = std::make_unique<ReadTransaction>(context_.cookbook().connection());
        // The extra 64 KB leaves room for the recipe that carries the buffer past 256 KB, so it
        // seldom has to grow.
        pending_.reserve(WritePiece + 64 * 1024);
    });
}

bool TextFileWriter::read()
{
    // Through the recordset each field is read where it is written.
    rowRead_ = !stored_;
    // When the stored read throws, rowRead_ stays false, and the write calls for this row do
    // nothing while the walk goes on.
    return guard_.run([&] {
        if (stored_) {
            stored_->read(selection_.bookmark());
            rowRead_ = true;
        }
    });
}

qint32 TextFileWriter::chapterId() const
{
    return stored_ ? stored_->chapterId() : selection_.field(QStringLiteral("ChapterID")).toInt();
}

QString TextFileWriter::chapterName(qint32 chapterId)
{
    return chapters_->nameOf(chapterId);
}

bool TextFileWriter::write(const Format& format)
{
    if (!rowRead_)
        return true; // reported, and left out
    return guard_.run([&] {
        // If format throws halfway, the buffer is cut back to this size: with 1000 bytes collected
        // and 300 added, it returns to 1000, and earlier recipes stay.
        const qsizetype before = pending_.size();
        try {
            format(pending_);
        } catch (...) {
            pending_.truncate(before);
            throw;
        }
        if (pending_.size() >= WritePiece)
            writePending();
    });
}

void TextFileWriter::writePending()
{
    // Empties the buffer on success and on failure alike, so the same bytes are never handed to
    // the file twice.
    const auto written = qScopeGuard([&] { pending_.truncate(0); });
    try {
        file_->write(pending_);
    } catch (const QuelboError&) {
        // Stays set for the rest of the writer's life; close() then skips the commit even if later
        // pieces succeed.
        writeFailed_ = true;
        throw;
    }
}

bool TextFileWriter::close()
{
    // Ends the read transaction before the last piece is written, and also when the export stopped
    // early.
    reading_.reset();
    // A failed write was reported where it failed; the file stays unfinished.
    bool inPlace = false;
    if (file_ && !writeFailed_)
        guard_.run([&] {
            // The remainder has to go out before the commit. If either throws, inPlace stays
            // false.
            writePending();
            file_->commit();
            inPlace = true;
        });
    file_.reset();
    return inPlace;
}
