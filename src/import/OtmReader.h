// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/DatabaseReader.h"

#include "store/SqliteStatement.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>

class ReadTransaction;

// Copies the recipes of a Cookworks or On the Menu file (.otm) into the open
// cookbook (ImportOTM). Such a file is an Access/Jet database, read through
// the Jet reader's copy; the same tables in an SQLite file are read as they
// stand. The source is never written.
//
// Each source cookbook (COOKBOOK) becomes the chapter of its Title. Each
// recipe's body is one line per QUANTITY row, in the order the file returns
// them: quantity, unit text, the name of the ingredient (INGREDNT) or of the
// recipe used as one (Recipe, both sought on their PrimaryKey index), one
// space, the preparation and CR LF; then the directions. Notes are SUBTITLE,
// CR LF, INTRO. Nothing is trimmed or cleaned up.
//
//   OtmReader reader(context, sink, progress);
//   const ImportResult result = reader.run(sourcePath);
class OtmReader : public DatabaseReader {
public:
    OtmReader(AppContext& context, ImportSink& sink, ProgressSink& progress);
    ~OtmReader() override;

    // The text of a stored quantity: a number in its ordinary text form,
    // nothing for Null.
    static QString quantityText(const QVariant& value);

private:
    bool read() override;
    void closeTables() override;
    // Refuses a source without the five tables of such a file.
    bool isCookworksFile();
    bool openTables();
    bool mapChapters();
    bool copyRecipes();
    // One QUANTITY row, the fields the reader uses.
    struct Quantity {
        QVariant unit, type, item, least, most, preparation;
    };

    // The ingredient lines of the current recipe; false when the import is to end.
    bool appendIngredients(QString& body);
    // The QUANTITY rows of one recipe, in the order the file holds them.
    QList<Quantity> quantitiesOf(const QVariant& recipeKey);
    void storeRecipe(const Recordset& recipe, const QString& body);
    QString ingredientLine(const Quantity& quantity);
    QString unitPart(const QVariant& unit);
    // The Name of the INGREDNT row (ingredient) or the Title of the Recipe
    // row that item is sought to on PrimaryKey; null when there is none.
    const QString* itemName(bool ingredient, const QVariant& item);

    std::unique_ptr<Recordset> cookbooks_;   // COOKBOOK, dynaset
    std::unique_ptr<Recordset> recipes_;     // Recipe, dynaset
    std::unique_ptr<Recordset> ingredients_; // INGREDNT, table view on PrimaryKey
    std::unique_ptr<Recordset> recipeKeys_;  // Recipe, table view on PrimaryKey
    std::unique_ptr<Recordset> units_;       // MISC rows of TYPE 'U'
    // The whole read runs in one read transaction on the source, ended
    // before the source closes: one lock, and its pages stay cached.
    std::unique_ptr<ReadTransaction> reading_;
    // A recipe's QUANTITY rows, from a keyed copy of the table (see .cpp).
    SqliteStatement quantityRows_;
    // Unit code (folded, as the engine compares text) -> the first unit
    // row's String; read once from the unit rows.
    QHash<QString, QString> unitTexts_;
    bool unitsRead_ = false;
    // Each item sought so far -> the name found, none when the seek found no
    // row: by number for whole-number keys, else by stored type and value.
    struct SoughtNames {
        QHash<qint64, std::optional<QString>> byNumber;
        QHash<QString, std::optional<QString>> byValue;
    };
    SoughtNames ingredientNames_;
    SoughtNames recipeTitles_;
    // COOKBOOK key -> ChapterID in the open cookbook.
    QHash<qint32, qint32> chapterMap_;
    // Cookbooks whose title is empty or longer than a chapter name: their
    // recipes are stored without a chapter, and counted for the one notice.
    QSet<qint32> untitled_;
    qint64 withoutChapter_ = 0;
};
