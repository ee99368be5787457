// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/StoredRecipeText.h"

#include "export/ExportPreferences.h"
#include "export/RecipeText.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/DateInput.h"
#include "store/SqliteConnection.h"
#include "store/TableInfo.h"

namespace {

// Turns a stored row into a text export block, working on UTF-8 bytes. of() looks up the columns
// and prepares one statement, read() positions it on a key, and chapterId(), bytes() and
// appendBlock() then work on that row. The layout must stay in step with
// RecipeText::GetTextString.
const QByteArrayView LineBreak("\r\n");

// Whether bytes decode to a QString and encode back to the same bytes:
// valid UTF-8 that does not start with a byte order mark, which decoding drops.
bool copiesAsItStands(QByteArrayView bytes)
{
    return !bytes.startsWith("\xEF\xBB\xBF") && bytes.isValidUtf8();
}

} // namespace

// Comparing single bytes is enough, since in UTF-8 the byte of a space never occurs inside a
// longer character.
bool StoredRecipeText::isBlank(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (c != ' ')
            return false;
    return true;
}

std::unique_ptr<StoredRecipeText> StoredRecipeText::of(Database& cookbook,
                                                       const Recordset& selection,
                                                       const ExportPreferences& preferences)
{
    // The order must match the Column enum, because one index serves this list, the SELECT's
    // result columns, fields_ and encoded_: "Servings" is entry 3, as is the enumerator Servings.
    static const char* const names[Columns] = {"RecipeName", "ChapterID", "Source",      "Servings",
                                               "Recipe",     "Notes",     "DateModified"};
    const TableInfo& table = selection.tableInfo();
    std::array<const FieldInfo*, Columns> fields{};
    QStringList quoted;
    for (int column = 0; column < Columns; ++column) {
        const int at = table.indexOf(QLatin1String(names[column]));
        if (at < 0)
            return nullptr;
        // Keeps a pointer into the table's field list, so that list must outlive the new object.
        fields[size_t(column)] = &table.fields.at(at);
        quoted << quotedName(fields[size_t(column)]->name);
    }
    const QString tableName = quotedName(table.name);
    SqliteStatement row = cookbook.connection().prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoted.join(u','), tableName));
    return std::unique_ptr<StoredRecipeText>(
        new StoredRecipeText(std::move(row), fields, preferences));
}

StoredRecipeText::StoredRecipeText(SqliteStatement row,
                                   std::array<const FieldInfo*, Columns> fields,
                                   const ExportPreferences& preferences)
    : row_(std::move(row)), fields_(fields), preferences_(preferences),
      separatorLine_(preferences.SepText.toUtf8() + LineBreak.toByteArray())
{
    const RecipeText::Headings headings = RecipeText::headings();
    headings_ = {headings.source.toUtf8(), headings.servings.toUtf8(), headings.notes.toUtf8(),
                 headings.lastModified.toUtf8()};
    if (!RecipeText::isBlank(preferences.AppendText))
        appendSource_ = preferences.AppendText.toUtf8();
}

void StoredRecipeText::read(Recordset::Bookmark key)
{
    row_.reset();
    row_.bindInt64(1, key);
    onRow_ = false;
    try {
        onRow_ = row_.step();
    } catch (const QuelboError& e) {
        if (e.number() != ErrorNumbers::RecipeTooLarge)
            throw;
        throw QuelboError(e.number(),
                          QStringLiteral("%1 (RecipeID %2)").arg(e.description()).arg(key));
    }
    if (!onRow_)
        throw QuelboError::of(ErrorNumbers::RecordDeleted);
}

qint32 StoredRecipeText::chapterId() const
{
    // Needs a successful read() first; a value that does not convert to a number gives 0.
    return Recordset::fromStored(row_, *fields_[Chapter], Chapter).toInt();
}

QByteArrayView StoredRecipeText::bytes(Column column)
{
    const FieldInfo& field = *fields_[size_t(column)];
    // The type is asked for before the value is fetched, since SQLite leaves it undefined after a
    // conversion.
    const SqliteStatement::Type type = row_.type(column);
    if (type == SqliteStatement::Null)
        return {};
    // Both tests are needed: text stored in a column of another type must still go through that
    // type's conversion.
    if (type == SqliteStatement::Text && field.isText()) {
        const QByteArrayView stored = row_.utf8(column);
        if (copiesAsItStands(stored))
            return stored;
    }
    // Each column has its own buffer, so views of different columns can be held together.
    QByteArray& encoded = encoded_[size_t(column)];
    encoded = Recordset::fromStored(row_, field, column).toString().toUtf8();
    return encoded;
}

void StoredRecipeText::appendBlock(QByteArray& out)
{
    if (!onRow_)
        throw QuelboError::of(ErrorNumbers::RecordDeleted);
    const ExportPreferences& p = preferences_;
    out += separatorLine_;
    if (p.TitleCheck)
        out.append(bytes(Name)).append(LineBreak);
    out += LineBreak;
    if (p.SourceCheck) {
        const QByteArrayView source = bytes(Source);
        if (!isBlank(source))
            out.append(headings_.source).append(source);
        else if (!appendSource_.isEmpty())
            out.append(headings_.source).append(appendSource_);
    }
    if (p.ServingsCheck) {
        const QByteArrayView servings = bytes(Servings);
        if (!isBlank(servings))
            out.append(LineBreak).append(headings_.servings).append(servings);
    }
    if (p.RecipeCheck)
        out.append(LineBreak).append(LineBreak).append(bytes(Recipe));
    if (p.NotesCheck) {
        const QByteArrayView notes = bytes(Notes);
        if (!isBlank(notes) && notes != LineBreak)
            out.append(LineBreak).append(headings_.notes).append(notes);
    }
    if (p.DateCheck) {
        const QVariant date = Recordset::fromStored(row_, *fields_[Date], Date);
        if (!date.isNull())
            out.append(LineBreak)
                .append(headings_.lastModified)
                .append(DateInput::shortText(date.toDate()).toUtf8());
    }
    out.append(LineBreak).append(LineBreak);
}
