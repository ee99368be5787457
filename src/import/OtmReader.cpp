#include "import/OtmReader.h"

#include "import/ImportSink.h"
#include "import/ProgressSink.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/foreign/SourceDatabase.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// A value of the query dialect: between quotes, a quote doubled, so that the
// key is matched as it stands, an apostrophe included.
QString quotedValue(const QString& value)
{
    QString copy = value;
    return QLatin1Char('\'') + copy.replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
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
    quantities_.reset();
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
    if (!openSource() || !openTables())
        return false;
    progress_.started();
    if (!mapChapters() || !copyRecipes())
        return false;
    showMessage(QStringLiteral("Import completed successfully."));
    closeSource();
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

bool OtmReader::appendIngredients(QString& body)
{
    const auto place = [&] { return rowPlace(recipes_, "Recipe"); };
    quantities_.reset();
    if (!step(
            [&] {
                const QString key = require(recipes_).field(QStringLiteral("Recipe")).toString();
                quantities_ = source().database().openRecordset(
                    QStringLiteral("SELECT * FROM QUANTITY WHERE RECIPE = ") + quotedValue(key));
            },
            place))
        return false;
    // A recipe without quantity rows fails both moves, each reported.
    return walkRows(quantities_, place, [&](Recordset& quantity, qint64, qint64) {
        return step([&] { body += ingredientLine(quantity); }, place);
    });
}

QString OtmReader::ingredientLine(const Recordset& quantity)
{
    const QString preparation = text(quantity.field(QStringLiteral("Preparatn")));
    // Type "I" points into INGREDNT; any other type, or none, into Recipe.
    const bool ingredient = text(quantity.field(QStringLiteral("Type"))) == QLatin1String("I");
    Recordset& table = require(ingredient ? ingredients_ : recipeKeys_);
    table.seek(QStringLiteral("="), quantity.field(QStringLiteral("Item")));
    if (table.noMatch())
        return QLatin1Char(' ') + preparation + CrLf;

    const QVariant least = quantity.field(QStringLiteral("MIN_QTY"));
    const QVariant most = quantity.field(QStringLiteral("MAX_QTY"));
    QString line;
    if (!least.isNull() && !most.isNull() && least == most) {
        if (most.toDouble() > 0)
            line = quantityText(most) + QLatin1Char(' ');
    } else {
        line = quantityText(least) + QStringLiteral(" to ") + quantityText(most) + QLatin1Char(' ');
    }
    line += unitPart(quantity.field(QStringLiteral("Unit")));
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
