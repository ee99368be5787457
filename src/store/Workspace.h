// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class Database;

// The engine's default workspace: every database is created and opened here.
class Workspace {
public:
    // A new, empty database file; 3204 when the file exists. The file is
    // built under a temporary name beside it and takes its name only when
    // the database is closed, so a failure leaves no half-made file.
    std::unique_ptr<Database> createDatabase(const QString& path);

    // Opens an existing file, shared, read and write (read-only when the file
    // cannot be written). Never creates a file (3024) and never writes to it:
    // a file that is not an SQLite database fails with 3343.
    std::unique_ptr<Database> openDatabase(const QString& path, bool readOnly = false);

    // Deletes a database file together with the journal files SQLite keeps
    // beside it ("-journal", "-wal", "-shm"): a journal left behind would be
    // played into the next file of that name and corrupt it. A file that
    // cannot be deleted throws 70; a missing one is no failure.
    static void removeDatabaseFile(const QString& path);
    // Deletes only the journal files beside path (the file itself is gone or
    // about to be replaced).
    static void removeJournals(const QString& path);
};
