// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SqliteConnection;

// A long read of the open cookbook runs inside one read transaction: one lock
// for all its rows, and the pages it read stay cached between them. Inside a
// transaction already begun it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(const SqliteConnection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

    void end();

private:
    const SqliteConnection& connection_;
    bool began_;
};
