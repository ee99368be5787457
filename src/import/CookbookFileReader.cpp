// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/CookbookFileReader.h"

#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/CookbookSchema.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/foreign/SourceDatabase.h"

CookbookFileReader::CookbookFileReader(AppContext& context, ImportSink& sink,
                                       ProgressSink& progress)
    : DatabaseReader(context, sink, progress, QStringLiteral("ImportForm.ImportQCB"))
{
}

CookbookFileReader::~CookbookFileReader() = default;

void CookbookFileReader::closeTables()
{
    sourceRecipes_.reset();
    sourceChapters_.reset();
}

bool CookbookFileReader::read()
{
    chapterMap_.clear();
    if (!openSource())
        return false;
    QString missing;
    if (!step([&] { missing = CookbookSchema::missingCookbookTable(source().database()); }))
        return false;
    if (!missing.isEmpty()) {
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
    if (!step([&] { sink_.open(); }))
        return false;
    progress_.started();
    // The last rows are committed first: a failed commit is no success.
    if (!mapChapters() || !copyRecipes() || !step([&] { sink_.beforeQuestion(); }))
        return false;
    closeSource();
    showMessage(QStringLiteral("Import completed successfully."));
    return true;
}

bool CookbookFileReader::mapChapters()
{
    const auto place = [&] { return rowPlace(sourceChapters_, "ChapterID"); };
    return walkRows(sourceChapters_, place, [&](Recordset& chapters, qint64, qint64) {
        return step(
            [&] {
                const qint32 sourceID = chapters.field(QStringLiteral("ChapterID")).toInt();
                const QString name = chapters.field(QStringLiteral("Chapter")).toString();
                chapterMap_.insert(sourceID, sink_.chapterFor(name));
            },
            place);
    });
}

bool CookbookFileReader::copyRecipes()
{
    const auto place = [&] { return rowPlace(sourceRecipes_, "RecipeID"); };
    return walkRows(sourceRecipes_, place, [&](Recordset& recipes, qint64 i, qint64 count) {
        progress_.progress(100.0 * double(float(i) / float(count)));
        return step(
            [&] {
                CopiedRecipe row;
                row.RecipeName = recipes.field(QStringLiteral("RecipeName"));
                row.Source = recipes.field(QStringLiteral("Source"));
                row.Servings = recipes.field(QStringLiteral("Servings"));
                row.Recipe = recipes.field(QStringLiteral("Recipe"));
                row.Notes = recipes.field(QStringLiteral("Notes"));
                const QVariant sourceChapter = recipes.field(QStringLiteral("ChapterID"));
                if (!sourceChapter.isNull() && chapterMap_.contains(sourceChapter.toInt()))
                    row.ChapterID = chapterMap_.value(sourceChapter.toInt());
                row.DateModified = today_;
                sink_.addCopiedRecipe(row);
                countRecipe();
            },
            place);
    });
}
