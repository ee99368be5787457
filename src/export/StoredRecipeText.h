// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Recordset.h"
#include "store/SqliteStatement.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <memory>

class Database;
struct FieldInfo;
struct ExportPreferences;

// The text export's reading of its rows: the fields it writes, read for one
// row of the selection by its key with one prepared statement, and the
// recipe's block built from their stored bytes without a QString between.
// A text stored as well-formed UTF-8 is copied as it stands; any other value
// (a number, a blob, bytes that are not UTF-8) takes the way field() gives
// it and is encoded from there, so the bytes are always those of the text
// the recordset shows, encoded as UTF-8.
class StoredRecipeText {
public:
    // Null when the selection's table lacks one of the fields: the export
    // then reads through the recordset, which reports the missing field.
    static std::unique_ptr<StoredRecipeText> of(Database& cookbook, const Recordset& selection,
                                                const ExportPreferences& preferences);

    // Reads the row with this key; 3167 when it was deleted since the
    // selection's list was taken.
    void read(Recordset::Bookmark key);
    // As field("ChapterID").toInt() gives it.
    qint32 chapterId() const;
    // Appends the recipe's block as the text file holds it: the separator
    // line, the name line (when asked for), the body as
    // RecipeText::GetTextString makes it and two line breaks; 3167 when the
    // last read found no row.
    void appendBlock(QByteArray& out);

    enum Column { Name, Chapter, Source, Servings, Recipe, Notes, Date, Columns };
    // One field of the row last read as UTF-8, valid until the next read;
    // empty for Null.
    QByteArrayView bytes(Column column);

    // Blank: empty or spaces (character 32) only, as RecipeText::isBlank.
    static bool isBlank(QByteArrayView bytes);

private:
    StoredRecipeText(SqliteStatement row, std::array<const FieldInfo*, Columns> fields,
                     const ExportPreferences& preferences);

    SqliteStatement row_;
    bool onRow_ = false;
    std::array<const FieldInfo*, Columns> fields_;
    const ExportPreferences& preferences_;
    QByteArray separatorLine_;
    QByteArray appendSource_; // AppendText, when it is not blank
    struct {
        QByteArray source, servings, notes, lastModified;
    } headings_; // RecipeText::headings as UTF-8
    // Values encoded from their QString, kept until the next row.
    std::array<QByteArray, Columns> encoded_;
};
