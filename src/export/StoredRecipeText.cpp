// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/StoredRecipeText.h"

#include "export/ExportPreferences.h"
#include "export/RecipeText.h"
#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/SqliteConnection.h"

#include <cstring>

namespace {

const QByteArrayView LineBreak("\r\n");

// Whether bytes decode to a QString and encode back to the same bytes:
// well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF, no sequence cut short) that does not start with a byte order
// mark, which decoding drops. ASCII is checked eight bytes at a time.
bool copiesAsItStands(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    if (bytes.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return false;
    while (p < end) {
        if (end - p >= 8) {
            quint64 eight;
            std::memcpy(&eight, p, 8);
            if ((eight & 0x8080808080808080ULL) == 0) {
                p += 8;
                continue;
            }
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int follow = 0;
        unsigned char low = 0x80; // bounds of the first continuation byte
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            if (lead == 0xE0)
                low = 0xA0; // overlong below
            else if (lead == 0xED)
                high = 0x9F; // surrogates above
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F; // past U+10FFFF above
        } else {
            return false;
        }
        if (end - p <= follow)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= follow; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += follow + 1;
    }
    return true;
}

} // namespace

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
    static const char* const names[Columns] = {"RecipeName", "ChapterID", "Source",      "Servings",
                                               "Recipe",     "Notes",     "DateModified"};
    const TableInfo& table = selection.tableInfo();
    std::array<const FieldInfo*, Columns> fields{};
    QStringList quoted;
    for (int column = 0; column < Columns; ++column) {
        const int at = table.indexOf(QLatin1String(names[column]));
        if (at < 0)
            return nullptr;
        fields[size_t(column)] = &table.fields.at(at);
        quoted << u'"' +
                      QString(fields[size_t(column)]->name).replace(u'"', QStringLiteral("\"\"")) +
                      u'"';
    }
    const QString tableName =
        u'"' + QString(table.name).replace(u'"', QStringLiteral("\"\"")) + u'"';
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
    if (!RecipeText::isBlank(preferences.AppendText))
        appendSource_ = preferences.AppendText.toUtf8();
}

void StoredRecipeText::read(Recordset::Bookmark key)
{
    row_.reset();
    row_.bindInt64(1, key);
    onRow_ = row_.step();
    if (!onRow_)
        throw QuelboError::of(ErrorNumbers::RecordDeleted);
}

qint32 StoredRecipeText::chapterId() const
{
    return Recordset::fromStored(row_, *fields_[Chapter], Chapter).toInt();
}

QByteArrayView StoredRecipeText::bytes(Column column)
{
    const FieldInfo& field = *fields_[size_t(column)];
    const SqliteStatement::Type type = row_.type(column);
    if (type == SqliteStatement::Null)
        return {};
    if (type == SqliteStatement::Text && field.isText()) {
        const QByteArrayView stored = row_.utf8(column);
        if (copiesAsItStands(stored))
            return stored;
    }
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
            out.append("Source: ").append(source);
        else if (!appendSource_.isEmpty())
            out.append("Source: ").append(appendSource_);
    }
    if (p.ServingsCheck) {
        const QByteArrayView servings = bytes(Servings);
        if (!isBlank(servings))
            out.append(LineBreak).append("Servings: ").append(servings);
    }
    if (p.RecipeCheck)
        out.append(LineBreak).append(LineBreak).append(bytes(Recipe));
    if (p.NotesCheck) {
        const QByteArrayView notes = bytes(Notes);
        if (!isBlank(notes) && notes != LineBreak)
            out.append(LineBreak).append("Notes: ").append(notes);
    }
    if (p.DateCheck) {
        const QVariant date = Recordset::fromStored(row_, *fields_[Date], Date);
        if (!date.isNull())
            out.append(LineBreak)
                .append("Last Modified: ")
                .append(RecipeText::shortDate(date.toDate()).toUtf8());
    }
    out.append(LineBreak).append(LineBreak);
}
