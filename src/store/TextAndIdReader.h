// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TextAndIdRows.h"

class QString;
struct DatabaseState;
struct TableInfo;
struct TranslatedQuery;

// Reads what a list shows of every row of a query, its text and its ID, in
// the order a dynaset on the query lists the rows: one statement, each value
// straight into its final type, no recordset.
namespace TextAndIdReader {

// Each value as Recordset::field() would give it (a text field's Null as
// the empty text). 3265 when the table lacks one of the fields.
TextAndIdRows read(DatabaseState& state, const TableInfo& table, const TranslatedQuery& query,
                   const QString& textField, const QString& idField);

} // namespace TextAndIdReader
