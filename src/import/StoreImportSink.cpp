#include "import/StoreImportSink.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/BatchedTransaction.h"
#include "store/ChapterLookup.h"
#include "store/Database.h"
#include "store/Recordset.h"

StoreImportSink::StoreImportSink(Database* database, qint64 rowsPerCommit)
    : database_(database), rowsPerCommit_(rowsPerCommit)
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
        throw QuelboError(ErrorNumbers::ObjectClosed,
                          QStringLiteral("No cookbook is open to import into."));
    if (batch_)
        return;
    auto chapters = database_->openRecordset(QStringLiteral("Chapters"));
    auto recipes = database_->openRecordset(QStringLiteral("Recipes"));
    batch_ = std::make_unique<BatchedTransaction>(*database_, rowsPerCommit_);
    chapters_ = std::move(chapters);
    recipes_ = std::move(recipes);
    lookup_ = std::make_unique<ChapterLookup>(*chapters_);
}

void StoreImportSink::requireOpen()
{
    // A failed first step is tried again at each recipe, and reported again.
    if (!batch_)
        open();
}

qint32 StoreImportSink::chapterFor(const QString& name)
{
    requireOpen();
    const auto it = known_.constFind(name);
    if (it != known_.cend())
        return *it;
    qint32 id = lookup_->find(name);
    if (id < 0) {
        id = lookup_->findOrAdd(name);
        batch_->rowStored();
        ++chaptersAdded_;
    }
    known_.insert(name, id);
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

void StoreImportSink::storeRow(const QVariant& name, const QVariant& source,
                               const QVariant& servings, const QVariant& recipe,
                               const QVariant& notes, const QVariant& chapterID, const QDate& date)
{
    requireOpen();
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
    batch_->rowStored();
    ++recipesAdded_;
}

void StoreImportSink::beforeQuestion()
{
    if (batch_ && database_->isOpen())
        batch_->beforeQuestion();
}

void StoreImportSink::finish()
{
    if (batch_ && database_->isOpen())
        batch_->finish();
}
