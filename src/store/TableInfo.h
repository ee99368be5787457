// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QString>

class SqliteConnection;

// A table or field name as an SQL identifier: in double quotes, with any
// double quote in it doubled.
QString quotedName(const QString& name);

// What the store knows of one field: its kind (from the declared column type),
// its size for text fields and whether it refuses the empty string.
struct FieldInfo {
    enum Kind { Long, Text, Memo, DateTime, Single, YesNo, Other };

    QString name;
    Kind kind = Other;
    int size = 0; // characters, for Text; 0 = no limit
    bool zeroLengthAllowed = true;
    bool autoIncrement = false;

    bool isText() const { return kind == Text || kind == Memo; }
};

// One table of an open database: fields in their order, primary key, indexes.
struct TableInfo {
    QString name;
    QList<FieldInfo> fields;
    QString primaryKey;             // field name of the primary key; empty when none
    QMap<QString, QString> indexes; // index name (folded) -> its first field

    // Position of a field, by name without regard to case; -1 when missing.
    int indexOf(const QString& fieldName) const;
    // The same; 3265 when the table has no such field.
    int columnOf(const QString& fieldName) const;
    // The field an index name stands for: "PrimaryKey", a named index, or the
    // primary key field by its own name. Empty when there is none.
    QString indexField(const QString& indexName) const;

    // Reads the table's definition through read-only pragmas.
    static TableInfo read(const SqliteConnection& connection, const QString& table);
};
