// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/OtmReader.h"

#include "frame/CountedText.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/Database.h"
#include "store/ReadTransaction.h"
#include "store/Recordset.h"
#include "store/SqliteConnection.h"
#include "store/foreign/SourceDatabase.h"

#include <QCoreApplication>
#include <QDir>

#include <cmath>

namespace {
// The size of a chapter name in a cookbook, in characters.
constexpr qsizetype MaxChapterName = 50;

// Imports in one pass driven by read(): check the source, begin a read transaction, open the
// tables, map the cookbooks to chapters, then walk the recipes. Each recipe's text grows in one
// string, ingredient lines first and directions after them, before storeRecipe hands it to the
// sink. The steps share the open recordsets and two lookups, one for chapters and one for unit
// texts, so the chapters have to be mapped before the first recipe is stored. Work that can fail
// runs inside step(), and a false result travels up through the && chains and ends the import.
const QString CrLf = QStringLiteral("\r\n");

// Null becomes empty text, so callers can join fields without testing each one.
QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

OtmReader::OtmReader(AppContext& context, ImportSink& sink, ProgressSink& progress)
    : DatabaseReader(context, sink, progress, QStringLiteral("ImportForm.ImportOTM"))
{
}

OtmReader::~OtmReader() = default;

QString OtmReader::quantityText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // Whole numbers, most quantities, are written the same way faster.
        const double number = value.toDouble();
        if (number == std::trunc(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15);
    }
    default: return value.toString();
    }
}

void OtmReader::closeTables()
{
    // The statement goes first, because it reads on the connection whose transaction ends next.
    // Assigning an empty one also makes isValid() false, so quantitiesOf builds a new copy for the
    // next source.
    quantityRows_ = SqliteStatement();
    if (reading_) {
        reading_->end();
        reading_.reset();
    }
    units_.reset();
    recipeKeys_.reset();
    ingredients_.reset();
    recipes_.reset();
    cookbooks_.reset();
}

bool OtmReader::read()
{
    chapterMap_.clear();
    untitled_.clear();
    withoutChapter_ = 0;
    ingredientNames_ = {};
    recipeTitles_ = {};
    unitTexts_.clear();
    unitsRead_ = false;
    if (!openSource() || !isCookworksFile() || !step([&] {
            reading_ = std::make_unique<ReadTransaction>(source().database().connection());
        }) ||
        !openTables())
        return false;
    progress_.started();
    // The last rows are committed first: a failed commit is no success.
    if (!mapChapters() || !copyRecipes() || !step([&] { sink_.beforeQuestion(); }))
        return false;
    progress_.progress(100.0);
    QString done = QCoreApplication::translate("OtmReader", "Import completed successfully.");
    if (withoutChapter_ > 0)
        done +=
            u' ' +
            countedText("OtmReader",
                        QT_TRANSLATE_N_NOOP("OtmReader", "%n recipe came from a cookbook without a "
                                                         "usable title; it is stored without a "
                                                         "chapter."),
                        QT_TRANSLATE_N_NOOP("OtmReader", "%n recipes came from cookbooks without a "
                                                         "usable title; they are stored without a "
                                                         "chapter."),
                        withoutChapter_);
    showMessage(done);
    closeSource();
    return true;
}

bool OtmReader::isCookworksFile()
{
    QStringList tables;
    if (!step([&] { tables = source().database().tableNames(); }))
        return false;
    for (const char* table : {"COOKBOOK", "Recipe", "INGREDNT", "QUANTITY", "MISC"}) {
        if (!tables.contains(QLatin1String(table), Qt::CaseInsensitive)) {
            refuse(QCoreApplication::translate(
                       "OtmReader", "%1 is not a Cookworks / On the Menu file: it has no table "
                                    "'%2'.")
                       .arg(QDir::toNativeSeparators(sourcePath()), QLatin1String(table)));
            return false;
        }
    }
    return true;
}

bool OtmReader::openTables()
{
    const auto open = [&](std::unique_ptr<Recordset>& table, const QString& name,
                          Recordset::Type type) {
        return step([&] { table = source().database().openRecordset(name, type); });
    };
    // A seek compares its value with the current index, so the index has to be chosen here, before
    // ingredientLine seeks.
    const auto onPrimaryKey = [&](std::unique_ptr<Recordset>& table) {
        return step([&] { require(table).setIndex(QStringLiteral("PrimaryKey")); });
    };
    // Recipe is opened twice on purpose: copyRecipes walks one recordset while ingredientLine
    // seeks in the other, so looking up a recipe used as an ingredient doesn't move the walk off
    // its row. The sink opens last, so a chain that stops at a source table never reaches it.
    return open(cookbooks_, QStringLiteral("COOKBOOK"), Recordset::Dynaset) &&
           open(recipes_, QStringLiteral("Recipe"), Recordset::Dynaset) &&
           open(ingredients_, QStringLiteral("INGREDNT"), Recordset::Table) &&
           onPrimaryKey(ingredients_) &&
           open(recipeKeys_, QStringLiteral("Recipe"), Recordset::Table) &&
           onPrimaryKey(recipeKeys_) &&
           open(units_, QStringLiteral("SELECT * From MISC WHERE TYPE = 'U'"),
                Recordset::Dynaset) &&
           step([&] { sink_.open(); });
}

