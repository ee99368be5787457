// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CookbookCopy.h"

#include "frame/CountedText.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/CookbookFiles.h"
#include "store/CookbookSchema.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <algorithm>

namespace {

const QStringList CopiedFields{QStringLiteral("RecipeName"), QStringLiteral("Recipe"),
                               QStringLiteral("Source"),     QStringLiteral("Servings"),
                               QStringLiteral("Notes"),      QStringLiteral("ChapterID")};
constexpr int ChapterColumn = 6;

// Each commit waits for the disk and writes back every index page its batch
// touched: the first batch is 10,000 rows (about 10 MB), so that a failure
// early loses little, and each later one twice the one before, up to 80,000.
constexpr qint64 FirstBatch = 10000;
constexpr qint64 LargestBatch = 80000;

// Opens a cookbook that the export can write to; 3024 when there is no file.
std::unique_ptr<Database> openWritableCookbook(Workspace& workspace, const QString& path)
{
    std::unique_ptr<Database> database = workspace.openDatabase(path);
    CookbookSchema::requireCookbook(*database);
    if (database->isReadOnly())
        throw QuelboError(ErrorNumbers::CannotUpdateReadOnly,
                          QCoreApplication::translate(
                              "CookbookCopy", "Cannot update. Database or object is read-only: %1")
                              .arg(QDir::toNativeSeparators(path)));
    return database;
}

// Every chapter's name by its ChapterID, read in one pass.
QHash<qint64, QString> chapterNames(Database& cookbook)
{
    QHash<qint64, QString> names;
    SqliteStatement rows =
        cookbook.connection().prepare(QStringLiteral("SELECT ChapterID, Chapter FROM Chapters"));
    while (rows.step())
        names.insert(rows.int64(0), rows.text(1));
    return names;
}

} // namespace

CookbookCopy::CookbookCopy(AppContext& context, Guard& guard, const QString& targetPath)
    : context_(context), guard_(guard), targetPath_(targetPath),
      commitBeforeReports_(context.prompts.waitsForAnswers()),
      today_(QDate::currentDate().toString(Qt::ISODate).toUtf8())
{
}

CookbookCopy::~CookbookCopy()
{
    close();
}

bool CookbookCopy::openTarget()
{
    return guard_.run([&] {
        try {
            target_ = openWritableCookbook(workspace_, targetPath_);
        } catch (const QuelboError& e) {
            if (e.number() != ErrorNumbers::CouldNotFindFile)
                throw;
            // A new target is filled under its temporary name and takes its
            // name when the copy is over; a file that could not be made has
            // reported itself.
            QString name = targetPath_;
            target_ = CookbookFiles(context_).createUnpublished(name);
            created_ = target_ != nullptr;
        }
    });
}

