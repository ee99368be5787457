// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/RowBlock.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Recordset.h"
#include "store/SqliteStatement.h"

#include <QStringList>
#include <algorithm>

// Reads rows in blocks of up to 256 keys, so that walking a list doesn't run one SELECT per row.
// value() answers from the block when position, column and change counter fit; otherwise it marks
// the column as wanted and fetch() reads a new block with all columns wanted so far. Rows are held
// flat in values_, and rowOf_ leads from a position in the block to its row.
RowBlock::RowBlock(const TableInfo& table, Prepare prepare)
    : table_(table), prepare_(std::move(prepare))
{
    const auto columns = size_t(table_.fields.size());
    has_.assign(columns, 0);
    wanted_.assign(columns, 0);
}

// The position must lie within keys, which the caller checks. The pointer returned is good until
// the next fetch.
const QVariant* RowBlock::value(const std::vector<qint64>& keys, qint64 position, int column,
                                quint64 changes)
{
    const bool inBlock =
        position >= start_ && position < end_ && changes_ == changes && has_[size_t(column)];
    if (!inBlock) {
        // The mark stays for later blocks: asking for a second field at the same row reads the
        // block again with both fields, and the next block brings both at once.
        wanted_[size_t(column)] = 1;
        fetch(keys, position, changes);
    }
    const qsizetype row = rowOf_[size_t(position - start_)];
    // No row came back for this key.
    if (row < 0)
        return nullptr;
    return &values_[size_t(row) * wanted_.size() + size_t(column)];
}

void RowBlock::fetch(const std::vector<qint64>& keys, qint64 position, quint64 changes)
{
    constexpr qint64 BlockSize = 256;
    // Walking backwards reads the block that ends at the row, else the one
    // that starts there.
    const bool backwards = position < start_ && position + 1 == start_;
    const qint64 start = backwards ? std::max<qint64>(0, position - BlockSize + 1) : position;
    try {
        fetch(keys, start, std::min(qint64(keys.size()), start + BlockSize), changes);
    } catch (const QuelboError& e) {
        clear();
        if (e.number() != ErrorNumbers::RecipeTooLarge)
            throw;
        // A row too large to read fails the whole block: the row asked for
        // is read alone, so only a row that is too large itself fails, and
        // the failure names it.
        try {
            fetch(keys, position, position + 1, changes);
        } catch (const QuelboError& alone) {
            clear();
            if (alone.number() != ErrorNumbers::RecipeTooLarge)
                throw;
            throw QuelboError(alone.number(), QStringLiteral("%1 (%2 %3)")
                                                  .arg(alone.description(), keyName())
                                                  .arg(keys[size_t(position)]));
        }
    }
}

void RowBlock::fetch(const std::vector<qint64>& keys, qint64 start, qint64 end, quint64 changes)
{
    start_ = start;
    end_ = end;
    changes_ = changes;

    fetched_.clear();
    for (size_t i = 0; i < wanted_.size(); ++i) {
        has_[i] = wanted_[i];
        if (wanted_[i])
            fetched_.push_back(int(i));
    }
    const qint64 size = end_ - start_;
    SqliteStatement& select = statementFor(size);
    // The rows may come back in any order: each goes to its key's position(s).
    order_.clear();
    for (qint64 i = 0; i < size; ++i) {
        const qint64 key = keys[size_t(start_ + i)];
        select.bindInt64(int(i) + 1, key);
        order_.emplace_back(key, i);
    }
    std::sort(order_.begin(), order_.end());
    const size_t width = wanted_.size();
    rowOf_.assign(size_t(size), -1);
    values_.clear();
    values_.reserve(size_t(size) * width);
    // A failed step has reset the statement already.
    while (select.step()) {
        const qint64 key = select.int64(0);
        auto at = std::lower_bound(order_.cbegin(), order_.cend(), std::pair(key, qint64(0)));
        if (at == order_.cend() || at->first != key)
            continue;
        const auto row = qsizetype(values_.size() / width);
        for (; at != order_.cend() && at->first == key; ++at)
            rowOf_[size_t(at->second)] = row;
        values_.resize(values_.size() + width);
        QVariant* values = values_.data() + values_.size() - width;
        for (size_t c = 0; c < fetched_.size(); ++c)
            values[fetched_[c]] =
                Recordset::fromStored(select, table_.fields.at(fetched_[c]), int(c) + 1);
    }
    select.reset();
}

QString RowBlock::keyName() const
{
    for (const FieldInfo& field : table_.fields)
        if (field.autoIncrement)
            return field.name;
    return QStringLiteral("rowid");
}

// The block read for these fields and this many keys, prepared once: a walk
// through a long list asks for the same one block after block.
SqliteStatement& RowBlock::statementFor(qint64 size)
{
    // The number of keys is part of the SQL: 600 rows walked forward take blocks of 256, 256 and
    // 88, and the last needs another statement.
    if (select_ && selectSize_ == size && selectColumns_ == fetched_) {
        select_->reset();
        return *select_;
    }
    QStringList columns{QStringLiteral("rowid")};
    for (const int column : fetched_)
        columns << quotedName(table_.fields.at(column).name);
    const QStringList marks(size, QStringLiteral("?"));
    select_ = &prepare_(QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                            .arg(columns.join(u','), quotedName(table_.name), marks.join(u',')));
    selectColumns_ = fetched_;
    selectSize_ = size;
    return *select_;
}
