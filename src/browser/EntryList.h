// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/EntryListModel.h"

#include <QListView>
#include <vector>

// A list of one-line entries, each with a row ID (a chapter's recipes, the
// results of a search). It holds its rows in one model, so that a chapter of
// tens of thousands of recipes is filled in one step and only the rows in
// sight are laid out and painted.
class EntryList : public QListView {
    Q_OBJECT

public:
    explicit EntryList(QWidget* parent = nullptr);

    // order lists the rows of entries in the order shown.
    void replace(TextAndIdRows entries, std::vector<qint32> order);
    void clear();

    int count() const { return entries_->count(); }
    QString text(int row) const { return entries_->text(row); }
    qint32 id(int row) const { return entries_->id(row); }
    int rowOfId(qint32 id) const { return entries_->rowOfId(id); }

    // The highlighted row, -1 when none is; setting it selects that row only.
    int currentRow() const;
    void setCurrentRow(int row);

Q_SIGNALS:
    void currentRowChanged(int row);
    // A mouse button went down on the row.
    void rowPressed(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    EntryListModel* entries_;
};
