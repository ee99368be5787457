#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

// The rows of a chapter combo or a recipe list: texts in the order shown and
// the row ID of each, handed over in one reset instead of one item (and its
// values) per row. The ID is the model's IdRole.
class EntryListModel : public QAbstractListModel {
public:
    static constexpr int IdRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void replace(std::vector<QString> texts, std::vector<qint32> ids);

    int count() const { return int(texts_.size()); }
    const QString& text(int row) const { return texts_.at(size_t(row)); }
    qint32 id(int row) const { return ids_.at(size_t(row)); }
    // The first row with the ID, -1 when there is none.
    int rowOfId(qint32 id) const;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // QComboBox::clear() removes every row.
    bool removeRows(int row, int count, const QModelIndex& parent) override;

private:
    std::vector<QString> texts_;
    std::vector<qint32> ids_;
};
