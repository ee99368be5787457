// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Recordset.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class QCollator;
class QComboBox;
class Database;
class EntryList;

// Entries of a sorted chapter or recipe list: a text and the row's ID. They
// are collected in row order and put into the control in alphabetical order
// of the text, ignoring case, accented letters beside their base letters;
// lookups go by the ID (item data), never by the text.
class SortedEntries {
public:
    void add(QStringView text, qint32 id);
    // Every row of a table name or query text of cookbook (as a dynaset
    // lists them). 3021 when there are no rows.
    void read(Database& cookbook, const QString& source, const QString& textField,
              const QString& idField);

    // Replaces the control's entries with these, sorted.
    void fill(QComboBox* combo);
    void fill(EntryList* list);

private:
    // The rows of entries_ in alphabetical order.
    std::vector<qint32> sortedOrder() const;
    // Sorts order by the texts' first-level ranks under an English collator;
    // false (order as it was) when many texts have characters without a rank.
    bool sortByRanks(std::vector<qint32>& order, const QCollator& collator) const;
    // The same for rows whose every character has a rank.
    void sortRanked(std::vector<qint32>& order, const std::array<unsigned char, 256>& ranks,
                    const QCollator& collator) const;
    TextAndIdRows entries_;
};
