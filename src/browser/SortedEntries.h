#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

class QComboBox;
class QListWidget;
class Recordset;

// Entries of a sorted chapter or recipe list: a text and the row's ID. They
// are collected in row order and put into the control in alphabetical order
// of the text, ignoring case, accented letters beside their base letters;
// lookups go by the ID (item data), never by the text.
class SortedEntries {
public:
    void reserve(qint64 count);
    void add(const QString& text, qint32 id);
    // Every row of rows: moved to its last row and back to the first for an
    // exact count, then walked. 3021 when there are no rows.
    void read(Recordset& rows, const QString& textField, const QString& idField);

    // Replaces the control's entries with these, sorted.
    void fill(QComboBox* combo);
    void fill(QListWidget* list);

    static constexpr int IdRole = Qt::UserRole;

private:
    struct Entry {
        QString text;
        qint32 id;
    };
    void sort();
    std::vector<Entry> entries_;
};
