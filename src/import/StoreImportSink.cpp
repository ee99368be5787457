// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/StoreImportSink.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/BatchedTransaction.h"
#include "store/ChapterLookup.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"

#include <QCoreApplication>
#include <QDir>

StoreImportSink::StoreImportSink(Database* database, qint64 rowsPerCommit, qint64 largestBatch)
    : database_(database), rowsPerCommit_(rowsPerCommit > 0 ? rowsPerCommit : 1),
      largestBatch_(largestBatch)
{
}

StoreImportSink::~StoreImportSink()
{
    try {
        finish();
    } catch (const QuelboError&) {
        // The last commit failed (disk full, file gone): SQLite has undone
        // only the rows since the commit before.
    }
}

void StoreImportSink::open()
{
    if (!database_ || !database_->isOpen())
        throw QuelboError(
            ErrorNumbers::ObjectClosed,
            QCoreApplication::translate("StoreImportSink", "No cookbook is open to import into."));
    if (batch_ || stopped_)
        return;
    try {
        auto recipes = database_->openRecordset(QStringLiteral("Recipes"));
        auto lookup = std::make_unique<ChapterLookup>(*database_);
        batch_ = std::make_unique<BatchedTransaction>(*database_, rowsPerCommit_, largestBatch_);
        recipes_ = std::move(recipes);
        lookup_ = std::move(lookup);
    } catch (const QuelboError& e) {
        // Each recipe would wait out the busy timeout again (or meet the
        // read-only cookbook again), and report again.
        if (e.number() == ErrorNumbers::RecordLocked ||
            e.number() == ErrorNumbers::CannotUpdateReadOnly)
            stop(e);
        throw;
    }
    batchBegan_ = true;
}

void StoreImportSink::requireOpen()
{
    if (stopped_)
        throw QuelboError(
            ErrorNumbers::StoreFailure,
            QCoreApplication::translate("StoreImportSink",
                                        "The import has stopped: nothing more is stored."));
    // A failed first step is tried again at each recipe, and reported again.
    if (!batch_)
        open();
}

template <class Step> void StoreImportSink::committing(Step&& step)
{
    try {
        step();
    } catch (const QuelboError& e) {
        // SQLite undoes a whole batch on some failures (a full disk, no
        // memory): what it held is gone, and so are its chapters. A full
        // disk or a cookbook that cannot be written refuses every row after
        // it too, and a lock held past the busy timeout would make every row
        // wait that long again.
        if (batch_ && (!database_->inTransaction() || e.number() == ErrorNumbers::DiskFull ||
                       e.number() == ErrorNumbers::CannotUpdateReadOnly ||
                       e.number() == ErrorNumbers::RecordLocked))
            stop(e);
        throw;
    }
}

qint32 StoreImportSink::chapterFor(const QString& name)
{
    requireOpen();
    qint32 id = -1;
    committing([&] {
        // Inside the batch, so that what another program added before it is seen.
        if (batchBegan_) {
            lookup_->refresh();
            batchBegan_ = false;
        }
        id = lookup_->findOrAdd(name);
        if (lookup_->added()) {
            ++chaptersAdded_;
            rowStored();
        }
    });
    return id;
}

void StoreImportSink::addRecipe(const ImportedRecipe& r)
{
    const qint32 chapter = chapterFor(r.Chapter);
    // Text readers give texts, never Null: an empty field is stored empty.
    const auto text = [](const QString& s) {
        return QVariant(s.isNull() ? QStringLiteral("") : s);
    };
    storeRow(text(r.RecipeName), text(r.Source), text(r.Servings), text(r.Recipe), text(r.Notes),
             chapter, r.DateModified);
}

void StoreImportSink::addCopiedRecipe(const CopiedRecipe& r)
{
    storeRow(r.RecipeName, r.Source, r.Servings, r.Recipe, r.Notes, r.ChapterID, r.DateModified);
}

bool StoreImportSink::addStoredRecipe(const SqliteStatement& row, const QVariant& chapterID,
                                      const QDate& date)
{
    static const QStringList names{QStringLiteral("RecipeName"),  QStringLiteral("Source"),
                                   QStringLiteral("Servings"),    QStringLiteral("Recipe"),
                                   QStringLiteral("Notes"),       QStringLiteral("ChapterID"),
                                   QStringLiteral("DateModified")};
    requireOpen();
    if (row.isNull(StoredColumn))
        return false; // refused with its own message
    bool stored = false;
    committing([&] {
        // No QString is made of the texts on the way.
        stored = recipes_->addStored(names, row, StoredColumn,
                                     {chapterID, date.isValid() ? QVariant(date) : QVariant()});
        if (stored) {
            ++recipesAdded_;
            rowStored();
        }
    });
    return stored;
}

