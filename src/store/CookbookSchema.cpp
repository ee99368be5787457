// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CookbookSchema.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/SqliteConnection.h"
#include "store/SqliteStatement.h"

#include <QCoreApplication>
#include <QDir>

namespace CookbookSchema {

namespace {

// The relation is declared on Recipes, so Chapters comes first.
const char* const Statements[] = {
    R"(CREATE TABLE "Chapters" (
  "ChapterID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "Chapter" VARCHAR(50) CHECK (length("Chapter") <= 50) CHECK ("Chapter" <> '')
))",
    R"(CREATE TABLE "Recipes" (
  "RecipeID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "RecipeName" VARCHAR(100) CHECK (length("RecipeName") <= 100) CHECK ("RecipeName" <> ''),
  "Source" VARCHAR(100) CHECK (length("Source") <= 100),
  "ChapterID" INTEGER,
  "Servings" VARCHAR(50) CHECK (length("Servings") <= 50),
  "Recipe" TEXT,
  "Notes" TEXT,
  "DateModified" DATE CHECK ("DateModified" IS NULL OR
                             "DateModified" GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),
  CONSTRAINT "Recipe_Chapter" FOREIGN KEY ("ChapterID") REFERENCES "Chapters" ("ChapterID")
    ON DELETE CASCADE ON UPDATE NO ACTION
))",
    R"(CREATE INDEX "ChapterID" ON "Recipes" ("ChapterID"))",
    R"(CREATE TABLE "Version" (
  "VersionID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "VersionNumber" REAL,
  "Current" BOOLEAN CHECK ("Current" IN (0, 1)),
  "Name" TEXT,
  "ID" TEXT
))",
};

} // namespace

// Runs the statements in array order, so the index follows its table. No transaction is begun
// here; CookbookFiles wraps the call in one. The statements have no IF NOT EXISTS, so SQLite
// refuses them where the tables already exist.
void create(const SqliteConnection& connection)
{
    for (const char* statement : Statements)
        connection.exec(QString::fromUtf8(statement));
}

// Repeats by hand the CHECK constraints that compare with the empty string, so both must change
// together. Null is another matter: the comparison then yields null, which a CHECK lets pass.
bool refusesZeroLength(const QString& table, const QString& field)
{
    const auto is = [](const QString& a, const char* b) {
        return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    // Table and field must match as a pair: Recipes with RecipeName is true, Recipes with Source
    // is false.
    return (is(table, "Recipes") && is(field, "RecipeName")) ||
           (is(table, "Chapters") && is(field, "Chapter"));
}

// The lists mirror the columns in the CREATE TABLE statements. missingCookbookTable tests files
// against them, so a field added to Recipes or Chapters here makes every cookbook without it count
// as unrecognized.
QStringList fieldNames(const QString& table)
{
    if (table == QLatin1String("Recipes"))
        return {QStringLiteral("RecipeID"), QStringLiteral("RecipeName"),
                QStringLiteral("Source"),   QStringLiteral("ChapterID"),
                QStringLiteral("Servings"), QStringLiteral("Recipe"),
                QStringLiteral("Notes"),    QStringLiteral("DateModified")};
    if (table == QLatin1String("Chapters"))
        return {QStringLiteral("ChapterID"), QStringLiteral("Chapter")};
    if (table == QLatin1String("Version"))
        return {QStringLiteral("VersionID"), QStringLiteral("VersionNumber"),
                QStringLiteral("Current"), QStringLiteral("Name"), QStringLiteral("ID")};
    // Table names are matched with regard to case here, so "recipes" also ends up with an empty
    // list.
    return {};
}

// Recipes is tested first and is the one named when both are lacking. Version is not tested, so a
// file without it still passes.
QString missingCookbookTable(const Database& database)
{
    const QStringList tables = database.tableNames();
    for (const char* table : {"Recipes", "Chapters"}) {
        bool ok = tables.contains(table, Qt::CaseInsensitive);
        // Once ok is false the && skips the lookup, so a table that is not in the list is never
        // asked for its fields. A Recipes table without Notes turns ok false at that field, and
        // "Recipes" is returned.
        for (const QString& field : fieldNames(table))
            ok = ok && database.table(table).indexOf(field) >= 0;
        if (!ok)
            return QString::fromLatin1(table);
    }
    return QString();
}

// The tables are tested before the triggers, so a foreign database that also holds triggers is
// reported as an unrecognized format.
void requireCookbook(const Database& database, const QString& shownName)
{
    const QString missing = missingCookbookTable(database);
    if (!missing.isEmpty())
        throw QuelboError(
            ErrorNumbers::UnrecognizedFormat,
            QCoreApplication::translate("CookbookSchema",
                                        "Unrecognized database format '%1'. The file is not "
                                        "a cookbook: it has no table '%2' with the fields "
                                        "of a cookbook.")
                .arg(shownName.isEmpty() ? database.name() : shownName, missing));
    requireNoTriggers(database, shownName);
}

void requireNoTriggers(const Database& database, const QString& shownName)
{
    // The text serves as test and message in one: empty means that there are no triggers.
    const QString refused = triggersText(database, shownName);
    if (!refused.isEmpty())
        throw QuelboError(ErrorNumbers::CookbookHasTriggers, refused);
}

QString triggersText(const Database& database, const QString& shownName)
{
    // sqlite_master lists the objects kept in the file itself. Sorting by name gives the same
    // message for the same file each time.
    SqliteStatement triggers = database.connection().prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name"));
    QStringList names;
    while (triggers.step())
        names << QStringLiteral("\"%1\"").arg(triggers.text(0));
    if (names.isEmpty())
        return QString();
    // Both values go in through one arg call, so a "%2" inside a file name is not taken for a
    // placeholder. Triggers a and b are shown as "a", "b".
    return QCoreApplication::translate(
               "CookbookSchema",
               "%1 holds these triggers: %2. They are commands kept in the file that would run on "
               "every change this program makes, and could add, change or delete recipes unasked. "
               "This program never makes triggers and does not use a cookbook that holds them; "
               "remove them with another tool (DROP TRIGGER) and try again.")
        .arg(QDir::toNativeSeparators(shownName.isEmpty() ? database.name() : shownName),
             names.join(QStringLiteral(", ")));
}

// Builds the text only and throws nothing; missingTable is meant to be a non-empty result of
// missingCookbookTable.
QString notACookbookText(const QString& shownName, const QString& missingTable)
{
    return QCoreApplication::translate(
               "CookbookSchema", "%1 is not a cookbook: it has no table '%2' with the fields of a "
                                 "cookbook.")
        .arg(QDir::toNativeSeparators(shownName), missingTable);
}

int versionNumber()
{
    // Set when the program is built. It is recorded in new cookbooks, but requireCookbook does not
    // compare it when a file is opened.
    return QUELBO_VERSION_MAJOR;
}

} // namespace CookbookSchema
