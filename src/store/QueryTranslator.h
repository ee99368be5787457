// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TableInfo.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <functional>

// A query text turned into parameterised SQLite for one table. Every value of
// the text is in parameters; names come from the table's own definition.
struct TranslatedQuery {
    QString table;           // as the database spells it
    QString where;           // condition with ? placeholders; empty for all rows
    QVariantList parameters; // one per placeholder, in order
    QString orderBy;         // SQLite ordering; empty for key order

    // The SELECT of the rows in the order a dynaset lists them: rowid, then
    // columns (each after a comma), sorted by order (if any), then by rowid.
    QString rowsSelect(const QString& columns, const QString& order) const;
};

// Translates the program's query dialect, with a tokenizer and a
// recursive-descent parser, into SQLite:
//
//   query     := SELECT * FROM table [WHERE condition] [ORDER BY field [ASC] [, field [ASC]]] [;]
//   condition := and { OR and }
//   and       := not { AND not }
//   not       := NOT not | ( condition ) | predicate
//   predicate := operand ( = | <> | < | > | <= | >= ) operand
//              | operand LIKE 'pattern'            (* any run, ? any one character)
//              | operand BETWEEN operand AND operand (bounds in either order, inclusive)
//   operand   := field | [table.]field | number | -number | 'text' | "text" | #date#
//
// Text comparison, LIKE and ordering ignore case and accents. Anything else is
// refused with 3075; a field the table does not have with 3061.
class QueryTranslator {
public:
    // Finds a table by name (without regard to case); throws 3078 when missing.
    using TableLookup = std::function<const TableInfo&(const QString& name)>;

    explicit QueryTranslator(TableLookup lookup);

    TranslatedQuery select(const QString& queryText) const;
    // A find criteria: the condition alone, on the given table.
    TranslatedQuery criteria(const TableInfo& table, const QString& text) const;

    // A #date# literal as DateInput reads it in the user's locale (the query
    // texts carry the short date format with a four-digit year).
    static QDate parseDate(const QString& text);

private:
    TableLookup lookup_;
};
