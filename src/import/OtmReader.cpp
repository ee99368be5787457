// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/OtmReader.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/foreign/SourceDatabase.h"

#include <QDir>

namespace {

const QString CrLf = QStringLiteral("\r\n");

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
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
    default: return value.toString();
    }
}

void OtmReader::closeTables()
{
    units_.reset();
    recipeKeys_.reset();
    ingredients_.reset();
    recipes_.reset();
    cookbooks_.reset();
}

bool OtmReader::read()
{
    chapterMap_.clear();
    unitTexts_.clear();
    unitsRead_ = false;
    quantities_.clear();
    quantitiesRead_ = false;
    if (!openSource() || !isCookworksFile() || !openTables())
        return false;
    progress_.started();
    // The last rows are committed first: a failed commit is no success.
    if (!mapChapters() || !copyRecipes() || !step([&] { sink_.beforeQuestion(); }))
        return false;
    showMessage(QStringLiteral("Import completed successfully."));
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
            refuse(QStringLiteral("%1 is not a Cookworks / On the Menu file: it has no table "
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
    const auto onPrimaryKey = [&](std::unique_ptr<Recordset>& table) {
        return step([&] { require(table).setIndex(QStringLiteral("PrimaryKey")); });
    };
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
                chapterMap_.insert(key, sink_.chapterFor(title));
            },
            place);
    });
}

bool OtmReader::copyRecipes()
{
    const auto place = [&] { return rowPlace(recipes_, "Recipe"); };
    return walkRows(recipes_, place, [&](Recordset& recipes, qint64 i, qint64 count) {
        progress_.progress(100.0 * double(float(i) / float(count)));
        QString body;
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
}

QString OtmReader::recipeKey(const QVariant& value)
{
    // Matched as text, as the engine compares text: without regard to case.
    return value.toString().toCaseFolded();
}

void OtmReader::readQuantities()
{
    if (quantitiesRead_)
        return;
    // One pass over QUANTITY, keeping each recipe's rows in the order the
    // file returns them, instead of a search of the whole table per recipe.
    const QStringList fields = {"RECIPE",  "Unit",    "Type",     "Item",
                                "MIN_QTY", "MAX_QTY", "Preparatn"};
    std::unique_ptr<Recordset> rows =
        source().database().openRecordset(QStringLiteral("QUANTITY"), Recordset::Dynaset, fields);
    QHash<QString, QList<Quantity>> byRecipe;
    if (rows->recordCount() > 0) {
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            Quantity row;
            row.unit = rows->field(QStringLiteral("Unit"));
            row.type = rows->field(QStringLiteral("Type"));
            row.item = rows->field(QStringLiteral("Item"));
            row.least = rows->field(QStringLiteral("MIN_QTY"));
            row.most = rows->field(QStringLiteral("MAX_QTY"));
            row.preparation = rows->field(QStringLiteral("Preparatn"));
            byRecipe[recipeKey(rows->field(QStringLiteral("RECIPE")))].append(row);
        }
    }
    quantities_ = std::move(byRecipe);
    quantitiesRead_ = true;
}

bool OtmReader::appendIngredients(QString& body)
{
    const auto place = [&] { return rowPlace(recipes_, "Recipe"); };
    QList<Quantity> rows;
    if (!step(
            [&] {
                readQuantities();
                rows =
                    quantities_.value(recipeKey(require(recipes_).field(QStringLiteral("Recipe"))));
            },
            place))
        return false;
    // The moves to the last and the first of the recipe's rows: without
    // rows each fails by itself, as on a recordset of none.
    const auto move = [&] {
        if (rows.isEmpty())
            throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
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
    Recordset& table = require(ingredient ? ingredients_ : recipeKeys_);
    table.seek(QStringLiteral("="), quantity.item);
    if (table.noMatch())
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
    line += text(table.field(ingredient ? QStringLiteral("Name") : QStringLiteral("Title")));
    return line + QLatin1Char(' ') + preparation + CrLf;
}

QString OtmReader::unitPart(const QVariant& unit)
{
    if (!unitsRead_) {
        // The unit rows are few: read them once, keeping the first row of
        // each code as a search from the first row would find it. Without
        // them every line fails, as each search would.
        Recordset& units = require(units_);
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
    const QString found = unitTexts_.value(unit.toString().toCaseFolded());
    // A unit text of spaces only counts as none.
    if (found.isEmpty() || found.count(QLatin1Char(' ')) == found.size())
        return QString();
    return found + QLatin1Char(' ');
}
