// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Database;
class SqliteConnection;

// The tables, fields, indexes and relation of a cookbook file. Sizes and the
// zero-length rule are CHECK constraints and the relation Recipe_Chapter is a
// foreign key that cascades deletes, so that any SQLite tool keeps them too.
namespace CookbookSchema {

// Creates the three tables and the index on an empty database.
void create(const SqliteConnection& connection);

// Whether the field refuses the empty string (RecipeName, Chapter).
bool refusesZeroLength(const QString& table, const QString& field);

// The field names of a cookbook table, in their order.
QStringList fieldNames(const QString& table);

// Throws 3343 unless the database holds Recipes and Chapters with their fields;
// the message names the file as shownName (default: the database's name).
void requireCookbook(const Database& database, const QString& shownName = QString());

// The program's major version number, written into the Version row.
int versionNumber();

} // namespace CookbookSchema