void StoreImportSink::storeRow(const QVariant& name, const QVariant& source,
                               const QVariant& servings, const QVariant& recipe,
                               const QVariant& notes, const QVariant& chapterID, const QDate& date)
{
    requireOpen();
    // The engine lets Null past the rule against empty names; a recipe
    // needs its title all the same.
    if (name.isNull())
        throw QuelboError(ErrorNumbers::ZeroLengthString,
                          QCoreApplication::translate(
                              "StoreImportSink", "The recipe has no title (its title is Null) and "
                                                 "cannot be stored."));
    committing([&] {
        // A row refused half-way stays pending until addNew drops it here.
        recipes_->addNew();
        recipes_->setField(QStringLiteral("RecipeName"), name);
        recipes_->setField(QStringLiteral("Recipe"), recipe);
        recipes_->setField(QStringLiteral("Source"), source);
        recipes_->setField(QStringLiteral("Servings"), servings);
        recipes_->setField(QStringLiteral("Notes"), notes);
        recipes_->setField(QStringLiteral("ChapterID"), chapterID);
        recipes_->setField(QStringLiteral("DateModified"),
                           date.isValid() ? QVariant(date) : QVariant());
        recipes_->update();
        ++recipesAdded_;
        rowStored();
    });
}

void StoreImportSink::rowStored()
{
    try {
        batch_->rowStored();
    } catch (const QuelboError& e) {
        stop(e);
    }
    if (batch_->committedRows() == batch_->storedRows()) // a batch ended here
        batchCommitted();
}

void StoreImportSink::batchCommitted()
{
    committedRecipes_ = recipesAdded_;
    committedChapters_ = chaptersAdded_;
    batchBegan_ = true;
}

bool StoreImportSink::batchIsStored() const
{
    // Outside a transaction the batch was either committed (and the next
    // one did not begin) or undone by SQLite: its last recipe tells which.
    if (!database_->isOpen() || database_->inTransaction() || recipesAdded_ == committedRecipes_ ||
        !recipes_)
        return false;
    try {
        SqliteStatement row = database_->connection().prepare(
            QStringLiteral("SELECT 1 FROM Recipes WHERE RecipeID = ?"));
        row.bindInt64(1, recipes_->lastModified());
        return row.step();
    } catch (const QuelboError&) {
        return false;
    }
}

void StoreImportSink::stop(const QuelboError& cause)
{
    stopped_ = true;
    if (batchIsStored())
        batchCommitted();
    if (database_->isOpen() && database_->inTransaction()) {
        // The rows SQLite still holds are whole: they are kept when a commit
        // can still be made (a cookbook that may not grow), else undone.
        try {
            database_->commitTrans();
            batchCommitted();
        } catch (const QuelboError&) {
            try {
                database_->rollback();
            } catch (const QuelboError&) {
                // Nothing of the batch is counted either way.
            }
        }
    }
    batch_.reset();
    if (lookup_)
        lookup_->forget();
    recipesAdded_ = committedRecipes_;
    chaptersAdded_ = committedChapters_;
    throw QuelboError(cause.number(),
                      QCoreApplication::translate(
                          "StoreImportSink",
                          "%1 The import has stopped; %3 of its recipes are stored in %2, the "
                          "rest were not stored.")
                          .arg(cause.description(), QDir::toNativeSeparators(database_->name()))
                          .arg(committedRecipes_));
}

void StoreImportSink::beforeQuestion()
{
    if (!batch_ || !database_->isOpen())
        return;
    committing([&] {
        try {
            batch_->beforeQuestion();
        } catch (const QuelboError& e) {
            stop(e);
        }
        batchCommitted();
    });
}

void StoreImportSink::finish()
{
    if (!batch_ || !database_->isOpen())
        return;
    try {
        batch_->finish();
    } catch (const QuelboError& e) {
        stop(e);
    }
    batchCommitted();
    batch_.reset();
}
