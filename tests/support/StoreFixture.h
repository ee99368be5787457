// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestEnvironment.h"
#include "frame/QuelboError.h"
#include "store/CookbookFiles.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"
#include "store/Workspace.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QTest>

// Helpers of the store tests: a new cookbook on disk, rows added through the
// store, and the bytes of a file.
namespace StoreFixture {

// Creates name through CreateDB (asking nothing) and opens it.
inline std::unique_ptr<Database> newCookbook(TestEnvironment& env, const QString& name)
{
    QString path = env.path(name);
    CookbookFiles(*env.context).CreateDB(path);
    if (path.isEmpty())
        return nullptr;
    return Workspace().openDatabase(path);
}

inline qint32 addChapter(Database& db, const QString& name)
{
    auto chapters = db.openRecordset(QStringLiteral("Chapters"));
    chapters->addNew();
    chapters->setField(QStringLiteral("Chapter"), name);
    chapters->update();
    chapters->moveToBookmark(chapters->lastModified());
    return chapters->field(QStringLiteral("ChapterID")).toInt();
}

inline qint32 addRecipe(Database& db, qint32 chapter, const QString& name,
                        const QVariant& body = QVariant(), const QVariant& date = QVariant(),
                        const QVariant& source = QVariant())
{
    auto recipes = db.openRecordset(QStringLiteral("Recipes"));
    recipes->addNew();
    recipes->setField(QStringLiteral("RecipeName"), name);
    recipes->setField(QStringLiteral("ChapterID"), chapter);
    recipes->setField(QStringLiteral("Recipe"), body);
    recipes->setField(QStringLiteral("DateModified"), date);
    recipes->setField(QStringLiteral("Source"), source);
    recipes->update();
    recipes->moveToBookmark(recipes->lastModified());
    return recipes->field(QStringLiteral("RecipeID")).toInt();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Rows of raw SQL on the file, read with a plain connection: columns joined
// by |, Null as NULL.
inline QStringList sql(const QString& path, const QString& query)
{
    SqliteConnection raw(path, SqliteConnection::ReadOnly);
    SqliteStatement statement = raw.prepare(query);
    QStringList rows;
    while (statement.step()) {
        QStringList columns;
        for (int i = 0; i < statement.columnCount(); ++i)
            columns << (statement.isNull(i) ? QStringLiteral("NULL") : statement.text(i));
        rows << columns.join(u'|');
    }
    return rows;
}

// The number of a failure thrown by body; 0 when nothing was thrown.
template <class Body> int failureOf(Body&& body)
{
    try {
        body();
    } catch (const QuelboError& e) {
        return e.number();
    }
    return 0;
}

} // namespace StoreFixture
