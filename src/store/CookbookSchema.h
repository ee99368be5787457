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

// The first of Recipes and Chapters that the database lacks, or lacks a field
// of; empty for a cookbook.
QString missingCookbookTable(const Database& database);
// "<file> is not a cookbook: ...", the one message for such a file.
QString notACookbookText(const QString& shownName, const QString& missingTable);

// Throws 3343 unless the database holds Recipes and Chapters with their fields,
// and 31008 when it holds triggers (requireNoTriggers); the message names the
// file as shownName (default: the database's name).
void requireCookbook(const Database& database, const QString& shownName = QString());

// Throws 31008, naming every trigger, when the database holds any. The
// program never makes triggers; one left in a file by another tool would
// run on the program's own changes (an insert that deletes, a delete that
// takes more rows, a loop that never ends).
void requireNoTriggers(const Database& database, const QString& shownName = QString());
// The message of requireNoTriggers; empty when the database holds no trigger.
QString triggersText(const Database& database, const QString& shownName = QString());

// The program's major version number, written into the Version row.
int versionNumber();

} // namespace CookbookSchema
