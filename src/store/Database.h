// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/QueryTranslator.h"
#include "store/Recordset.h"
#include "store/TextAndIdRows.h"

#include <QString>
#include <QStringList>
#include <memory>

struct DatabaseState;

// One open database file (a cookbook, or a file read by an import). Made by
// Workspace; closed by close() or with the object.
class Database {
public:
    explicit Database(std::shared_ptr<DatabaseState> state);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The path as it was passed to open or create.
    const QString& name() const;
    bool isOpen() const;
    // Opened read-only (the file cannot be written): changes fail with 3027.
    bool isReadOnly() const;

    QStringList tableNames() const;
    // A table by name, without regard to case; 3078 when there is none.
    const TableInfo& table(const QString& name) const;

    // A recordset on a table name or a query text. Table type takes a table
    // name only. Throws 3075 for a query outside the grammar, 3078, 3061.
    // readWithKeys names fields the caller will read for every row: a
    // dynaset reads them together with its keys, in the same pass.
    std::unique_ptr<Recordset> openRecordset(const QString& source,
                                             Recordset::Type type = Recordset::Dynaset,
                                             const QStringList& readWithKeys = {},
                                             Recordset::Listing listing = Recordset::ListedAtOpen);
    TranslatedQuery translate(const QString& queryText) const;
    // The text and ID fields of every row of a table name or a query text,
    // in a dynaset's order, for a list that shows them all: one statement,
    // no recordset. Fails as openRecordset does, and 3265 for a field.
    TextAndIdRows readTextAndIds(const QString& source, const QString& textField,
                                 const QString& idField);

    // Transactions for long appends (see BatchedTransaction).
    void beginTrans();
    // BEGIN IMMEDIATE: takes the write lock now, waiting for another program
    // through the busy timeout, rather than at the first row written.
    void beginWriteTrans();
    void commitTrans();
    void rollback();
    bool inTransaction() const;

    // Closes the file. A new database made by Workspace::createDatabase is
    // put in place under its name only now; abandon() drops it instead.
    void close();
    void abandon();

    const SqliteConnection& connection() const;
    // Reads the table definitions again (after the schema was created).
    void refreshTables();

    // Reads the tables and switches on foreign keys and the text functions;
    // the file is not written.
    static void prepareConnection(DatabaseState& state);

private:
    void requireOpen() const;
    void requireWritable() const;
    // The rows a recordset on a table name or a query text lists.
    TranslatedQuery sourceQuery(const QString& source, Recordset::Type type) const;

    std::shared_ptr<DatabaseState> state_;
    QString publishAs_;
    friend class Workspace;
};
