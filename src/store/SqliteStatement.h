// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, finalized with the object. Values are bound
// by position (1-based) and read by column (0-based); failures throw
// QuelboError with the engine-style number of the SQLite result code.
class SqliteStatement {
public:
    enum Type { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 }; // SQLite's numbers

    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }

    // Clears the bindings and rewinds, ready for the next run.
    void reset();
    void bind(int position, const QVariant& value);
    void bindInt64(int position, qint64 value);
    // A text in UTF-8, held until the next reset (a shared QByteArray is not copied).
    void bindText(int position, QByteArray utf8);
    void bindAll(const QVariantList& values);
    // Binds the stored value of a column of another statement's current row
    // as it stands, without converting it on the way. A text or blob is bound
    // where it is: from must stay on that row (not stepped, reset or
    // destroyed) until this statement has run.
    void bindColumn(int position, const SqliteStatement& from, int column);

    // Runs one step: true while a row is available.
    bool step();
    // Runs the statement to its end (for statements that return no rows).
    void run();

    int columnCount() const;
    Type type(int column) const;
    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    // The column's text as SQLite holds it (UTF-8 as stored, not checked),
    // good until the statement is stepped, reset or destroyed.
    QByteArrayView utf8(int column) const;
    // The column's value in its stored type: null, integer, real, text or blob.
    QVariant value(int column) const;

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    // The bytes of bound texts, kept until the next reset so that SQLite
    // reads them where they are instead of copying them.
    std::vector<QByteArray> boundTexts_;
};
