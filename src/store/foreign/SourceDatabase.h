// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class AppContext;
class Database;
class JetCopy;

// A database file that an import reads, open read-only: an SQLite file as it
// stands, an Access/Jet file (told apart by its first bytes, not its name)
// through the temporary copy the Jet reader makes of it (JetCopy). Either
// way the source file itself is never written; the copy goes with close()
// or with the object.
class SourceDatabase {
public:
    // Throws QuelboError: 3024 missing file, 3343 neither SQLite nor Jet,
    // 31001 a Jet file the reader cannot copy.
    SourceDatabase(const AppContext& context, const QString& path);
    ~SourceDatabase();
    SourceDatabase(const SourceDatabase&) = delete;
    SourceDatabase& operator=(const SourceDatabase&) = delete;

    Database& database() const { return *database_; }
    // Read through a copy of an Access/Jet file.
    bool isJetCopy() const { return bool(copy_); }
    void close();

private:
    std::unique_ptr<JetCopy> copy_; // outlives the database opened on it
    std::unique_ptr<Database> database_;
};
