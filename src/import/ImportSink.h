#pragma once

#include <QDate>
#include <QString>

// One recipe as a reader finished it, with the name of its chapter as the
// reader derived it (already cut to the 50 characters of a chapter name).
// The field names are those of the Recipes table.
struct ImportedRecipe {
    QString Chapter;
    QString RecipeName;
    QString Source;
    QString Servings;
    QString Recipe;
    QString Notes;
    QDate DateModified;
};

// Where a reader hands its recipes. The store-backed sink finds or adds the
// chapter by name (the target chapter rule) and appends the recipe row; a
// failure it throws (QuelboError) is reported as a failed step of the reader.
class ImportSink {
public:
    virtual ~ImportSink() = default;

    virtual void addRecipe(const ImportedRecipe& recipe) = 0;

    // Called before every question or message the reader puts to the user,
    // so that a batching sink can commit what it holds first.
    virtual void beforeQuestion() {}
};
