// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CookbookExporter.h"

#include "export/ExportProgress.h"
#include "export/ExportTarget.h"
#include "frame/ErrorNumbers.h"
#include "frame/Guard.h"
#include "frame/Prompts.h"
#include "frame/QuelboError.h"
#include "store/AppContext.h"
#include "store/BatchedTransaction.h"
#include "store/ChapterLookup.h"
#include "store/CookbookFiles.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/ReadTransaction.h"
#include "store/RecipeTrash.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"
#include "store/Workspace.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <vector>

namespace {

// Each commit waits for the disk; 10,000 rows (about 10 MB) keep that wait small
// against the copying while a failure still loses little.
constexpr qint64 RowsPerCommit = 10000;

// Opens a cookbook that the export can write to; 3024 when there is no file.
std::unique_ptr<Database> openWritableCookbook(Workspace& workspace, const QString& path)
{
    std::unique_ptr<Database> database = workspace.openDatabase(path);
    CookbookSchema::requireCookbook(*database);
    if (database->isReadOnly())
        throw QuelboError(ErrorNumbers::CannotUpdateReadOnly,
                          QStringLiteral("Cannot update. Database or object is read-only: ") +
                              QDir::toNativeSeparators(path));
    return database;
}

// Which rows of the selection (by bookmark) are safely in the target: a
// recipe counts only once a commit that holds its copy has succeeded.
class StoredRecipes {
public:
    using Bookmark = Recordset::Bookmark;
    void stored(Bookmark row) { pending_.push_back(row); }
    // A commit ran: committed or not, the pending rows are settled.
    template <class Commit> void commit(Commit&& commit)
    {
        std::vector<Bookmark> pending;
        pending.swap(pending_);
        commit();
        for (Bookmark row : pending)
            committed_.insert(row);
    }
    bool contains(Bookmark row) const { return committed_.contains(row); }
    QList<qint64> rows() const { return {committed_.cbegin(), committed_.cend()}; }
    qint64 count() const { return committed_.size(); }

private:
    std::vector<Bookmark> pending_;
    QSet<Bookmark> committed_;
};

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

CookbookExporter::CookbookExporter(AppContext& context, ExportProgress& progress)
    : context_(context), progress_(progress)
{
}

QString CookbookExporter::readOnlyReason()
{
    return QStringLiteral("the cookbook is read-only (opened from a file that cannot be written)");
}

QString CookbookExporter::notDeletedMessage(qint64 exported, const QString& targetPath,
                                            const QString& cookbookPath, qint64 notDeleted,
                                            const QString& reason)
{
    const QString cookbook = QDir::toNativeSeparators(cookbookPath);
    QString text = (exported == 1 ? QStringLiteral("%1 recipe was exported to %2; ")
                                  : QStringLiteral("%1 recipes were exported to %2; "))
                       .arg(QString::number(exported), QDir::toNativeSeparators(targetPath));
    text += notDeleted == exported
                ? (exported == 1 ? QStringLiteral("it could not be deleted from %1")
                                 : QStringLiteral("they could not be deleted from %1"))
                      .arg(cookbook)
                : QStringLiteral("%1 of them could not be deleted from %2")
                      .arg(QString::number(notDeleted), cookbook);
    return text + (reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason + u'.');
}

QString CookbookExporter::deleteQuestion(const QString& cookbookPath, const QString& targetPath)
{
    return QStringLiteral("Delete records from ") + cookbookPath +
           QStringLiteral(" which were just exported to ") + targetPath;
}

CookbookExporter::Result CookbookExporter::CreateQCBFile(const QString& targetPath,
                                                         Recordset& selection, DeleteAfter options)
{
    Result result;
    if (ExportTarget::refuseOpenCookbook(targetPath, context_.CookbookPath, context_.prompts)) {
        result.outcome = Result::Refused;
        return result;
    }
    Guard guard(context_.errorReport, QStringLiteral("ExportForm.CreateQCBFile"),
                Guard::ReportAndAsk);
    guard.quietly(ErrorNumbers::NoCurrentRecord);

    Workspace workspace;
    std::unique_ptr<Database> target;
    std::unique_ptr<ChapterLookup> targetChapters;
    std::unique_ptr<BatchedTransaction> batch;
    // The source's chapter names by ChapterID, and the target chapter of
    // each source chapter met so far (-1: the recipe goes without one).
    QHash<qint64, QString> sourceChapterNames;
    QHash<qint64, qint64> targetChapterOf;
    SqliteStatement readRow;
    SqliteStatement insertRow;
    std::unique_ptr<ReadTransaction> reading;
    StoredRecipes stored;
    bool created = false; // the target was made by this export
    bool ended = false;   // a full disk, or a batch SQLite undid, ended the export
    // A target this export made and left without recipes is not left behind.
    const auto closeTarget = [&] {
        if (!target)
            return;
        target->close();
        target.reset();
        if (created && stored.count() == 0)
            guard.run([&] { Workspace::removeDatabaseFile(targetPath); });
    };
    const auto end = [&](Result::Outcome outcome) {
        readRow = SqliteStatement();
        reading.reset();
        insertRow = SqliteStatement();
        batch.reset();
        targetChapters.reset();
        closeTarget();
        progress_.finished();
        result.outcome = outcome;
        result.exported = stored.count();
        return result;
    };
    // A failed commit may have undone chapters added in its batch: no
    // chapter ID known before it is used after it.
    const auto commit = [&](auto&& how) {
        try {
            stored.commit(how);
        } catch (const QuelboError&) {
            targetChapterOf.clear();
            if (targetChapters)
                targetChapters->forget();
            throw;
        }
    };
    // Before every question that waits for a person the rows stored so far
    // are committed.
    const bool commitBeforeReports = context_.prompts.waitsForAnswers();
    // A full disk refuses every row after it: the export ends with one
    // report of what the target holds.
    const auto commitFirst = [&](auto&& step) {
        return guard.run([&] {
            try {
                step();
            } catch (const QuelboError& e) {
                if (e.number() == ErrorNumbers::DiskFull || (batch && batch->failed())) {
                    if (batch)
                        batch->abandon(e);
                    ended = true;
                    throw QuelboError(
                        e.number(),
                        QStringLiteral("%1 The export has stopped; %2 recipes were exported to "
                                       "%3, the rest were not.")
                            .arg(e.description(), QString::number(stored.count()),
                                 QDir::toNativeSeparators(targetPath)));
                }
                if (batch && commitBeforeReports)
                    guard.run([&] { commit([&] { batch->beforeQuestion(); }); });
                throw;
            }
        }) && !ended;
    };

    const bool opened = guard.run([&] {
        try {
            target = openWritableCookbook(workspace, targetPath);
        } catch (const QuelboError& e) {
            if (e.number() != ErrorNumbers::CouldNotFindFile)
                throw;
            QString name = targetPath;
            CookbookFiles(context_).CreateDB(name);
            // A file CreateDB could not make it has reported itself.
            if (name.isEmpty() || !QFileInfo::exists(targetPath))
                return;
            created = true;
            target = openWritableCookbook(workspace, targetPath);
        }
    });
    if (!target)
        return end(opened ? Result::Unusable : Result::Stopped);
    if (!guard.run([&] {
            targetChapters = std::make_unique<ChapterLookup>(*target);
            // The stored values of each row are copied as they stand.
            readRow = context_.cookbook().connection().prepare(
                QStringLiteral("SELECT RecipeName, Recipe, Source, Servings, Notes, ChapterID "
                               "FROM Recipes WHERE RecipeID = ?"));
            insertRow = target->connection().prepare(QStringLiteral(
                "INSERT INTO Recipes (RecipeName, Recipe, Source, Servings, Notes, ChapterID, "
                "DateModified) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            sourceChapterNames = chapterNames(context_.cookbook());
            reading = std::make_unique<ReadTransaction>(context_.cookbook().connection());
        }))
        return end(Result::Stopped);
    if (!insertRow.isValid() || !readRow.isValid())
        return end(Result::Unusable);
    progress_.started();
    guard.run([&] {
        selection.moveLast();
        selection.moveFirst();
    });
    if (!guard.run([&] { batch = std::make_unique<BatchedTransaction>(*target, RowsPerCommit); }))
        return end(Result::Stopped);

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const qint64 count = selection.recordCount();
    for (qint64 number = 1; number <= count; ++number) {
        progress_.recipe(number, count);
        const bool goOn = commitFirst([&] {
            readRow.reset();
            readRow.bindInt64(1, selection.bookmark());
            if (!readRow.step())
                throw QuelboError::of(ErrorNumbers::NoCurrentRecord); // deleted meanwhile
            // A recipe without a chapter (Null, or one that names no
            // chapter) is copied without one.
            qint64 chapter = -1;
            // Each batch sees the chapters another program added to the target before it.
            if (batch->storedRows() % RowsPerCommit == 0)
                targetChapters->refresh();
            if (!readRow.isNull(5)) {
                const qint64 sourceChapter = readRow.int64(5);
                auto known = targetChapterOf.constFind(sourceChapter);
                if (known == targetChapterOf.constEnd()) {
                    const auto name = sourceChapterNames.constFind(sourceChapter);
                    known = targetChapterOf.insert(sourceChapter,
                                                   name == sourceChapterNames.constEnd()
                                                       ? -1
                                                       : targetChapters->findOrAdd(*name));
                }
                chapter = *known;
            }
            insertRow.reset();
            for (int field = 0; field < 5; ++field)
                insertRow.bindColumn(field + 1, readRow, field);
            if (chapter >= 0)
                insertRow.bindInt64(6, chapter);
            insertRow.bind(7, today);
            insertRow.run();
            readRow.reset();
            stored.stored(selection.bookmark());
            if ((batch->storedRows() + 1) % RowsPerCommit == 0)
                commit([&] { batch->rowStored(); });
            else
                batch->rowStored();
        });
        if (!goOn)
            return end(Result::Stopped);
        if (!guard.run([&] { selection.moveNext(); }))
            return end(Result::Stopped);
    }
    readRow = SqliteStatement();
    reading.reset();
    if (!commitFirst([&] {
            commit([&] { batch->finish(); });
            batch.reset();
        }))
        return end(Result::Stopped);

    // Only recipes whose copy is stored in the target are deleted, and only
    // from a cookbook that can be written.
    QString notDeleted;
    if (options.deleteRecipes && stored.count() > 0 && context_.cookbook().isReadOnly()) {
        notDeleted = notDeletedMessage(stored.count(), targetPath, context_.CookbookPath,
                                       stored.count(), readOnlyReason());
    } else if (options.deleteRecipes && stored.count() > 0) {
        int answer = Prompts::Yes;
        if (options.confirm)
            guard.run([&] {
                answer =
                    context_.prompts.messageBox(deleteQuestion(context_.CookbookPath, targetPath),
                                                Prompts::YesNo, Prompts::applicationTitle());
            });
        // The trash gets its copy first; when it cannot, the user may keep the recipes.
        if (answer == Prompts::Yes && !RecipeTrash::keepOrAsk(context_, stored.rows()))
            answer = Prompts::No;
        if (answer == Prompts::Yes) {
            context_.CurrentRecipeID = -1;
            std::unique_ptr<BatchedTransaction> deletions;
            if (!guard.run([&] {
                    deletions =
                        std::make_unique<BatchedTransaction>(context_.cookbook(), RowsPerCommit);
                    selection.moveFirst();
                }))
                return end(Result::Stopped);
            for (qint64 number = 1; deletions && number <= count; ++number) {
                const bool goOn = guard.run([&] {
                    try {
                        // The bookmark needs no read of the row, which each
                        // deletion would make the recordset fetch again.
                        if (stored.contains(selection.bookmark())) {
                            selection.deleteRow();
                            deletions->rowStored();
                        }
                    } catch (const QuelboError&) {
                        if (commitBeforeReports)
                            guard.run([&] { deletions->beforeQuestion(); });
                        throw;
                    }
                });
                if (!goOn || !guard.run([&] { selection.moveNext(); }))
                    return end(Result::Stopped);
            }
            if (deletions)
                guard.run([&] { deletions->finish(); });
            // A failed commit undid the deletions of its batch.
            result.deleted = deletions ? deletions->committedRows() : 0;
            if (result.deleted < stored.count())
                notDeleted = notDeletedMessage(stored.count(), targetPath, context_.CookbookPath,
                                               stored.count() - result.deleted, QString());
        }
    }
    closeTarget();
    progress_.finished();
    result.exported = stored.count();
    // A step the user asked for that was not done is not a success.
    if (!notDeleted.isEmpty()) {
        guard.run([&] {
            context_.prompts.messageBox(notDeleted, Prompts::OkOnly + Prompts::Exclamation,
                                        Prompts::applicationTitle());
        });
        result.outcome = Result::NotDeleted;
        return result;
    }
    guard.run([&] {
        context_.prompts.messageBox(QStringLiteral("Export completed successfully."),
                                    Prompts::OkOnly, Prompts::applicationTitle());
    });
    result.outcome = Result::Completed;
    return result;
}
