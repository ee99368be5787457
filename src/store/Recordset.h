// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/QueryTranslator.h"
#include "store/RowBlock.h"
#include "store/SqliteStatement.h"
#include "store/TableInfo.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

struct DatabaseState;

// Rows of one table, by key. A dynaset takes the list of row keys of its
// table or query when it opens (or, opened ListedWhenFirstUsed, at its first
// move, find or add: for one kept open for the changes it makes) and reads
// each row by its key when it is current; rows added through it join the end of the list, rows
// deleted through it leave it. A table-type recordset lists the whole table and can seek on a named
// index. Counts are 64-bit: lists of any length work.
//
// Failures: 3021 no current row, 3167 the current row was deleted, 3265 no
// such field, 3020 update without add new or edit, 3027 read-only file,
// 3163 text too long, 3315 zero-length text, 3201 no such chapter.
class Recordset {
public:
    enum Type { Table = 1, Dynaset = 2 };
    enum Listing { ListedAtOpen, ListedWhenFirstUsed };
    using Bookmark = qint64;

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    Type type() const { return type_; }
    const TableInfo& tableInfo() const { return table_; }
    QStringList fieldNames() const;

    qint64 recordCount() const;
    bool bof() const;
    bool eof() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // The value of the current row, a null QVariant for Null. Long fields
    // come as int, text as QString, DateModified as QDate, Yes/No as bool.
    QVariant field(const QString& name) const;
    // Reads every field of the current row: a row that cannot be read (one
    // too large, 31005) fails here once, before a caller starts its work.
    void readRow() const;
    // A stored value as field() gives it: for readers of a recordset's rows
    // through statements of their own.
    static QVariant fromStored(const SqliteStatement& row, const FieldInfo& field, int column);

    void addNew();
    void edit();
    void setField(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    bool editing() const { return mode_ != Browse; }

    Bookmark bookmark() const;
    void moveToBookmark(Bookmark bookmark);
    // The row stored by the last update; 3021 before the first.
    Bookmark lastModified() const;

    // Deletes the current row; until the next move there is no current row.
    void deleteRow();
    // Deletes the row of key without looking for it in the list, which keeps
    // it until forgetRows(): for deleting many rows, in key order, and then
    // taking them out of the list in one pass instead of one erase each.
    void deleteByKey(Bookmark key);
    // Takes the rows of keys (deleted, sorted by key) out of the list. The
    // current row stays current; when it is one of them there is no current
    // row until the next move, as after deleteRow().
    void forgetRows(const std::vector<Bookmark>& sortedKeys);

    // Moves to the first row, in recordset order, meeting the criteria text
    // ("ChapterID = 5"); noMatch() tells when there is none and the position
    // then stays as it was.
    void findFirst(const QString& criteria);
    bool noMatch() const { return noMatch_; }

    // Table type only: the index to seek on ("RecipeID", "ChapterID",
    // "PrimaryKey"); 3800 when the table has no such index.
    void setIndex(const QString& indexName);
    // Seek "=" on the current index; noMatch() tells the outcome.
    void seek(const QString& comparison, const QVariant& key);

    void close();

    // A statement that lists the rows as this recordset lists them, as they
    // stand when it runs: rowid, then the named fields. For a reader that
    // walks every row once and reads each in passing (3265 for a field the
    // table lacks).
    SqliteStatement walkRows(const QStringList& fields) const;
    // The same columns of one row, whose rowid is bound as parameter 1.
    SqliteStatement readByKey(const QStringList& fields) const;

    // Adds a row whose fields take, in the order named, the stored values of
    // source's columns from firstColumn on as they stand, then the values
    // given (as setField() takes them) for the last names: a copy between
    // files without a QString per text. Only when each stored value is what
    // setField() would store of it unchanged (Null, or well-formed UTF-8 in a
    // text field, within its size, not empty where the field refuses that);
    // else false, with nothing stored, and the caller adds the row the usual
    // way, which converts or refuses it. Moves and failures as update().
    bool addStored(const QStringList& names, const SqliteStatement& source, int firstColumn,
                   const QVariantList& values);

private:
    friend class Database;
    Recordset(std::shared_ptr<DatabaseState> state, const TableInfo& table, Type type,
              const TranslatedQuery& query, const QStringList& readWithKeys, Listing listing);

    enum Mode { Browse, Adding, Editing };

    void requireOpen() const;
    void requireWritable() const;
    void requireCurrent() const;
    Bookmark currentKey() const;
    QString rowsOrder() const;
    void loadKeys() const;
    void ensureKeys() const;
    // Position of a field by name; 3265 when the table has none.
    int columnOf(const QString& name) const;
    // The value at a column position, where it is held: good until the next
    // read, move or change.
    const QVariant& fieldAt(int index) const;
    const FieldInfo& fieldInfo(const QString& name) const;
    QVariant toStored(const FieldInfo& field, const QVariant& value) const;
    void checkValue(const FieldInfo& field, const QVariant& stored) const;
    void findWhere(const QString& where, const QVariantList& parameters);
    void positionAt(Bookmark key);
    SqliteStatement& statement(const QString& sql) const;
    SqliteStatement& writeStatement(const std::vector<int>& columns);
    void clearPending();
    // After the INSERT of an added row: its key joins the list.
    void rowAdded();
    bool storesAsItStands(const FieldInfo& field, const SqliteStatement& source, int column) const;
    [[noreturn]] void refuseBeyondLastNumber(Bookmark key);

    std::shared_ptr<DatabaseState> state_;
    TableInfo table_;
    Type type_;
    TranslatedQuery query_;
    mutable std::vector<Bookmark> keys_;
    mutable bool keysLoaded_ = false;
    mutable qint64 position_ = -1;
    bool currentDeleted_ = false;
    bool noMatch_ = false;
    Mode mode_ = Browse;
    // Per field: set since addNew/edit, the value to store and the value as
    // the caller gave it.
    std::vector<char> pendingSet_;
    std::vector<QVariant> pending_;
    std::vector<QVariant> pendingShown_;
    std::vector<int> writeColumns_; // the fields set, in table order, at update()
    // The INSERT or UPDATE of the last update(), kept with its fields: a
    // long append sets the same fields row after row and reuses it as it is.
    Mode lastWriteMode_ = Browse;
    std::vector<int> lastWriteColumns_;
    SqliteStatement* lastWrite_ = nullptr;
    // The last date stored and its text: appends store the same day's date.
    mutable QDate lastDate_;
    mutable QString lastDateText_;
    mutable QByteArray lastDateUtf8_;
    Bookmark lastModified_ = 0;
    bool hasLastModified_ = false;
    QString indexField_;
    // The columns of the last addStored(), by its names.
    QStringList storedNames_;
    std::vector<int> storedColumns_;
    std::vector<QVariant> storedValues_;

    // The current row's value, read ahead with its block; any change
    // through a recordset of the database ends the block.
    const QVariant& readAhead(int column) const;
    mutable QHash<QString, std::shared_ptr<SqliteStatement>> statements_;
    mutable RowBlock block_;
    // Fields read together with the keys (the caller knows it will read
    // them for every row); good until the first change to the database.
    std::vector<int> keyColumns_;
    mutable std::vector<QVariant> keyValues_; // per position, one value per key column
    mutable quint64 keyValuesChanges_ = 0;
    mutable bool keyValuesValid_ = false;
};
