// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TextAndIdRows.h"

#include <QCollator>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <string_view>
#include <vector>

// The one order of names: the chapter and recipe lists, and every ORDER BY on
// a text of a query (search results, the search dialog's chapters, exports
// and prints). It is the collator's of the program's locale (English where
// the locale is C), ignoring case, with accented letters beside their base
// letters; texts equal there are ordered by their characters' codes, so the
// order is the same wherever a list is sorted.
class ListOrder {
public:
    ListOrder();

    // <0, 0 or >0; 0 only for equal texts.
    int compare(QStringView a, QStringView b) const;
    int compareUtf8(std::string_view a, std::string_view b) const;

    // The positions of rows in order; equal texts keep their row order.
    std::vector<qint32> sorted(const TextAndIdRows& rows) const;

private:
    // Sorts order by the texts' first-level ranks; false (order as it was)
    // when many texts have characters without a rank.
    bool sortByRanks(const TextAndIdRows& rows, std::vector<qint32>& order) const;
    // The same for rows whose every character has a rank.
    void sortRanked(const TextAndIdRows& rows, std::vector<qint32>& order) const;
    // The collator, then the characters' codes.
    int collate(QStringView a, QStringView b) const;
    // compare() for two texts whose every character has a rank.
    int compareRanked(QStringView a, QStringView b) const;

    QCollator collator_;
    // English names of ASCII and accented Latin letters (nearly all) are
    // ordered by their first-level ranks: a collator's sort key costs more
    // than the rest of filling a list. Null in other languages.
    const std::array<unsigned char, 256>* ranks_ = nullptr;
};
