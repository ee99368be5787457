// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/Prompts.h"
#include "frame/QuelboError.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

class SqliteStatement;

// One recipe as a text reader finished it, with the name of its chapter as
// the reader derived it (already cut to the 50 characters of a chapter name).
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

// One recipe copied from another database as its fields stand: a null
// QVariant is Null and stays so. ChapterID is the target cookbook's chapter
// (found through chapterFor), or Null when the source recipe had none.
struct CopiedRecipe {
    QVariant RecipeName;
    QVariant Source;
    QVariant Servings;
    QVariant Recipe;
    QVariant Notes;
    QVariant ChapterID;
    QDate DateModified;
};

// Where a reader hands its recipes. The store-backed sink finds or adds the
// chapter by name (the target chapter rule) and appends the recipe row; a
// failure it throws (QuelboError) is reported as a failed step of the reader.
class ImportSink {
public:
    virtual ~ImportSink() = default;

    // The reader's first step: the target's tables are opened.
    virtual void open() {}

    // A text reader's recipe, filed under the chapter named in it.
    virtual void addRecipe(const ImportedRecipe& recipe) = 0;

    // A database reader's recipes: the target chapter of a source chapter's
    // name, then each recipe with its chapter already chosen.
    virtual qint32 chapterFor(const QString& name) = 0;
    virtual void addCopiedRecipe(const CopiedRecipe& recipe) = 0;
    // A recipe of another cookbook file as the source stores it: columns
    // StoredColumn to StoredColumn + 4 of row hold its text fields RecipeName,
    // Source, Servings, Recipe and Notes. A sink that can store them as they
    // stand, the same as addCopiedRecipe() would store the values field()
    // reads of them, does and returns true; false leaves the recipe to
    // addCopiedRecipe().
    static constexpr int StoredColumn = 1;
    virtual bool addStoredRecipe(const SqliteStatement& row, const QVariant& chapterID,
                                 const QDate& date)
    {
        Q_UNUSED(row);
        Q_UNUSED(chapterID);
        Q_UNUSED(date);
        return false;
    }

    // Called before every question or message the reader puts to the user,
    // so that a batching sink can commit what it holds first.
    virtual void beforeQuestion() {}
    // Called before a failure report: the commit of beforeQuestion when the
    // report waits for a person, nothing when it is answered at once (the
    // batch tool), where a commit per report would cost more than the import.
    void beforeReport(const Prompts& prompts)
    {
        if (prompts.waitsForAnswers())
            beforeQuestion();
    }

    // The sink can store nothing more (a commit failed): the reader ends
    // after reporting the failure that said so.
    virtual bool stopped() const { return false; }
    // The reader cannot go on (its source is locked by another program):
    // throws the failure to report, which a batching sink extends by what it
    // has stored, after storing what it holds.
    [[noreturn]] virtual void stopBecause(const QuelboError& cause) { throw cause; }
};
