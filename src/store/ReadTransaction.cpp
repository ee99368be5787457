// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ReadTransaction.h"

#include "frame/QuelboError.h"
#include "store/SqliteConnection.h"

// Wraps a run of reads in BEGIN and COMMIT when the connection has no transaction yet; otherwise
// began_ stays false, and end(), called directly or by the destructor, leaves the outer
// transaction open.
ReadTransaction::ReadTransaction(const SqliteConnection& connection)
    : connection_(connection), began_(!connection.inTransaction())
{
    if (began_)
        connection_.exec(QStringLiteral("BEGIN"));
}

ReadTransaction::~ReadTransaction()
{
    end();
}

void ReadTransaction::end()
{
    if (!began_)
        return;
    began_ = false;
    try {
        connection_.exec(QStringLiteral("COMMIT"));
    } catch (const QuelboError&) {
        // Nothing was written: ending a read cannot lose anything.
    }
}
