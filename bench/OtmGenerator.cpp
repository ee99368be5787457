// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtmGenerator.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <sqlite3.h>

namespace {

// Builds an SQLite file of cookbooks, ingredients, MISC codes and recipes with their QUANTITY
// rows, all inserted in one transaction. Writer holds the connection and a success flag that each
// statement passes through, so the final COMMIT also reports earlier failures. The parent tables
// get consecutive keys from 1, which lets later rows refer to them by drawing a number instead of
// querying. The seed is fixed, so the same count gives the same rows.
const char* const Words[] = {
    "sifted",  "chopped", "fresh",   "ground", "butter", "flour", "onion",  "garlic",
    "pepper",  "cream",   "sugar",   "lemon",  "thyme",  "baked", "sliced", "roasted",
    "chicken", "tomato",  "vanilla", "olive",  "simmer", "stir",  "whisk",  "golden",
    "until",   "minutes", "gently",  "oven",   "season", "serve", "warm",   "crisp"};

const char* const Units[] = {"cup",   "cups",  "tsp", "tbsp",  "oz",    "lb",   "g",
                             "kg",    "ml",    "l",   "pinch", "dash",  "can",  "pkg",
                             "clove", "slice", "qt",  "pt",    "stick", "head", "bunch",
                             "sprig", "each",  "   ", "large"};

class Writer {
public:
    explicit Writer(const QString& path)
    {
        // An older file has to go first, since CREATE TABLE fails on a table that is already
        // there.
        QFile::remove(path);
        ok_ = sqlite3_open(QFile::encodeName(path).constData(), &db_) == SQLITE_OK;
    }
    // SQLite will not close a connection that still has unfinalized statements, so write finalizes
    // each one before db goes out of scope.
    ~Writer() { sqlite3_close(db_); }
    bool exec(const char* sql)
    {
        ok_ = ok_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        return ok_;
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        ok_ = ok_ && sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK;
        return statement;
    }
    bool run(sqlite3_stmt* statement)
    {
        // SQLITE_DONE is the success result of an INSERT, which returns no rows. A reset alone
        // keeps the bound values; clearing them makes a column left unbound in the next row NULL
        // instead of a repeat of this row's value.
        ok_ = ok_ && sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return ok_;
    }
    bool ok() const { return ok_; }

private:
    sqlite3* db_ = nullptr;
    // Once false it stays false: exec, prepare and run test it first and then skip their SQLite
    // call.
    bool ok_ = false;
};

// Stops at the first word that reaches the drawn length and does not cut it, so the result can
// pass most by up to 7 characters: words(random, 4, 20) may return 27.
QByteArray words(QRandomGenerator& random, int least, int most)
{
    const int length = least + int(random.bounded(most - least + 1));
    QByteArray text;
    while (text.size() < length) {
        if (!text.isEmpty())
            text += ' ';
        text += Words[random.bounded(int(std::size(Words)))];
    }
    return text;
}

void bindText(sqlite3_stmt* statement, int at, const QByteArray& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy. The callers pass temporaries that are gone
    // before the statement runs.
    sqlite3_bind_text(statement, at, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

bool OtmGenerator::write(const QString& path, qint64 count)
{
    Writer db(path);
    // Without a rollback journal the inserts cost less, but a run that fails midway cannot be
    // rolled back and its file is not to be used.
    db.exec("PRAGMA journal_mode = OFF");
    db.exec("CREATE TABLE COOKBOOK (COOKBOOK INTEGER PRIMARY KEY, Title VARCHAR(80))");
    db.exec("CREATE TABLE Recipe (Recipe INTEGER PRIMARY KEY, Title VARCHAR(120), Directions "
            "TEXT, Source VARCHAR(80), Servings DOUBLE, SUBTITLE VARCHAR(120), INTRO TEXT, "
            "COOKBOOK INTEGER)");
    db.exec("CREATE TABLE INGREDNT (INGREDNT INTEGER PRIMARY KEY, Name VARCHAR(80))");
    db.exec("CREATE TABLE MISC (TYPE VARCHAR(1), Item VARCHAR(10), String VARCHAR(40))");
    db.exec("CREATE TABLE QUANTITY (RECIPE INTEGER, Unit VARCHAR(10), Type VARCHAR(1), Item "
            "INTEGER, MIN_QTY REAL, MAX_QTY REAL, Preparatn VARCHAR(80))");
    db.exec("CREATE INDEX QUANTITY_RECIPE ON QUANTITY (RECIPE)");
    // One transaction around all inserts; otherwise SQLite would commit after every row.
    db.exec("BEGIN");
    QRandomGenerator random(20);

    const int cookbooks = 40;
    sqlite3_stmt* cookbook = db.prepare("INSERT INTO COOKBOOK VALUES (?, ?)");
    for (int i = 1; i <= cookbooks; ++i) {
        sqlite3_bind_int(cookbook, 1, i);
        // The menu numbers repeat after 37, so cookbooks 38, 39 and 40 carry the numbers 1, 2 and
        // 3 again, each followed by its own random words.
        bindText(cookbook, 2, "Menu " + QByteArray::number(i % 37) + ' ' + words(random, 4, 20));
        db.run(cookbook);
    }
    sqlite3_finalize(cookbook);

    const int ingredients = 4000;
    sqlite3_stmt* ingredient = db.prepare("INSERT INTO INGREDNT VALUES (?, ?)");
    for (int i = 1; i <= ingredients; ++i) {
        sqlite3_bind_int(ingredient, 1, i);
        bindText(ingredient, 2, words(random, 5, 30));
        db.run(ingredient);
    }
    sqlite3_finalize(ingredient);

    sqlite3_stmt* misc = db.prepare("INSERT INTO MISC VALUES (?, ?, ?)");
    // Each pass stores a U row and a C row with the same index, 50 rows in all. The QUANTITY rows
    // below refer to the U codes, U0 to U24.
    for (int i = 0; i < int(std::size(Units)); ++i) {
        bindText(misc, 1, "U");
        bindText(misc, 2, "U" + QByteArray::number(i));
        bindText(misc, 3, Units[i]);
        db.run(misc);
        bindText(misc, 1, "C");
        bindText(misc, 2, "C" + QByteArray::number(i));
        bindText(misc, 3, words(random, 5, 15));
        db.run(misc);
    }
    sqlite3_finalize(misc);

    sqlite3_stmt* recipe = db.prepare("INSERT INTO Recipe VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* quantity = db.prepare("INSERT INTO QUANTITY VALUES (?, ?, ?, ?, ?, ?, ?)");
    // Repeated values are weights: 1 fills three of the 15 places, so it is drawn about one time
    // in five.
    const double amounts[] = {0.25, 0.5, 1, 1, 1, 2, 2, 3, 4, 0.75, 1.5, 6, 8, 12, 0.333333};
    for (qint64 key = 1; key <= count && db.ok(); ++key) {
        sqlite3_bind_int64(recipe, 1, key);
        bindText(recipe, 2, words(random, 15, 60));
        bindText(recipe, 3, words(random, 300, 1500));
        // About six recipes in ten get a source. For the others the parameter stays unbound and
        // the column becomes NULL, as with the subtitle and intro below.
        if (random.bounded(10) < 6)
            bindText(recipe, 4, words(random, 8, 40));
        sqlite3_bind_double(recipe, 5, double(1 + random.bounded(12)));
        if (random.bounded(10) < 3)
            bindText(recipe, 6, words(random, 10, 60));
        if (random.bounded(2) == 0)
            bindText(recipe, 7, words(random, 100, 400));
        // Draws 1 to 41 while the cookbooks end at 40, so 41 refers to no cookbook.
        sqlite3_bind_int(recipe, 8, 1 + int(random.bounded(cookbooks + 1))); // one in 41 none
        db.run(recipe);

        const int rows = 3 + int(random.bounded(18));
        for (int row = 0; row < rows; ++row) {
            sqlite3_bind_int64(quantity, 1, key);
            if (random.bounded(100) >= 15)
                bindText(quantity, 2,
                         "U" + QByteArray::number(random.bounded(int(std::size(Units)))));
            // One draw from 0 to 99 decides what the row points at: 0 to 4 a recipe, 99 a missing
            // ingredient, the rest an existing one. Recipe 1 has no earlier recipe to use, so its
            // draws of 0 to 4 become ordinary ingredients.
            const int kind = int(random.bounded(100));
            const bool asRecipe = kind < 5 && key > 1;
            bindText(quantity, 3, asRecipe ? "R" : "I");
            // Gives 4001 to 4100, just past the last ingredient key.
            if (kind == 99)
                sqlite3_bind_int(quantity, 4, ingredients + 1 + int(random.bounded(100)));
            else if (asRecipe)
                sqlite3_bind_int64(quantity, 4, 1 + qint64(random.bounded(quint64(key - 1))));
            else
                sqlite3_bind_int(quantity, 4, 1 + int(random.bounded(ingredients)));
            const double most = amounts[random.bounded(int(std::size(amounts)))];
            const int shape = int(random.bounded(100));
            if (shape < 10) { // a range
                sqlite3_bind_double(quantity, 5, most);
                sqlite3_bind_double(quantity, 6, most * 2);
            } else if (shape < 15) { // none given
                sqlite3_bind_double(quantity, 5, 0);
                sqlite3_bind_double(quantity, 6, 0);
            } else if (shape >= 98) { // one of them missing
                // The minimum is left unbound and so is stored as NULL, unlike the explicit zeros
                // of the case above.
                sqlite3_bind_double(quantity, 6, most);
            } else {
                sqlite3_bind_double(quantity, 5, most);
                sqlite3_bind_double(quantity, 6, most);
            }
            bindText(quantity, 7, random.bounded(10) < 4 ? QByteArray() : words(random, 4, 25));
            db.run(quantity);
        }
    }
    sqlite3_finalize(recipe);
    sqlite3_finalize(quantity);
    // After an earlier failure COMMIT is skipped and the result is false, so this one return value
    // covers the whole run.
    return db.exec("COMMIT");
}
