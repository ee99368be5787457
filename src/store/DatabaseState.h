// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/SqliteConnection.h"
#include "store/TableInfo.h"

#include <QMap>
#include <QString>
#include <memory>

// What a Database and the recordsets opened on it share. Recordsets keep it
// alive and test isOpen(), so a recordset left over after its database was
// closed fails cleanly instead of touching a closed file.
struct DatabaseState {
    std::unique_ptr<SqliteConnection> connection;
    QString name; // the path as the caller passed it
    QString file; // the file actually open (a new file's temporary name)
    bool readOnly = false;
    QString readOnlyReason;          // when it is not the file's own permissions
    QMap<QString, TableInfo> tables; // by folded table name
    quint64 changes = 0;             // rows written through any recordset; ends read-ahead

    bool isOpen() const { return connection && connection->isOpen(); }
};
