// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TableInfo.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

class SqliteStatement;

// The read-ahead of a recordset: rows are read in blocks of keys, one
// statement per block, with the fields asked for so far. Reading a long list
// then costs one file lock per block instead of one per row. A block holds
// until the database changes (its change count moves on) or the positions do.
class RowBlock {
public:
    // Prepares (or finds prepared) a statement of the recordset's connection.
    using Prepare = std::function<SqliteStatement&(const QString& sql)>;

    RowBlock(const TableInfo& table, Prepare prepare);

    // The value of a column at a position of keys, from this block or from
    // the block read for it; nullptr when the row is no longer in the table.
    // Good until the next call, clear() or release().
    const QVariant* value(const std::vector<qint64>& keys, qint64 position, int column,
                          quint64 changes);
    // The positions have changed: the next value reads a block anew.
    void clear() { start_ = end_ = 0; }
    // The statements are gone with the connection.
    void release() { select_ = nullptr; }

private:
    void fetch(const std::vector<qint64>& keys, qint64 position, quint64 changes);
    // Reads the rows of the positions from start up to end.
    void fetch(const std::vector<qint64>& keys, qint64 start, qint64 end, quint64 changes);
    SqliteStatement& statementFor(qint64 size);
    // The field that holds the row's key (RecipeID), for messages.
    QString keyName() const;

    const TableInfo& table_;
    Prepare prepare_;
    qint64 start_ = 0;
    qint64 end_ = 0; // empty block
    quint64 changes_ = 0;
    std::vector<qsizetype> rowOf_;                 // position - start_ -> row in values_, -1
    std::vector<QVariant> values_;                 // rows of one value per field
    std::vector<char> has_;                        // per column: read in this block
    std::vector<char> wanted_;                     // per column: asked for so far
    std::vector<int> fetched_;                     // the columns read, in order
    std::vector<std::pair<qint64, qint64>> order_; // (key, position), by key
    SqliteStatement* select_ = nullptr;            // the last block read and its shape
    std::vector<int> selectColumns_;
    qint64 selectSize_ = 0;
};
