// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/TextAndIdReader.h"

#include "store/DatabaseState.h"
#include "store/QueryTranslator.h"
#include "store/Recordset.h"
#include "store/SqliteStatement.h"
#include "store/TableInfo.h"

TextAndIdRows TextAndIdReader::read(DatabaseState& state, const TableInfo& table,
                                    const TranslatedQuery& query, const QString& textField,
                                    const QString& idField)
{
    const FieldInfo& textInfo = table.fields.at(table.columnOf(textField));
    const FieldInfo& idInfo = table.fields.at(table.columnOf(idField));
    SqliteStatement select = state.connection->prepare(query.rowsSelect(
        QLatin1Char(',') + quotedName(textInfo.name) + QLatin1Char(',') + quotedName(idInfo.name),
        query.orderBy));
    select.bindAll(query.parameters);
    TextAndIdRows rows;
    while (select.step()) {
        // Whole numbers, nearly every ID, are taken as stored; anything else
        // as field() would give it.
        const qint32 id =
            select.type(2) == SqliteStatement::Integer && idInfo.kind == FieldInfo::Long
                ? qint32(select.int64(2))
                : Recordset::fromStored(select, idInfo, 2).toInt();
        // A text field's value of any stored type reads as SQLite's text of
        // it, as field() gives it (Null as empty).
        if (textInfo.isText())
            rows.addUtf8(select.utf8(1), id);
        else
            rows.add(Recordset::fromStored(select, textInfo, 1).toString(), id);
    }
    return rows;
}