bool OtmReader::mapChapters()
{
    const auto place = [&] { return rowPlace(cookbooks_, "COOKBOOK"); };
    return walkRows(cookbooks_, place, [&](Recordset& cookbooks, qint64, qint64) {
        return step(
            [&] {
                const qint32 key = cookbooks.field(QStringLiteral("COOKBOOK")).toInt();
                const QString title = text(cookbooks.field(QStringLiteral("Title")));
                // No chapter can take such a title: one notice at the end
                // instead of a refusal for each cookbook.
                if (title.isEmpty() || title.toUcs4().size() > MaxChapterName) {
                    untitled_.insert(key);
                    return;
                }
                chapterMap_.insert(key, sink_.chapterFor(title));
            },
            place);
    });
}

bool OtmReader::copyRecipes()
{
    const auto place = [&] { return rowPlace(recipes_, "Recipe"); };
    return walkRows(recipes_, place, [&](Recordset& recipes, qint64 i, qint64 count) {
        // The division is done in floating point, as whole numbers would give 0 for every i below
        // count. Row 1 of 4 reports 25.
        progress_.progress(100.0 * double(float(i) / float(count)));
        QString body;
        // The order matters: ingredient lines, then directions, then storing. A false result from
        // either of the first two keeps a half-built body from being stored.
        return appendIngredients(body) &&
               step([&] { body += text(recipes.field(QStringLiteral("Directions"))); }, place) &&
               step([&] { storeRecipe(recipes, body); }, place);
    });
}

void OtmReader::storeRecipe(const Recordset& recipe, const QString& body)
{
    CopiedRecipe row;
    row.RecipeName = recipe.field(QStringLiteral("Title"));
    row.Recipe = body;
    row.Source = recipe.field(QStringLiteral("Source"));
    const QVariant servings = recipe.field(QStringLiteral("Servings"));
    if (!servings.isNull())
        row.Servings = servings.toString();
    row.Notes = text(recipe.field(QStringLiteral("SUBTITLE"))) + CrLf +
                text(recipe.field(QStringLiteral("INTRO")));
    const QVariant cookbook = recipe.field(QStringLiteral("COOKBOOK"));
    if (!cookbook.isNull() && chapterMap_.contains(cookbook.toInt()))
        row.ChapterID = chapterMap_.value(cookbook.toInt());
    row.DateModified = today_;
    sink_.addCopiedRecipe(row);
    countRecipe();
    if (!cookbook.isNull() && untitled_.contains(cookbook.toInt()))
        ++withoutChapter_;
}

QList<OtmReader::Quantity> OtmReader::quantitiesOf(const QVariant& recipeKey)
{
    if (!quantityRows_.isValid()) {
        // QUANTITY is copied once into a temporary table keyed by its
        // recipe as text (without regard to case, as the engine compares
        // text) and its place in the file, so that each recipe's rows are
        // one indexed read, in file order, whatever indexes the file has.
        // The copy lives in SQLite's temporary file, not in memory.
        const SqliteConnection& connection = source().database().connection();
        // A temporary table lasts as long as its connection, and creating it again under the same
        // name would fail.
        connection.exec(QStringLiteral("DROP TABLE IF EXISTS temp.quelbo_quantity"));
        connection.exec(QStringLiteral(
            "CREATE TEMP TABLE quelbo_quantity AS SELECT lower(CAST(\"RECIPE\" AS TEXT)) AS k, "
            "rowid AS seq, \"Unit\", \"Type\", \"Item\", \"MIN_QTY\", \"MAX_QTY\", "
            "\"Preparatn\" FROM main.\"QUANTITY\""));
        connection.exec(
            QStringLiteral("CREATE INDEX temp.quelbo_quantity_k ON quelbo_quantity (k, seq)"));
        // Both sides are cast to text and lowered, so the number 12 finds the text '12'. A Null
        // key equals nothing in SQL and gives no rows.
        quantityRows_ = connection.prepare(QStringLiteral(
            "SELECT \"Unit\", \"Type\", \"Item\", \"MIN_QTY\", \"MAX_QTY\", \"Preparatn\" "
            "FROM temp.quelbo_quantity WHERE k = lower(CAST(?1 AS TEXT)) ORDER BY k, seq"));
    }
    QList<Quantity> rows;
    // SQLite refuses to bind a statement that is still being stepped, which is its state if an
    // earlier read broke off midway.
    quantityRows_.reset();
    quantityRows_.bind(1, recipeKey);
    while (quantityRows_.step())
        rows.append({quantityRows_.value(0), quantityRows_.value(1), quantityRows_.value(2),
                     quantityRows_.value(3), quantityRows_.value(4), quantityRows_.value(5)});
    // Ends the read now, so no cursor stays open on the temporary table between recipes.
    quantityRows_.reset();
    return rows;
}

