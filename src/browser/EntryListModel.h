// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TextAndIdRows.h"

#include <QAbstractListModel>
#include <QString>
#include <vector>

// The rows of a chapter combo or a recipe list: the texts and IDs as read,
// and the order they are shown in, handed over in one reset instead of one
// item (and its values) per row. The ID is the model's IdRole.
class EntryListModel : public QAbstractListModel {
public:
    static constexpr int IdRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    // order lists the rows of entries in the order shown.
    void replace(TextAndIdRows entries, std::vector<qint32> order);

    int count() const { return int(order_.size()); }
    QString text(int row) const { return entries_.text(stored(row)).toString(); }
    qint32 id(int row) const { return entries_.ids[stored(row)]; }
    // The first row with the ID, -1 when there is none.
    int rowOfId(qint32 id) const;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // QComboBox::clear() removes every row.
    bool removeRows(int row, int count, const QModelIndex& parent) override;

private:
    size_t stored(int row) const { return size_t(order_.at(size_t(row))); }

    TextAndIdRows entries_;
    std::vector<qint32> order_;
};
