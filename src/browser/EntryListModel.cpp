#include "browser/EntryListModel.h"

#include <algorithm>
#include <utility>

void EntryListModel::replace(std::vector<QString> texts, std::vector<qint32> ids)
{
    beginResetModel();
    texts_ = std::move(texts);
    ids_ = std::move(ids);
    ids_.resize(texts_.size());
    endResetModel();
}

int EntryListModel::rowOfId(qint32 id) const
{
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    return found == ids_.end() ? -1 : int(found - ids_.begin());
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return texts_[size_t(index.row())];
    if (role == IdRole)
        return ids_[size_t(index.row())];
    return QVariant();
}

bool EntryListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 0 || row + count > this->count())
        return false;
    if (count == 0)
        return true;
    beginRemoveRows(parent, row, row + count - 1);
    texts_.erase(texts_.begin() + row, texts_.begin() + row + count);
    ids_.erase(ids_.begin() + row, ids_.begin() + row + count);
    endRemoveRows();
    return true;
}
