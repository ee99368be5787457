// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TableInfo.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/CookbookSchema.h"
#include "store/SqliteConnection.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

FieldInfo::Kind kindOf(const QString& declared, int& size)
{
    static const QRegularExpression sized(QStringLiteral(R"(\(\s*(\d+)\s*\))"));
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("CHAR"))) {
        // VARCHAR(50) gives 50. No length, or one too large for an int, gives 0, which stands for
        // no limit. The other kinds leave size as the caller set it.
        const QRegularExpressionMatch m = sized.match(type);
        size = m.hasMatch() ? m.captured(1).toInt() : 0;
        return FieldInfo::Text;
    }
    if (type.contains(QLatin1String("INT")))
        return FieldInfo::Long;
    if (type.contains(QLatin1String("TEXT")) || type.contains(QLatin1String("CLOB")))
        return FieldInfo::Memo;
    if (type.contains(QLatin1String("DATE")))
        return FieldInfo::DateTime;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")))
        return FieldInfo::Single;
    if (type.contains(QLatin1String("BOOL")))
        return FieldInfo::YesNo;
    return FieldInfo::Other;
}

} // namespace

int TableInfo::indexOf(const QString& fieldName) const
{
    // Callers nearly always spell the name as the table does: look for that first.
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name == fieldName)
            return i;
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TableInfo::columnOf(const QString& fieldName) const
{
    const int index = indexOf(fieldName);
    if (index < 0)
        throw QuelboError(ErrorNumbers::ItemNotFound,
                          QCoreApplication::translate(
                              "TableInfo", "Item not found in this collection. (Table '%1' has no "
                                           "field '%2'.)")
                              .arg(name, fieldName));
    return index;
}

QString TableInfo::indexField(const QString& indexName) const
{
    // PrimaryKey is the declared primary key; a table without one may still
    // have an index of that name.
    if (indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0 &&
        !primaryKey.isEmpty())
        return primaryKey;
    // The keys were lower-cased when read, so the name must be too. An index found here wins over
    // a primary key field of the same name.
    const auto named = indexes.constFind(indexName.toLower());
    if (named != indexes.constEnd())
        return named.value();
    if (!primaryKey.isEmpty() && primaryKey.compare(indexName, Qt::CaseInsensitive) == 0)
        return primaryKey;
    return QString();
}

TableInfo TableInfo::read(const SqliteConnection& connection, const QString& table)
{
    TableInfo info;
    info.name = table;
    SqliteStatement sql = connection.prepare(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
    sql.bind(1, table);
    // Upper case lets the case-sensitive search for AUTOINCREMENT below find any spelling; a table
    // without a catalogue row gives an empty text.
    const QString createText = sql.step() ? sql.text(0).toUpper() : QString();

    SqliteStatement columns =
        connection.prepare(QStringLiteral("PRAGMA table_info(") + quotedName(table) + u')');
    int primaryColumns = 0;
    while (columns.step()) {
        FieldInfo field;
        field.name = columns.text(1);
        field.kind = kindOf(columns.text(2), field.size);
        field.zeroLengthAllowed = !CookbookSchema::refusesZeroLength(table, field.name);
        // Column 5 is 0 outside the primary key, otherwise the column's place in it, counted from
        // 1. With several key columns primaryKey holds the latest one until the count clears it
        // below.
        if (columns.int64(5) > 0) {
            ++primaryColumns;
            info.primaryKey = field.name;
            field.autoIncrement = field.kind == FieldInfo::Long &&
                                  createText.contains(QLatin1String("AUTOINCREMENT"));
        }
        info.fields.append(field);
    }
    if (primaryColumns > 1)
        info.primaryKey.clear(); // a compound key has no one field to seek on

    SqliteStatement indexList =
        connection.prepare(QStringLiteral("PRAGMA index_list(") + quotedName(table) + u')');
    while (indexList.step()) {
        const QString indexName = indexList.text(1);
        SqliteStatement indexColumns =
            connection.prepare(QStringLiteral("PRAGMA index_info(") + quotedName(indexName) + u')');
        // SQLite index names are global; the copy of an Access/Jet file
        // names its indexes "<table>.<index>", and the table knows them by
        // their own name.
        const QString prefix = table + QLatin1Char('.');
        // For a table Recipes, the index "Recipes.ByName" is stored under "byname".
        const QString ownName = indexName.startsWith(prefix, Qt::CaseInsensitive)
                                    ? indexName.mid(prefix.size())
                                    : indexName;
        // Only the first row is read, so an index on several columns is known by its leading one.
        if (indexColumns.step())
            info.indexes.insert(ownName.toLower(), indexColumns.text(2));
    }
    return info;
}

QString quotedName(const QString& name)
{
    QString copy = name;
    return QLatin1Char('"') + copy.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}