CookbookCopy::Prepared CookbookCopy::prepare(const Recordset& selection)
{
    if (!guard_.run([&] {
            targetChapters_ = std::make_unique<ChapterLookup>(*target_);
            // The stored values of each row are copied as they stand: rowid,
            // then the fields in the order of the INSERT.
            rows_ = RowWalk(selection, CopiedFields);
            insertRow_ = target_->connection().prepare(QStringLiteral(
                "INSERT INTO Recipes (RecipeName, Recipe, Source, Servings, Notes, ChapterID, "
                "DateModified) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            sourceChapterNames_ = chapterNames(context_.cookbook());
            reading_ = std::make_unique<ReadTransaction>(context_.cookbook().connection());
        }))
        return Prepared::Stopped;
    return insertRow_.isValid() && rows_.isValid() ? Prepared::Ready : Prepared::Unusable;
}

bool CookbookCopy::beginBatches()
{
    return guard_.run(
        [&] { batch_ = std::make_unique<BatchedTransaction>(*target_, FirstBatch, LargestBatch); });
}

// Runs one step of the copy. A full disk refuses every row after it, and a
// batch that SQLite undid (a failed row may take the whole transaction with
// it) is over, with the rows stored since the last commit: the copy ends
// with one report of what the target holds.
template <class Step> bool CookbookCopy::storing(Step&& step)
{
    return guard_.run([&] {
        try {
            step();
        } catch (const QuelboError& e) {
            const bool diskFull = e.number() == ErrorNumbers::DiskFull;
            const bool undone = batch_ && !batch_->failed() && !target_->inTransaction();
            if (batch_ && commitBeforeReports_ && !diskFull && !undone && !batch_->failed())
                guard_.run([&] { commit(&BatchedTransaction::beforeQuestion); });
            if (!diskFull && !undone && !(batch_ && batch_->failed()))
                throw;
            if (batch_)
                batch_->abandon(e);
            ended_ = true;
            throw QuelboError(
                e.number(),
                countedText("CookbookCopy",
                            QT_TRANSLATE_N_NOOP("CookbookCopy", "%1 The export has stopped; %n "
                                                                "recipe was exported to %2, the "
                                                                "rest were not."),
                            QT_TRANSLATE_N_NOOP("CookbookCopy", "%1 The export has stopped; %n "
                                                                "recipes were exported to %2, the "
                                                                "rest were not."),
                            copiedCount())
                    .arg(e.description(), QDir::toNativeSeparators(targetPath_)));
        }
    }) && !ended_;
}

// Rows count as copied once a commit that holds them has succeeded.
void CookbookCopy::commit(void (BatchedTransaction::*how)())
{
    try {
        ((*batch_).*how)();
    } catch (const QuelboError&) {
        forgetTargetChapters();
        throw;
    }
    if (batch_->failed()) {
        forgetTargetChapters(); // SQLite undid the batch: its rows are not in the target
    } else if (batch_->committedRows() == batch_->storedRows() && !pending_.empty()) {
        copied_.insert(copied_.end(), pending_.cbegin(), pending_.cend());
        pending_.clear();
    }
}

// A failed commit may have undone chapters added in its batch, and the rows
// of the batch are gone: no chapter ID known before it is used after it.
void CookbookCopy::forgetTargetChapters()
{
    pending_.clear();
    targetChapterIds_.clear();
    lastSourceChapter_ = -1;
    if (targetChapters_)
        targetChapters_->forget();
}

qint64 CookbookCopy::targetChapterOf(qint64 sourceChapter)
{
    if (sourceChapter == lastSourceChapter_ && lastSourceChapter_ >= 0)
        return lastTargetChapter_;
    auto known = targetChapterIds_.constFind(sourceChapter);
    if (known == targetChapterIds_.constEnd()) {
        // A chapter ID that names no chapter of the source: the recipe goes without one.
        const auto name = sourceChapterNames_.constFind(sourceChapter);
        known = targetChapterIds_.insert(sourceChapter, name == sourceChapterNames_.constEnd()
                                                            ? -1
                                                            : targetChapters_->findOrAdd(*name));
    }
    lastSourceChapter_ = sourceChapter;
    lastTargetChapter_ = *known;
    return *known;
}

bool CookbookCopy::copyRow(const Recordset& selection)
{
    return storing([&] {
        const Bookmark row = selection.bookmark();
        const SqliteStatement* source = rows_.row(row);
        if (!source)
            throw QuelboError::of(ErrorNumbers::NoCurrentRecord); // deleted meanwhile
        // Each batch sees the chapters another program added to the target before it.
        if (batch_->storedRows() == batch_->committedRows())
            targetChapters_->refresh();
        // A recipe without a chapter (Null, or one that names no chapter) is
        // copied without one.
        const qint64 chapter =
            source->isNull(ChapterColumn) ? -1 : targetChapterOf(source->int64(ChapterColumn));
        insertRow_.reset();
        for (int field = 1; field < ChapterColumn; ++field)
            insertRow_.bindColumn(field, *source, field);
        if (chapter >= 0)
            insertRow_.bindInt64(ChapterColumn, chapter);
        insertRow_.bindText(ChapterColumn + 1, today_);
        insertRow_.run();
        // The values were bound where they stand in the source row.
        insertRow_.reset();
        rows_.done();
        pending_.push_back(row);
        commit(&BatchedTransaction::rowStored);
        // After a batch that SQLite undid no row is stored outside a batch.
        if (batch_->failed())
            throw *batch_->failure();
    });
}

bool CookbookCopy::commitRest()
{
    rows_ = RowWalk();
    reading_.reset();
    const bool committed = storing([&] {
        commit(&BatchedTransaction::finish);
        if (batch_->failed())
            throw *batch_->failure();
        batch_.reset();
    });
    // A new target is in place before anything is deleted from the open cookbook.
    return close() && committed;
}

bool CookbookCopy::deleteCopied(Recordset& selection, qint64& deleted)
{
    deleted = 0;
    context_.CurrentRecipeID = -1;
    std::vector<Bookmark> keys(copied_);
    std::sort(keys.begin(), keys.end());
    std::unique_ptr<BatchedTransaction> deletions;
    if (!guard_.run([&] {
            deletions =
                std::make_unique<BatchedTransaction>(context_.cookbook(), FirstBatch, LargestBatch);
        }))
        return false;
    // The rows deleted, in order: the first committedRows() of them are gone
    // from the file (a failed commit undid the rest of its batch).
    std::vector<Bookmark> gone;
    gone.reserve(keys.size());
    bool goOn = true;
    for (auto key = keys.cbegin(); goOn && key != keys.cend() && !deletions->failed(); ++key) {
        goOn = guard_.run([&] {
            try {
                selection.deleteByKey(*key);
                gone.push_back(*key);
                deletions->rowStored();
            } catch (const QuelboError& e) {
                // A failure that made SQLite undo the batch ends the deletions:
                // no row is deleted outside a batch.
                if (!context_.cookbook().inTransaction())
                    deletions->abandon(e);
                else if (commitBeforeReports_)
                    guard_.run([&] { deletions->beforeQuestion(); });
                throw;
            }
        });
    }
    guard_.run([&] { deletions->finish(); });
    deleted = deletions->committedRows();
    gone.resize(size_t(deleted));
    selection.forgetRows(gone);
    return goOn;
}

bool CookbookCopy::close()
{
    rows_ = RowWalk();
    reading_.reset();
    insertRow_ = SqliteStatement();
    batch_.reset();
    targetChapters_.reset();
    if (!target_)
        return true;
    const std::unique_ptr<Database> target = std::move(target_);
    // A target this copy made and left without recipes is not left behind.
    if (created_ && copied_.empty()) {
        target->abandon();
        return true;
    }
    if (guard_.run([&] { target->close(); }))
        return true;
    // A new target that could not take its name is gone with its recipes.
    if (created_)
        copied_.clear();
    return false;
}
