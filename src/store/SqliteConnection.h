// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/SqliteStatement.h"

#include <QString>

struct sqlite3;

// One SQLite connection, closed with the object. It maps SQLite result codes
// to the engine-style failure numbers the program's handlers test.
class SqliteConnection {
public:
    enum Mode { ReadWrite, ReadOnly, Create };

    // The longest value (text or blob) and row, in bytes, that a connection
    // reads or stores: SQLite refuses a longer one (31005) before it holds it
    // in memory, so no field of a cookbook, however large in the file, takes
    // more than this at a time.
    static constexpr int LargestValueBytes = 64 << 20;

    // Opens path as it stands (no URI parsing). ReadWrite and ReadOnly never
    // create the file; Create makes a new empty database.
    SqliteConnection(const QString& path, Mode mode);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    void close();

    SqliteStatement prepare(const QString& sql) const;
    // Runs SQL of our own (never text from a file or the user).
    void exec(const QString& sql) const;
    qint64 lastInsertRowId() const;
    // Rows the last INSERT, UPDATE or DELETE of this connection touched.
    qint64 changes() const;
    // Changes, so that a reader can tell whether the file may have changed
    // since it last looked: rows changed through this connection, and
    // PRAGMA data_version, which moves when another connection commits.
    qint64 totalChanges() const;
    qint64 dataVersion() const;
    // Throws 3343 naming the file when SQLite's quick check finds it damaged.
    void requireUndamaged() const;
    bool inTransaction() const;
    // How long a locked file is waited for (every connection waits 5 s from
    // its opening, or QUELBO_BUSY_TIMEOUT_MS milliseconds when that is set).
    void setBusyTimeout(int milliseconds) const;

    // Case- and accent-blind text comparison for this connection only: the
    // collation "quelbo_fold" and the function quelbo_like(value, pattern);
    // and the collation "quelbo_order", the lists' order (ListOrder), for
    // sorting. The file never depends on them.
    void registerTextFunctions() const;

    sqlite3* handle() const { return db_; }

    // Throws the QuelboError for a failed SQLite call.
    [[noreturn]] static void raise(sqlite3* db, int resultCode);

private:
    sqlite3* db_ = nullptr;
};
