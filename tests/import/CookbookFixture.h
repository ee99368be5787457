// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "store/CookbookFiles.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Workspace.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QtTest>

// Cookbooks on disk for the import tests, what a second connection reads back
// from them, and Meal-Master files written by the test.
namespace CookbookFixture {

// Creates the empty cookbook name in the test folder; returns its path.
inline QString create(TestEnvironment& env, const QString& name)
{
    QString path = env.path(name);
    CookbookFiles(*env.context).CreateDB(path);
    return path;
}

// Creates name and makes it the open cookbook, as File > Open does.
inline QString createAndOpen(TestEnvironment& env, const QString& name)
{
    const QString path = create(env, name);
    env.context->CookbookPath = path;
    CookbookFiles(*env.context).OpenDB();
    return path;
}

using StoreFixture::addChapter;
using StoreFixture::fileBytes;

struct StoredRecipe {
    qint32 RecipeID = 0;
    QVariant RecipeName, Source, Servings, Recipe, Notes, DateModified;
    QVariant ChapterID;
    QString chapter; // the name of its chapter, empty for none
};

struct Stored {
    QMap<qint32, QString> chapters; // ChapterID -> Chapter
    QList<StoredRecipe> recipes;    // in RecipeID order

    QStringList titles() const
    {
        QStringList t;
        for (const StoredRecipe& r : recipes)
            t << r.RecipeName.toString();
        return t;
    }
};

template <class EachRow> void forEachRow(Recordset& rows, EachRow&& eachRow)
{
    if (rows.recordCount() == 0)
        return;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        eachRow();
}

// Everything stored in path, read through a connection of its own.
inline Stored readBack(const QString& path)
{
    Stored stored;
    std::unique_ptr<Database> db = Workspace().openDatabase(path, /*readOnly=*/true);
    auto chapters = db->openRecordset(QStringLiteral("Chapters"));
    forEachRow(*chapters, [&] {
        stored.chapters.insert(chapters->field(QStringLiteral("ChapterID")).toInt(),
                               chapters->field(QStringLiteral("Chapter")).toString());
    });
    auto recipes = db->openRecordset(QStringLiteral("SELECT * FROM Recipes ORDER BY RecipeID"));
    forEachRow(*recipes, [&] {
        const auto f = [&](const char* name) { return recipes->field(QLatin1String(name)); };
        StoredRecipe r{f("RecipeID").toInt(), f("RecipeName"), f("Source"),
                       f("Servings"),         f("Recipe"),     f("Notes"),
                       f("DateModified"),     f("ChapterID"),  QString()};
        r.chapter = stored.chapters.value(r.ChapterID.toInt());
        stored.recipes << r;
    });
    db->close();
    return stored;
}

// A Meal-Master file of the given recipes (title, categories, body line).
struct MealMasterRecipe {
    QString title;
    QString categories;
    QString body;
};
inline void writeMealMaster(const QString& path, const QList<MealMasterRecipe>& recipes)
{
    QByteArray text;
    for (const MealMasterRecipe& r : recipes) {
        text += "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n";
        text += "      Title: " + r.title.toUtf8() + "\r\n";
        text += " Categories: " + r.categories.toUtf8() + "\r\n";
        text += "   Servings:  4\r\n\r\n";
        text += "      1 c  " + r.body.toUtf8() + "\r\n\r\nMMMMM\r\n\r\n";
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace CookbookFixture
