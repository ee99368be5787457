// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/SortedEntries.h"

#include "browser/EntryList.h"
#include "browser/EntryListModel.h"

#include "frame/ErrorNumbers.h"
#include "frame/QuelboError.h"
#include "store/Database.h"
#include "store/ListOrder.h"

#include <QComboBox>
#include <utility>

// Collects texts with their IDs, one by one or from a whole query, and hands them to a combo or
// list together with their sorted order. Filling moves the entries out, so they must be added or
// read again before the next fill.
void SortedEntries::add(QStringView text, qint32 id)
{
    entries_.add(text, id);
}

void SortedEntries::read(Database& cookbook, const QString& source, const QString& textField,
                         const QString& idField)
{
    entries_ = cookbook.readTextAndIds(source, textField, idField);
    if (entries_.empty())
        throw QuelboError::of(ErrorNumbers::NoCurrentRecord);
}

void SortedEntries::fill(QComboBox* combo)
{
    auto* model = dynamic_cast<EntryListModel*>(combo->model());
    if (!model) {
        model = new EntryListModel(combo);
        combo->setModel(model); // the combo's own model goes with it
    }
    // The order is worked out first, because the move on the next line empties entries_.
    std::vector<qint32> order = ListOrder().sorted(entries_);
    model->replace(std::move(entries_), std::move(order));
    entries_ = {};
    // A filled combo is not left without a choice; an existing one stays.
    if (combo->count() > 0 && combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
}

void SortedEntries::fill(EntryList* list)
{
    std::vector<qint32> order = ListOrder().sorted(entries_);
    list->replace(std::move(entries_), std::move(order));
    entries_ = {};
}
