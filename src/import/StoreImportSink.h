#pragma once

#include "import/ImportSink.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>

class BatchedTransaction;
class ChapterLookup;
class Database;
class Recordset;

// Stores what a reader hands over in the open cookbook: each recipe becomes a
// new row of Recipes, filed under the chapter found or added by name (the
// name bound as a value, compared without regard to case: "Grandma's" and
// "grandma's" are one chapter). Existing rows are never changed.
//
// The rows are stored in transactions committed every rowsPerCommit rows and
// before every question to the user, so that an import of any size is fast
// and a failure, a No or the end of the program keeps every recipe stored
// before it. A row the store refuses (3163 text too long, 3315 empty title)
// is thrown as the engine's failure and not stored.
//
//   StoreImportSink sink(context.database.get());
//   MealMasterReader(context, sink, progress, options).run(path);
//   sink.finish();
class StoreImportSink : public ImportSink {
public:
    // database is the open cookbook, or null when none is open: every step
    // then fails with 3420.
    explicit StoreImportSink(Database* database, qint64 rowsPerCommit = 1000);
    ~StoreImportSink() override;
    StoreImportSink(const StoreImportSink&) = delete;
    StoreImportSink& operator=(const StoreImportSink&) = delete;

    void open() override;
    void addRecipe(const ImportedRecipe& recipe) override;
    qint32 chapterFor(const QString& name) override;
    void addCopiedRecipe(const CopiedRecipe& recipe) override;
    void beforeQuestion() override;

    // Commits the rest; the import is over.
    void finish();

    qint64 recipesAdded() const { return recipesAdded_; }
    qint64 chaptersAdded() const { return chaptersAdded_; }

private:
    void requireOpen();
    void storeRow(const QVariant& name, const QVariant& source, const QVariant& servings,
                  const QVariant& recipe, const QVariant& notes, const QVariant& chapterID,
                  const QDate& date);

    Database* database_;
    const qint64 rowsPerCommit_;
    std::unique_ptr<BatchedTransaction> batch_;
    std::unique_ptr<Recordset> chapters_;
    std::unique_ptr<Recordset> recipes_;
    std::unique_ptr<ChapterLookup> lookup_;
    // Chapters met so far, by their name exactly as given: the first chapter
    // that matches a name stays the first, since chapters are only added.
    QHash<QString, qint32> known_;
    qint64 recipesAdded_ = 0;
    qint64 chaptersAdded_ = 0;
};
