// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/EntryListModel.h"

#include "store/ShownName.h"

#include <algorithm>
#include <utility>

// Presents stored entries in a chosen order without moving them: order_ holds the entry index for
// each row shown, so with {2, 0, 1} row 0 shows entry 2. Lookups go through order_, whose values
// must be valid indexes into entries_. replace swaps both inside one reset, so views never see one
// without the other.
void EntryListModel::replace(TextAndIdRows entries, std::vector<qint32> order)
{
    beginResetModel();
    entries_ = std::move(entries);
    order_ = std::move(order);
    endResetModel();
}

int EntryListModel::rowOfId(qint32 id) const
{
    for (size_t row = 0; row < order_.size(); ++row)
        if (entries_.ids[size_t(order_[row])] == id)
            return int(row);
    return -1;
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return QVariant();
    // Display goes through ShownName; EditRole gives the text as stored.
    if (role == Qt::DisplayRole)
        return ShownName::of(entries_.text(stored(index.row())));
    if (role == Qt::EditRole)
        return text(index.row());
    if (role == IdRole)
        return id(index.row());
    return QVariant();
}

bool EntryListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 0 || row + count > this->count())
        return false;
    if (count == 0)
        return true;
    // The last row is inclusive: row 2 with count 3 removes 2 to 4. Only order_ shrinks; the
    // stored entries stay.
    beginRemoveRows(parent, row, row + count - 1);
    order_.erase(order_.begin() + row, order_.begin() + row + count);
    endRemoveRows();
    return true;
}
