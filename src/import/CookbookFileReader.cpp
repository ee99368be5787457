// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/CookbookFileReader.h"

#include "frame/QuelboError.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/RowWalk.h"
#include "store/TableInfo.h"
#include "store/foreign/SourceDatabase.h"

#include <QCoreApplication>

// Copies chapters and recipes from a source cookbook into an ImportSink. DatabaseReader::run()
// calls read(), which opens the source, refuses one that lacks a cookbook table or has triggers,
// and opens both recordsets before the sink. Chapters are mapped first, because each recipe looks
// up its new chapter in chapterMap_. A recipe goes over as a stored row where possible, else field
// by field through the recordset.
CookbookFileReader::CookbookFileReader(AppContext& context, ImportSink& sink,
                                       ProgressSink& progress)
    : DatabaseReader(context, sink, progress, QStringLiteral("ImportForm.ImportQCB"))
{
}

CookbookFileReader::~CookbookFileReader() = default;

// closeSource() calls this before it closes the database, so no recordset outlives its source.
// Calling it again does no harm.
void CookbookFileReader::closeTables()
{
    sourceRecipes_.reset();
    sourceChapters_.reset();
}

bool CookbookFileReader::read()
{
    // IDs from an earlier run belong to another source and would send recipes to the wrong
    // chapters.
    chapterMap_.clear();
    if (!openSource())
        return false;
    QString missing;
    if (!step([&] { missing = CookbookSchema::missingCookbookTable(source().database()); }))
        return false;
    if (!missing.isEmpty()) {
        // refuse() also marks the run, so that run() returns WrongFormat and not Stopped.
        refuse(CookbookSchema::notACookbookText(sourcePath(), missing));
        return false;
    }
    QString triggers;
    if (!step([&] { triggers = CookbookSchema::triggersText(source().database(), sourcePath()); }))
        return false;
    if (!triggers.isEmpty()) {
        refuse(triggers);
        return false;
    }
    if (!step([&] {
            Database& source = this->source().database();
            sourceChapters_ = source.openRecordset(QStringLiteral("Chapters"));
            sourceRecipes_ = source.openRecordset(QStringLiteral("Recipes"));
        }))
        return false;
    // The sink is opened only after the source has passed its checks, so a refused file never gets
    // this far.
    if (!step([&] { sink_.open(); }))
        return false;
    progress_.started();
    // The last rows are committed first: a failed commit is no success.
    if (!mapChapters() || !copyRecipes() || !step([&] { sink_.beforeQuestion(); }))
        return false;
    closeSource();
    progress_.progress(100.0);
    showMessage(
        QCoreApplication::translate("CookbookFileReader", "Import completed successfully."));
    return true;
}

bool CookbookFileReader::mapChapters()
{
    // Called only when a failure is reported, so it names the row the recordset stands on at that
    // moment.
    const auto place = [&] { return rowPlace(sourceChapters_, "ChapterID"); };
    return walkRows(sourceChapters_, place, [&](Recordset& chapters, qint64, qint64) {
        return step(
            [&] {
                const qint32 sourceID = chapters.field(QStringLiteral("ChapterID")).toInt();
                const QString name = chapters.field(QStringLiteral("Chapter")).toString();
                // Should an ID occur twice, the later chapter replaces the earlier one in the map.
                chapterMap_.insert(sourceID, sink_.chapterFor(name));
            },
            place);
    });
}

bool CookbookFileReader::copyRecipes()
{
    // The rows' stored texts are copied as they stand where the source's
    // fields are texts, read by one walk over the rows.
    static const QStringList fields{QStringLiteral("RecipeName"), QStringLiteral("Source"),
                                    QStringLiteral("Servings"),   QStringLiteral("Recipe"),
                                    QStringLiteral("Notes"),      QStringLiteral("ChapterID")};
    // ChapterID has index 5 in the list above, hence the 5; reordering the list means changing
    // this too.
    constexpr int ChapterColumn = ImportSink::StoredColumn + 5;
    RowWalk stored;
    if (sourceRecipes_) {
        const TableInfo& table = sourceRecipes_->tableInfo();
        bool texts = true;
        for (qsizetype i = 0; i < 5; ++i) {
            const int at = table.indexOf(fields.at(i));
            // The test for at >= 0 must come first, since a field that is absent has no entry to
            // ask for its type.
            texts = texts && at >= 0 && table.fields.at(at).isText();
        }
        try {
            // ChapterID only has to exist here; copyStored() checks the type of its value row by
            // row.
            if (texts && table.indexOf(fields.last()) >= 0)
                stored = RowWalk(*sourceRecipes_, fields);
        } catch (const QuelboError&) {
            // Every row is read through the recordset, which reports its own failure.
        }
    }
    const auto place = [&] { return rowPlace(sourceRecipes_, "RecipeID"); };
    return walkRows(sourceRecipes_, place, [&](Recordset& recipes, qint64 i, qint64 count) {
        // i starts at 0, so four rows report 0, 25, 50 and 75; read() sends the 100 at the end.
        progress_.progress(100.0 * double(float(i) / float(count)));
        return step(
            [&] {
                // False from copyStored() means that the row was not added, so reading it again
                // below makes no duplicate.
                if (stored.isValid() && copyStored(stored, recipes.bookmark(), ChapterColumn))
                    return;
                CopiedRecipe row;
                row.RecipeName = recipes.field(QStringLiteral("RecipeName"));
                row.Source = recipes.field(QStringLiteral("Source"));
                row.Servings = recipes.field(QStringLiteral("Servings"));
                row.Recipe = recipes.field(QStringLiteral("Recipe"));
                row.Notes = recipes.field(QStringLiteral("Notes"));
                const QVariant sourceChapter = recipes.field(QStringLiteral("ChapterID"));
                row.ChapterID = targetChapter(sourceChapter);
                row.DateModified = today_;
                sink_.addCopiedRecipe(row);
                // Counted after the sink has taken the row: an exception from addCopiedRecipe()
                // leaves the count as it was.
                countRecipe();
            },
            place);
    });
}

QVariant CookbookFileReader::targetChapter(const QVariant& sourceChapter) const
{
    // The contains() test keeps an unknown chapter apart from a real one: value() alone would give
    // 0 for it. With 7 mapped to 3, a source 7 gives 3, while an unmapped 9 or a Null gives Null.
    if (!sourceChapter.isNull() && chapterMap_.contains(sourceChapter.toInt()))
        return chapterMap_.value(sourceChapter.toInt());
    return QVariant();
}

bool CookbookFileReader::copyStored(RowWalk& stored, qint64 bookmark, int chapterColumn)
{
    // The statement belongs to the walk, so the row is used only until done(), which precedes each
    // return below.
    const SqliteStatement* row = stored.row(bookmark);
    // A chapter ID stored as anything but a whole number goes field()'s way.
    if (!row || (row->type(chapterColumn) != SqliteStatement::Integer &&
                 row->type(chapterColumn) != SqliteStatement::Null)) {
        stored.done();
        return false;
    }
    const QVariant chapter = targetChapter(
        row->isNull(chapterColumn) ? QVariant() : QVariant(int(row->int64(chapterColumn))));
    // The sink may decline the stored row; the recipe is then not counted here, and copyRecipes()
    // takes it through the recordset.
    const bool copied = sink_.addStoredRecipe(*row, chapter, today_);
    stored.done();
    if (copied)
        countRecipe();
    return copied;
}
