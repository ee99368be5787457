// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/TextAndIdRows.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class QComboBox;
class Database;
class EntryList;

// Entries of a sorted chapter or recipe list: a text and the row's ID. They
// are collected in row order and put into the control in the list order
// (ListOrder); lookups go by the ID (item data), never by the text.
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
    TextAndIdRows entries_;
};
