// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportSink.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class BatchedTransaction;
class ChapterLookup;
class Database;
class QuelboError;
class Recordset;

// Stores what a reader hands over in the open cookbook: each recipe becomes a
// new row of Recipes, filed under the chapter found or added by name (the
// name bound as a value, compared without regard to case: "Grandma's" and
// "grandma's" are one chapter). Existing rows are never changed.
//
// The rows are stored in transactions, the first of rowsPerCommit rows and
// each later one twice the one before up to largestBatch (a commit writes back
// every index page its batch touched: a long import commits seldom), and
// committed before every question to the user, so that an import of any size is fast
// and a failure, a No or the end of the program keeps every recipe stored
// before it. A row the store refuses (3163 text too long, 3315 empty title)
// is thrown as the engine's failure and not stored.
//
// A commit that fails, or a failure after which SQLite has rolled the batch
// back (a full disk), a cookbook that cannot be written, or a lock held past
// the busy timeout ends the import: the sink commits what SQLite still
// holds when it can (else rolls it back), forgets every chapter ID it knew,
// counts only what is stored,
// throws one failure that says so, and then reports stopped(). Chapters are
// looked up again at the start of each batch, so that another program
// importing into the same cookbook meanwhile adds no chapter twice.
//
//   StoreImportSink sink(context.database.get());
//   MealMasterReader(context, sink, progress, options).run(path);
//   sink.finish();
class StoreImportSink : public ImportSink {
public:
    // database is the open cookbook, or null when none is open: every step
    // then fails with 3420.
    // Each commit waits for the disk: 10,000 rows (about 10 MB) keep that
    // wait small against the reading, as for the cookbook export.
    explicit StoreImportSink(Database* database, qint64 rowsPerCommit = 10000,
                             qint64 largestBatch = 80000);
    ~StoreImportSink() override;
    StoreImportSink(const StoreImportSink&) = delete;
    StoreImportSink& operator=(const StoreImportSink&) = delete;

    void open() override;
    void addRecipe(const ImportedRecipe& recipe) override;
    qint32 chapterFor(const QString& name) override;
    void addCopiedRecipe(const CopiedRecipe& recipe) override;
    bool addStoredRecipe(const SqliteStatement& row, const QVariant& chapterID,
                         const QDate& date) override;
    void beforeQuestion() override;
    bool stopped() const override { return stopped_; }
    [[noreturn]] void stopBecause(const QuelboError& cause) override { stop(cause); }

    // Commits the rest; the import is over.
    void finish();

    // What is stored: rows of a batch that was rolled back are not counted.
    qint64 recipesAdded() const { return recipesAdded_; }
    qint64 chaptersAdded() const { return chaptersAdded_; }

private:
    void requireOpen();
    // Runs a step that may commit; a failed commit or a lost batch ends the import.
    template <class Step> void committing(Step&& step);
    void batchCommitted();
    bool batchIsStored() const;
    [[noreturn]] void stop(const QuelboError& cause);
    void rowStored();
    void storeRow(const QVariant& name, const QVariant& source, const QVariant& servings,
                  const QVariant& recipe, const QVariant& notes, const QVariant& chapterID,
                  const QDate& date);

    Database* database_;
    const qint64 rowsPerCommit_;
    const qint64 largestBatch_;
    std::unique_ptr<BatchedTransaction> batch_;
    std::unique_ptr<Recordset> recipes_;
    std::unique_ptr<ChapterLookup> lookup_;
    bool batchBegan_ = true; // the chapters are looked up again before the next one is used
    bool stopped_ = false;
    // Stored so far, and stored as of the last commit.
    qint64 recipesAdded_ = 0;
    qint64 chaptersAdded_ = 0;
    qint64 committedRecipes_ = 0;
    qint64 committedChapters_ = 0;
};