bool OtmReader::appendIngredients(QString& body)
{
    const auto place = [&] { return rowPlace(recipes_, "Recipe"); };
    QList<Quantity> rows;
    if (!step([&] { rows = quantitiesOf(require(recipes_).field(QStringLiteral("Recipe"))); },
              place))
        return false;
    // The moves to the last and the first of the recipe's rows: without
    // rows each fails by itself, as on a recordset of none.
    const auto move = [&] {
        if (rows.isEmpty())
            throw QuelboError(ErrorNumbers::NoCurrentRecord,
                              QCoreApplication::translate(
                                  "OtmReader",
                                  "The recipe has no ingredient rows in the source file; its "
                                  "directions are stored without them."));
    };
    if (!step(move, place) || !step(move, place))
        return false;
    for (const Quantity& row : std::as_const(rows)) {
        if (!step([&] { body += ingredientLine(row); }, place))
            return false;
    }
    return true;
}

QString OtmReader::ingredientLine(const Quantity& quantity)
{
    const QString preparation = text(quantity.preparation);
    // Type "I" points into INGREDNT; any other type, or none, into Recipe.
    const bool ingredient = text(quantity.type) == QLatin1String("I");
    const QString* name = itemName(ingredient, quantity.item);
    if (!name)
        return QLatin1Char(' ') + preparation + CrLf;

    QString line;
    if (!quantity.least.isNull() && !quantity.most.isNull() && quantity.least == quantity.most) {
        if (quantity.most.toDouble() > 0)
            line = quantityText(quantity.most) + QLatin1Char(' ');
    } else {
        line = quantityText(quantity.least) + QStringLiteral(" to ") + quantityText(quantity.most) +
               QLatin1Char(' ');
    }
    line += unitPart(quantity.unit);
    line += *name;
    return line + QLatin1Char(' ') + preparation + CrLf;
}

const QString* OtmReader::itemName(bool ingredient, const QVariant& item)
{
    // The same items come back line after line (a few thousand ingredients
    // across a file), and the source does not change while it is read: each
    // is sought once. Whole numbers, nearly all keys, are kept by number;
    // any other key by its stored type and value.
    const auto seek = [&] {
        Recordset& table = require(ingredient ? ingredients_ : recipeKeys_);
        table.seek(QStringLiteral("="), item);
        std::optional<QString> name;
        if (!table.noMatch())
            name = text(table.field(ingredient ? QStringLiteral("Name") : QStringLiteral("Title")));
        return name;
    };
    SoughtNames& sought = ingredient ? ingredientNames_ : recipeTitles_;
    const std::optional<QString>* found = nullptr;
    if (item.typeId() == QMetaType::Int || item.typeId() == QMetaType::LongLong) {
        const qint64 key = item.toLongLong();
        auto known = sought.byNumber.constFind(key);
        if (known == sought.byNumber.constEnd())
            known = sought.byNumber.insert(key, seek());
        found = &*known;
    } else {
        QString key = QString::number(item.typeId()) + QLatin1Char(':') +
                      (item.typeId() == QMetaType::QByteArray
                           ? QString::fromLatin1(item.toByteArray().toHex())
                           : item.toString());
        auto known = sought.byValue.constFind(key);
        if (known == sought.byValue.constEnd())
            known = sought.byValue.insert(std::move(key), seek());
        found = &*known;
    }
    return found->has_value() ? &**found : nullptr;
}

QString OtmReader::unitPart(const QVariant& unit)
{
    if (!unitsRead_) {
        // The unit rows are few: read them once, keeping the first row of
        // each code as a search from the first row would find it. Without
        // them every line fails, as each search would.
        Recordset& units = require(units_);
        // Set only after require() has returned; set earlier, a missing recordset would pass for
        // an empty unit table on the next line.
        unitsRead_ = true;
        if (units.recordCount() > 0) {
            for (units.moveFirst(); !units.eof(); units.moveNext()) {
                const QString code = text(units.field(QStringLiteral("Item"))).toCaseFolded();
                if (!unitTexts_.contains(code))
                    unitTexts_.insert(code, text(units.field(QStringLiteral("String"))));
            }
        }
    }
    if (unit.isNull())
        return QString();
    // The code is folded like the keys of the table. An unknown code yields an empty string and is
    // treated below like a blank unit text.
    const QString found = unitTexts_.value(unit.toString().toCaseFolded());
    // A unit text of spaces only counts as none.
    if (found.isEmpty() || found.count(QLatin1Char(' ')) == found.size())
        return QString();
    return found + QLatin1Char(' ');
}
