// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/EntryList.h"

#include <QFocusEvent>
#include <QItemSelectionModel>
#include <utility>

EntryList::EntryList(QWidget* parent) : QListView(parent), entries_(new EntryListModel(this))
{
    setModel(entries_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Q_EMIT currentRowChanged(current.row()); });
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { Q_EMIT rowPressed(index.row()); });
}

void EntryList::replace(TextAndIdRows entries, std::vector<qint32> order)
{
    entries_->replace(std::move(entries), std::move(order)); // no highlight, as after clear()
}

void EntryList::clear()
{
    replace({}, {});
}

int EntryList::currentRow() const
{
    return currentIndex().row();
}

void EntryList::setCurrentRow(int row)
{
    selectionModel()->setCurrentIndex(entries_->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void EntryList::focusInEvent(QFocusEvent* event)
{
    // An item view makes its first row current when the keyboard brings the
    // focus to it without one; here a row made current is a row picked (it
    // would show that recipe). A list without a highlight keeps none.
    if (!currentIndex().isValid() && event->reason() != Qt::MouseFocusReason) {
        QFocusEvent byMouse(event->type(), Qt::MouseFocusReason);
        QListView::focusInEvent(&byMouse);
        return;
    }
    QListView::focusInEvent(event);
}
