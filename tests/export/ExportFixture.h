// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "export/ClipboardSink.h"
#include "export/ExportProgress.h"
#include "export/Selections.h"
#include "store/CookbookFiles.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

// One recipe row of a test cookbook, with the name of its chapter (a null
// name: a recipe without a chapter, ChapterID Null).
struct RecipeRow {
    QString chapter;
    QString name;
    QVariant source;
    QVariant servings;
    QVariant recipe;
    QVariant notes;
    QVariant date = QDate(2020, 1, 2);
};

namespace ExportFixture {

inline const QString Separator = QStringLiteral("----- Quelbo Recipe File -----");

// The two recipes of the worked example, both in chapter Breakfast.
inline QList<RecipeRow> breakfast()
{
    return {{QStringLiteral("Breakfast"), QStringLiteral("Pancakes"), QStringLiteral("Grandma"),
             QStringLiteral("4"), QStringLiteral("2 eggs\r\nMix."), QStringLiteral("Good")},
            {QStringLiteral("Breakfast"), QStringLiteral("Toast"), QVariant(), QString(),
             QStringLiteral("Bread"), QVariant()}};
}

// Lines joined, each ended by CR LF.
inline QString lines(const QStringList& texts)
{
    QString joined;
    for (const QString& line : texts)
        joined += line + QStringLiteral("\r\n");
    return joined;
}

// Writes a cookbook with the rows (chapters made in order of first use).
inline void writeBook(TestEnvironment& env, const QString& name, const QList<RecipeRow>& rows,
                      const QStringList& moreChapters = {})
{
    auto db = StoreFixture::newCookbook(env, name);
    QHash<QString, qint32> chapters;
    const auto chapterId = [&](const QString& chapter) {
        if (!chapters.contains(chapter))
            chapters.insert(chapter, StoreFixture::addChapter(*db, chapter));
        return chapters.value(chapter);
    };
    for (const QString& chapter : moreChapters)
        chapterId(chapter);
    auto recipes = db->openRecordset(QStringLiteral("Recipes"));
    db->beginTrans();
    for (const RecipeRow& row : rows) {
        recipes->addNew();
        recipes->setField(QStringLiteral("RecipeName"), row.name);
        recipes->setField(QStringLiteral("ChapterID"),
                          row.chapter.isNull() ? QVariant() : QVariant(chapterId(row.chapter)));
        recipes->setField(QStringLiteral("Source"), row.source);
        recipes->setField(QStringLiteral("Servings"), row.servings);
        recipes->setField(QStringLiteral("Recipe"), row.recipe);
        recipes->setField(QStringLiteral("Notes"), row.notes);
        recipes->setField(QStringLiteral("DateModified"), row.date);
        recipes->update();
    }
    db->commitTrans();
    db->close();
}

// Files the named recipe under a ChapterID that no chapter row has, as
// cookbooks written by other programs may hold (no foreign keys checked).
inline void fileUnderMissingChapter(const QString& path, const QString& recipe, qint32 chapter)
{
    SqliteConnection raw(path, SqliteConnection::ReadWrite);
    SqliteStatement update =
        raw.prepare(QStringLiteral("UPDATE Recipes SET ChapterID = ? WHERE RecipeName = ?"));
    update.bind(1, chapter);
    update.bind(2, recipe);
    update.run();
}

// Makes the cookbook and opens it as the open cookbook of the context.
inline QString openBook(TestEnvironment& env, const QList<RecipeRow>& rows,
                        const QString& name = QStringLiteral("open.qcb"))
{
    writeBook(env, name, rows);
    env.context->CookbookPath = env.path(name);
    CookbookFiles(*env.context).OpenDB();
    return env.context->CookbookPath;
}

inline Recordset& select(TestEnvironment& env, const QString& query = Selections::recipeFile())
{
    Selections::openMainRecordset(*env.context, query);
    return *env.context->mainRecordset;
}

// Column values of a table, in key order.
inline QStringList column(Database& db, const QString& table, const QString& field)
{
    QStringList values;
    auto rows = db.openRecordset(table);
    if (rows->recordCount() == 0)
        return values;
    rows->moveLast();
    rows->moveFirst();
    for (qint64 i = 0; i < rows->recordCount(); ++i, rows->moveNext())
        values << rows->field(field).toString();
    return values;
}

inline QStringList column(const QString& path, const QString& table, const QString& field)
{
    auto db = Workspace().openDatabase(path);
    return column(*db, table, field);
}

// Every text put on the clipboard, in order; clear() is recorded as "<clear>".
struct RecordingClipboard : ClipboardSink {
    QStringList calls;
    void clear() override { calls << QStringLiteral("<clear>"); }
    void setText(const QString& text) override { calls << text; }
};

struct RecordingProgress : ExportProgress {
    QStringList texts;
    bool shown = false;
    void started() override { shown = true; }
    void recipe(qint64 number, qint64 count) override { texts << text(number, count); }
    void finished() override { shown = false; }
};

} // namespace ExportFixture
